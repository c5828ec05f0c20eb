// The animated walk: one tick of the timer moves the walking token 192 twips along one axis.
#include <cstdlib>
#include <string>

#include "game.h"

namespace velkaran {

void Game::set_panels_enabled(bool on) {
    if (!on) {
        // Every tick asks for the panels off, but only the first tick of a walk finds them on:
        // the rest would be seven view calls a tick that change nothing (most of a tick's cost).
        if (own_.panels_on == 0) return;
        if (enabled(Control::Picture2, 0)) enable(Control::Picture2, 0, false);
        for (int i = 1; i <= max_players; ++i)
            if (enabled(Control::Picture1, i)) enable(Control::Picture1, i, false);
        return;
    }
    for (int i = 1; i <= max_players; ++i)
        if (s_.Bankrupt[i] == 0) enable(Control::Picture1, i, true);
    enable(Control::Picture2, 0, true);
}

// Passing the start: a dice walk is paid on arrival, a card walk here, once.
void Game::pass_start(int p) {
    static const std::string passing =
        " You've got 200 for the going through the start from the bank.";
    message(passing);
    if (s_.Dice_sum == 0) {
        s_.Cash[p] += start_bonus;
        s_.Capital[p] += start_bonus;
        show_capital(p);
        note(LineKind::StartBonus, p, bank, start_square, start_bonus);
        s_.Dice_sum = -1;
    }
}

void Game::arrive(int p) {
    const int t = s_.Position[p];
    s_.Token_x[p] = s_.t.Square_x[p][t];
    s_.Token_y[p] = s_.t.Square_y[p][t];
    crtaj(p, s_.Token_x[p], s_.Token_y[p]);
    set_timer(0);
    Land();
    if (s_.Owner[s_.Position[p]] == bank) s_.Owner[s_.Position[p]] = offered;
    // When the landing started the next walk (the policeman, a card), the panels stay off.
    if (s_.timer_interval == 0) set_panels_enabled(true);
}

void Game::Timer1_Timer() {
    const int p = s_.Current;
    if (own_.panels_on != 0) set_panels_enabled(false);

    const auto& X = s_.t.Square_x[p];
    const auto& Y = s_.t.Square_y[p];
    int n = s_.Next_square[p];
    const int t = s_.Position[p];
    if (n == 2 && s_.Direction == 1 && t != s_.Dice_sum + 1) [[unlikely]]
        pass_start(p);

    int tx = s_.Token_x[p];
    int ty = s_.Token_y[p];
    // Arrival comes one tick after the token reached the target's point.
    if (std::abs(Y[t] - ty) < step_twips && std::abs(X[t] - tx) < step_twips) [[unlikely]] {
        arrive(p);
        return;
    }

    // These steps are deliberately not exclusive: a token less than a step from the waypoint's
    // coordinate is moved back and forth, then snapped onto it.
    if (s_.Axis == 0 && tx > X[n]) tx -= step_twips;
    if (s_.Axis == 0 && tx < X[n]) tx += step_twips;
    if (s_.Axis == 1 && ty > Y[n]) ty -= step_twips;
    if (s_.Axis == 1 && ty < Y[n]) ty += step_twips;
    if (s_.Axis == 0 && std::abs(tx - X[n]) < step_twips) {
        s_.Axis = 1;
        tx = X[n];
    }
    if (s_.Axis == 1 && std::abs(ty - Y[n]) < step_twips) {
        s_.Axis = 0;
        ty = Y[n];
    }
    if (std::abs(ty - Y[n]) < step_twips && std::abs(tx - X[n]) < step_twips) {
        tx = X[n];
        ty = Y[n];
        n = (n + s_.Direction + 39) % 40 + 1;
        s_.Next_square[p] = n;
        s_.Axis = s_.t.Axis_table[(1 - s_.Direction) * 41 + n];
    }
    s_.Token_x[p] = tx;
    s_.Token_y[p] = ty;
    crtaj(p, tx, ty);
}

} // namespace velkaran
