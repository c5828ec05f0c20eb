// The soak's stuck search: whether some plain sequence of clicks still passes the turn.
#include "soak.h"

namespace velkaran::soak {

namespace {

// An event as player p sends it: a computer's seat acts for itself.
Event as(const Game& g, int p, Event e) {
    if (p >= 1 && p <= max_players && g.state().Computer[p] == 1) e.seat = p;
    return e;
}

// One settling move for player d: open the panel, choose the square that raises money and
// press OK; with `give_up` (or nothing left to sell) declare bankruptcy. False when refused.
bool raise_money(Game& g, int d, bool give_up) {
    const GameState& s = g.state();
    if (!g.apply(as(g, d, {EventKind::Slika_ID, d}))) return false;
    int option = 5;
    if (!give_up) {
        for (int q = 1; q <= square_count && option == 5; ++q) {
            if (s.Owner[q] != d) continue;
            const EventKind kind =
                board_table[q].kind == SquareKind::City ? EventKind::Zastava : EventKind::Nezastava;
            if (!g.apply(as(g, d, {kind, q})) || s.chosen_square != q) continue;
            for (int i : {3, 4})
                if (g.can_click(Control::Posao_op, i)) {
                    option = i;
                    break;
                }
        }
    }
    if (!g.apply(as(g, d, {EventKind::Posao_op, option}))) return false;
    return g.apply(as(g, d, {EventKind::Prihvati_p}));
}

// One strategy played on a fork of the game, drawing from a copy of its generator as it stands;
// true when the turn passed or the game ended.
bool try_strategy(const Game& start, const SeededRandom& rng, bool give_up) {
    NullView view;
    SeededRandom own = rng;
    Game g = start.fork(view, own);
    const GameState& s = g.state();
    const int first = s.Current;
    for (int moves = 0; moves < 20000; ++moves) {
        if (g.standing_still() || s.Current != first) return true;
        if (s.timer_interval != 0) {
            g.apply({EventKind::Timer1});
            continue;
        }
        if (g.offer_waiting()) {
            if (!g.apply(as(g, g.offer_answerer(), {EventKind::Ponuda_ne}))) return false;
            continue;
        }
        if (g.Debts_outstanding() > 0) {
            int debtor = 0;
            for (int d = 1; d <= s.Players && debtor == 0; ++d)
                if (g.Debt_total(d) > 0) debtor = d;
            if (debtor == 0 || !raise_money(g, debtor, give_up)) return false;
            continue;
        }
        const int c = s.Current;
        if (s.Jail_count[c] == 1 && s.Bankrupt[c] == 0) {
            if (!g.apply(as(g, c, {EventKind::Slika_ID, c}))) return false;
            if (g.can_click(Control::Posao_op, 6)) {
                g.apply(as(g, c, {EventKind::Posao_op, 6}));
                if (!g.apply(as(g, c, {EventKind::Prihvati_p}))) return false;
            } else if (!raise_money(g, c, give_up)) {
                return false;
            }
            continue;
        }
        if (g.apply(as(g, c, {EventKind::Slijedeci}))) continue;
        if (!g.apply(as(g, c, {EventKind::Baci_kocke}))) return false;
    }
    return false;
}

} // namespace

bool turn_can_pass(const Game& game, const SeededRandom& rng) {
    bool can = false;
    for (bool give_up : {false, true}) {
        can = try_strategy(game, rng, give_up);
        if (can) break;
    }
    return can;
}

} // namespace velkaran::soak
