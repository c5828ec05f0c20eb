// The held price: the table that matters to a contract, and when a price may start anew.
#include "held_price.h"

#include <algorithm>
#include <cstdlib>

#include "board_knowledge.h"
#include "table_digest.h"

namespace velkaran::ai {

namespace {

// Who holds q's country (for a facility or utility: its kind) and what stands there, and who is
// still in the game.
std::uint64_t table_of(const TableState& s, int q) {
    std::uint64_t h = 0x4e1d;
    for (int t = 1; t <= square_count; ++t) {
        const bool same = is_city(q) ? is_city(t) && country_of(t) == country_of(q)
                                     : !is_city(t) && s.Group[t] == s.Group[q];
        if (same)
            h = hash_mix(h, static_cast<std::uint64_t>(s.Owner[t] * 16 + s.Buildings[t] * 2 +
                                                       s.Mortgage[t]));
    }
    for (int p = 1; p <= s.Players; ++p)
        h = hash_mix(h, static_cast<std::uint64_t>(s.Bankrupt[p]));
    return h;
}

// A change of cash large enough to change what a contract is worth to its holder or its buyer:
// a seller short of cash may rightly take less, a buyer grown poor is less of a threat.
bool moved(Amount now, Amount then) {
    return std::abs(now - then) > std::max<Amount>(200, std::abs(then) * 3 / 10);
}

} // namespace

Amount HeldPrices::hold(const TableState& s, int seller, int buyer, int q, Amount fresh) {
    const std::uint64_t table = table_of(s, q);
    Held& h = held_[buyer * 64 + q];
    if (h.table != table || moved(s.Cash[seller], h.seller_cash) ||
        moved(s.Cash[buyer], h.buyer_cash))
        h = Held{table, s.Cash[seller], s.Cash[buyer], fresh};
    else
        h.least = std::max(h.least, fresh);
    return h.least;
}

} // namespace velkaran::ai
