// The digest of what everybody at the table sees, and the one way every digest of ours mixes.
#include "table_digest.h"

namespace velkaran::ai {

std::uint64_t hash_mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0x100000001b3ULL;
}

std::uint64_t public_digest(const TableState& s) {
    // A fixed start value, so equal tables always give equal digests.
    std::uint64_t h = 0x5eedULL;
    for (int q = 1; q <= square_count; ++q) {
        h = hash_mix(h, static_cast<std::uint64_t>(s.Owner[q]));
        // Mortgage and buildings go in as one value: a mortgaged square with no building gives 8,
        // an unmortgaged one with 3 buildings gives 3.
        h = hash_mix(h, static_cast<std::uint64_t>(s.Mortgage[q] * 8 + s.Buildings[q]));
    }
    for (int p = 1; p <= max_players; ++p) {
        h = hash_mix(h, static_cast<std::uint64_t>(s.Position[p]));
        // Cash passes through 32 bits first, so a negative amount such as -1 mixes as 4294967295.
        h = hash_mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.Cash[p])));
        // Jail count, exit card and bankruptcy are packed into one value, Jail_count * 4 +
        // Exit_card * 2 + Bankrupt.
        h = hash_mix(h, static_cast<std::uint64_t>(s.Jail_count[p] * 4 + s.Exit_card[p] * 2 +
                                                   s.Bankrupt[p]));
        // Row c of Debt runs from 0 up to max_players for each player p.
        for (int c = 0; c <= max_players; ++c)
            h = hash_mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.Debt[c][p])));
    }
    for (int v : {s.Players, s.Current, s.Rolls, s.Round})
        h = hash_mix(h, static_cast<std::uint64_t>(v));
    return h;
}

} // namespace velkaran::ai
