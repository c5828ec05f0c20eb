// The turn cycle: "Roll" throws the dice and starts the walk, "Next" passes the turn.
#include "game.h"

namespace velkaran {

bool Game::debts_gate() {
    if (Debts_outstanding() > 0) {
        message(" Pay debts!");
        beep();
        return false;
    }
    return true;
}

void Game::start_walk(int direction, int target) {
    const int p = s_.Current;
    // Every walk starts from the token's resting point on its square.
    s_.Token_x[p] = s_.t.Square_x[p][s_.Position[p]];
    s_.Token_y[p] = s_.t.Square_y[p][s_.Position[p]];
    s_.Direction = direction;
    s_.Next_square[p] =
        direction == 1 ? square_after(s_.Position[p], 1) : square_after(s_.Position[p], -1);
    s_.Axis = s_.t.Axis_table[direction == 1 ? s_.Next_square[p] : 82 + s_.Next_square[p]];
    s_.Position[p] = target;
    set_timer(walk_interval_ms);
}

void Game::Baci_kocke_Click() {
    // While a token walks the dice stay still: a quick second click must not roll again.
    if (s_.timer_interval != 0) return;
    if (!debts_gate()) return;
    const int p = s_.Current;
    message("");
    for (int s = 1; s <= square_count; ++s)
        if (s_.Owner[s] == offered) s_.Owner[s] = bank;
    show(Control::Posao_podloga, 0, false);
    const int d1 = static_cast<int>(die_faces * rng_.next()) + 1;
    const int d2 = static_cast<int>(die_faces * rng_.next()) + 1;
    s_.Dice_sum = d1 + d2;
    picture(Control::Prva_kocka, 0, {Control::Zuta_kocka, d1});
    picture(Control::Druga_kocka, 0, {Control::Plava_kocka, d2});
    ++s_.Rolls;
    if (s_.Jail_count[p] > jail_tries_spent) --s_.Jail_count[p];
    if (s_.Rolls >= 3 || d1 != d2) {
        show(Control::Baci_kocke, 0, false);
        show(Control::Slijedeci, 0, true);
    }
    if (s_.Jail_count[p] != jail_free && d1 != d2) { // a failed try: the token stays
        note_walk(LineKind::StaysInJail, s_.Position[p], d1, d2, s_.Jail_count[p] - 1);
        return;
    }
    const bool freed = s_.Jail_count[p] != jail_free;
    if (freed) s_.Jail_count[p] = jail_free; // a double frees the player
    if (s_.Rolls == 3 && d1 == d2) {
        start_walk(-1, jail_square);
        s_.Jail_count[p] = jail_sent_in;
        note_walk(LineKind::ThirdDouble, jail_square, d1, d2);
        message(" To the jail! A player threw 3 times the same dices!");
    } else {
        start_walk(1, square_after(s_.Position[p], s_.Dice_sum));
        note_walk(freed ? LineKind::RolledOutOfJail : LineKind::Rolled, s_.Position[p], d1, d2);
    }
}

void Game::Slijedeci_Click() {
    if (s_.timer_interval != 0) return;
    int& current = s_.Current;
    // A bankrupt player never holds the turn, whatever anybody owes: left with it, he could
    // roll, walk a hidden token and run up money and debts out of the game.
    const bool out = s_.Bankrupt[current] == 1;
    if (!out && !debts_gate()) return;
    // A jailed player must leave jail before passing the turn.
    if (!out && s_.Jail_count[current] == jail_tries_spent) {
        message(" Player " + trim(s_.name[current]) + " has to go out from the jail!");
        beep();
        return;
    }
    message("");
    show(Control::Posao_podloga, 0, false);
    // At most one round: when everybody is bankrupt there is nobody to give the turn to.
    int steps = 0;
    const int passing = current;
    do {
        current = current % s_.Players + 1;
    } while (s_.Bankrupt[current] == 1 && ++steps < s_.Players);
    // Back to a lower or the same seat: everybody has had the turn, a round is over.
    if (current <= passing && !own_.standing_still) end_of_round();
    s_.Offers_made.fill(0);
    s_.Offers_to_people.fill(0);
    picture(Control::Slika_tekuceg, 0, {Control::Slika_ID, current});
    caption(Control::Ime_tekuceg, 0, s_.name[current]);
    picture(Control::Prva_kocka, 0, {Control::Prazna_kocka, 0});
    picture(Control::Druga_kocka, 0, {Control::Prazna_kocka, 0});
    show(Control::Baci_kocke, 0, true);
    show(Control::Slijedeci, 0, false);
    s_.Rolls = 0;
}

} // namespace velkaran
