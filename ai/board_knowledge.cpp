// The landing shares of the board from a Markov chain over its squares, computed once.
#include "board_knowledge.h"

namespace velkaran::ai {

namespace {

// Where the card drawn on a square sends the token, as shares of the 14 cards.
void card_moves(int s, std::array<double, 41>& to) {
    to.fill(0.0);
    const double card = 1.0 / 14.0;
    const SquareKind k = board_table[s].kind;
    if (k == SquareKind::Deck1) {
        to[square_after(s, -3)] += card;
        for (int target : {36, 11, 25, 38, 12, 1})
            to[target] += card;
        to[s] += 7 * card;
    } else if (k == SquareKind::Deck2) {
        for (int target : {2, 1, 11})
            to[target] += card;
        to[s] += 11 * card;
    } else if (k == SquareKind::Policeman) {
        to[11] = 1.0;
    } else {
        to[s] = 1.0;
    }
}

std::array<double, 41> compute_shares() {
    // One walk: two dice from a square, then wherever the landing sends the token.
    std::array<std::array<double, 41>, 41> step{};
    std::array<double, 41> moved{};
    for (int from = 1; from <= square_count; ++from) {
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) {
                card_moves(square_after(from, d1 + d2), moved);
                for (int to = 1; to <= square_count; ++to)
                    step[from][to] += moved[to] / 36.0;
            }
    }
    std::array<double, 41> p{};
    p[1] = 1.0;
    for (int round = 0; round < 400; ++round) {
        std::array<double, 41> q{};
        for (int from = 1; from <= square_count; ++from)
            for (int to = 1; to <= square_count; ++to)
                q[to] += p[from] * step[from][to];
        p = q;
    }
    return p;
}

} // namespace

const std::array<double, 41>& landing_share() {
    static const std::array<double, 41> shares = compute_shares();
    return shares;
}

const std::array<Country, 9>& countries() {
    static const std::array<Country, 9> all = [] {
        std::array<Country, 9> c{};
        for (int s = 1; s <= square_count; ++s) {
            if (board_table[s].kind != SquareKind::City) continue;
            const int g = (s - 1) / 5 + 1;
            c[g].group = g;
            c[g].squares[c[g].size++] = s;
        }
        return c;
    }();
    return all;
}

int city_rent(int s, int level, bool whole) {
    const int rent = board_table[s].rent[level];
    return level == 0 && whole ? 2 * rent : rent;
}

bool is_city(int q) {
    return board_table[q].kind == SquareKind::City;
}

int group_of(int q) {
    return (q - 1) / 5 + 1;
}

bool whole(const GameState& s, int group, int p) {
    for (int q : countries()[group].squares)
        if (q != 0 && s.Owner[q] != p) return false;
    return true;
}

// The rent a visitor pays on square q now.
Amount rent_now(const GameState& s, int q) {
    const int owner = s.Owner[q];
    if (owner < 1 || owner > max_players || s.Mortgage[q] != 0) return 0;
    if (is_city(q)) {
        const int b = s.Buildings[q];
        return city_rent(q, b, b == 0 && whole(s, group_of(q), owner));
    }
    if (s.Group[q] == facility_group) {
        int n = 0;
        for (int f : {6, 16, 26, 36})
            if (s.Owner[f] == owner) ++n;
        // The owner holds the square landed on, so n is at least 1: the analyzer cannot see it.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        return 25 << (n - 1);
    }
    return s.Owner[13] == s.Owner[29] ? 100 : 20;
}

} // namespace velkaran::ai
