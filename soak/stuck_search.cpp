// The soak's stuck search: whether some plain sequence of clicks still passes the turn.
#include "soak.h"

#include "panel.h"

namespace velkaran::soak {

namespace {

// One settling move for player d: the panel opened afresh, the first square whose object can be
// sold or that can be mortgaged, and OK; with `give_up` (or nothing left to sell) bankruptcy.
// False when refused.
bool raise_money(PanelClicks& clicks, const GameState& s, int d, bool give_up) {
    if (!clicks.reopen(d)) return false;
    if (!give_up)
        for (int q = 1; q <= square_count; ++q)
            if (s.Owner[q] == d && clicks.choose(d, q) &&
                (clicks.transact(option_sell_object) || clicks.transact(option_mortgage)))
                return true;
    return clicks.transact(option_bankruptcy);
}

// One strategy played on a fork of the game, drawing from a copy of its generator as it stands;
// true when the turn passed or the game ended.
bool try_strategy(const Game& start, const SeededRandom& rng, bool give_up) {
    NullView view;
    SeededRandom own = rng;
    Game g = start.fork(view, own);
    PanelClicks clicks(g);
    const GameState& s = g.state();
    const int first = s.Current;
    for (int moves = 0; moves < 20000; ++moves) {
        if (g.standing_still() || s.Current != first) return true;
        if (s.timer_interval != 0) {
            g.apply({EventKind::Timer1});
            continue;
        }
        if (g.offer_waiting()) {
            if (!clicks.click_for(g.offer_answerer(), EventKind::Ponuda_ne)) return false;
            continue;
        }
        if (g.Debts_outstanding() > 0) {
            int debtor = 0;
            for (int d = 1; d <= s.Players && debtor == 0; ++d)
                if (g.Debt_total(d) > 0) debtor = d;
            if (debtor == 0 || !raise_money(clicks, s, debtor, give_up)) return false;
            continue;
        }
        const int c = s.Current;
        if (s.Jail_count[c] == jail_tries_spent && s.Bankrupt[c] == 0) {
            if (!clicks.reopen(c)) return false;
            if (g.can_click(Control::Posao_op, option_leave_jail)) {
                if (!clicks.transact(option_leave_jail)) return false;
            } else if (!raise_money(clicks, s, c, give_up)) {
                return false;
            }
            continue;
        }
        if (clicks.click_for(c, EventKind::Slijedeci)) continue;
        if (!clicks.click_for(c, EventKind::Baci_kocke)) return false;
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
