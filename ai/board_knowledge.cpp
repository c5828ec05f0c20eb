// The landing shares of the board from a Markov chain over its squares, computed once.
#include "board_knowledge.h"

namespace velkaran::ai {

namespace {

// Where the token ends a walk to square s, as shares: the card drawn there sends it on (each of
// the deck's cards alike), the policeman to the jail.
void card_moves(int s, Shares& to) {
    to.fill(0.0);
    const SquareKind k = board_table[s].kind;
    if (k == SquareKind::Deck1 || k == SquareKind::Deck2) {
        PerSquare cards{};
        for (int c = 1; c <= deck_cards; ++c)
            ++cards[card_destination(k == SquareKind::Deck1 ? 1 : 2, c, s)];
        for (int q = 1; q <= square_count; ++q)
            if (cards[q] != 0) to[q] = cards[q] * (1.0 / deck_cards);
    } else if (k == SquareKind::Policeman) {
        to[jail_square] = 1.0;
    } else {
        to[s] = 1.0;
    }
}

Shares compute_shares() {
    // One walk: two dice from a square, then wherever the landing sends the token.
    std::array<Shares, square_count + 1> step{};
    Shares moved{};
    constexpr double throws = die_faces * die_faces;
    for (int from = 1; from <= square_count; ++from) {
        for (int d1 = 1; d1 <= die_faces; ++d1)
            for (int d2 = 1; d2 <= die_faces; ++d2) {
                card_moves(square_after(from, d1 + d2), moved);
                for (int to = 1; to <= square_count; ++to)
                    step[from][to] += moved[to] / throws;
            }
    }
    Shares p{};
    p[start_square] = 1.0;
    for (int round = 0; round < 400; ++round) {
        Shares q{};
        for (int from = 1; from <= square_count; ++from)
            for (int to = 1; to <= square_count; ++to)
                q[to] += p[from] * step[from][to];
        p = q;
    }
    return p;
}

} // namespace

const Shares& landing_share() {
    static const Shares shares = compute_shares();
    return shares;
}

} // namespace velkaran::ai
