// The computer's valuations: what countries, contracts and a cash reserve are worth to it.
#include "valuation.h"

#include <algorithm>

#include "board_knowledge.h"

namespace velkaran::ai::valuation {

namespace {

// Rounds over which a country's rents are reckoned.
constexpr double horizon_rounds = 12.0;

} // namespace

int players_in(const TableState& s) {
    int n = 0;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Bankrupt[p] == 0) ++n;
    return n;
}

int held_in(const TableState& s, int group, int p) {
    int n = 0;
    for (int q : countries()[group].squares)
        if (q != 0 && s.Owner[q] == p) ++n;
    return n;
}

int city_lacking(const TableState& s, int group, int p) {
    const Country& c = countries()[group];
    if (held_in(s, group, p) != c.size - 1) return 0;
    for (int q : c.squares)
        if (q != 0 && s.Owner[q] != p) return q;
    return 0;
}

int contracts_unsold(const TableState& s) {
    int n = 0;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == bank || s.Owner[q] == offered) ++n;
    return n;
}

double earning(const TableState& s, int q, int level, bool whole_country) {
    const int others = std::max(1, players_in(s) - 1);
    return landing_share()[q] * walks_per_turn * others * city_rent(q, level, whole_country);
}

double country_worth(const TableState& s, int group) {
    double worth = 0;
    for (int q : countries()[group].squares)
        if (q != 0) worth += earning(s, q, 3, true) * horizon_rounds;
    return worth;
}

Amount reserve(const TableState& s, int p) {
    Amount worst = 0;
    double expected = 0;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] == p || s.Owner[q] < 1 || s.Owner[q] > max_players) continue;
        Amount r = rent_now(s, q);
        // A whole country is built up soon: reckon with its next object already.
        if (is_city(q) && s.Mortgage[q] == 0 && s.Buildings[q] < hotel_level &&
            holds_country(s, q, s.Owner[q]))
            r = city_rent(q, s.Buildings[q] + 1, true);
        worst = std::max(worst, r);
        expected += landing_share()[q] * r;
    }
    // Enough for a bad landing in the next few turns, not for the worst square of the board.
    const double want = 60 + 0.35 * worst + 6 * expected * walks_per_turn;
    return static_cast<Amount>(std::min(want, 900.0));
}

double asking_price(const TableState& s, int seller, int buyer, int q) {
    const double price = s.t.Price[q];
    if (!is_city(q)) {
        // A facility or utility is worth more the more of its kind the buyer gathers.
        const int kind = s.Group[q];
        int buyer_has = 0;
        for (int t = 1; t <= square_count; ++t)
            if (s.Group[t] == kind && s.Owner[t] == buyer) ++buyer_has;
        return price * (1.6 + 0.4 * buyer_has);
    }
    const int g = country_of(q);
    if (holds_country(s, q, seller)) return never;
    const int size = countries()[g].size;
    const int buyer_has = held_in(s, g, buyer);
    const int seller_has = held_in(s, g, seller);
    double ask = price * 1.5;
    if (buyer_has == size - 1) ask += 0.3 * country_worth(s, g); // it completes theirs
    if (seller_has >= 2) ask += 0.25 * country_worth(s, g);      // it ends my own hope there
    return ask;
}

double least_at_all(const TableState& s, int q) {
    return 0.6 * s.t.Price[q];
}

} // namespace velkaran::ai::valuation
