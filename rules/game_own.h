// What a game holds beside its state: what the window shows of each control and whether it may be
// clicked, and what the handlers keep of the game as a whole.
#pragma once

#include <array>

#include "board.h"
#include "view.h"

namespace velkaran {

// The indexes a control may have: 0 for a single one, up to 40 for a square's.
constexpr int control_index_count = 41;

// A plain record like the state, described field by field beside it (state_fields.h): a copy of
// a game, a game taken over and the comparison of two games all go through the one description.
struct GameOwn {
    std::array<bool, control_count * control_index_count> shown{};
    std::array<bool, control_count * control_index_count> enabled{};
    // How many of the panels a walk disables (Picture2 and Picture1(1..6)) are enabled: every
    // tick asks for them off, and this lets all but the first tick of a walk see at once that
    // there is nothing to do.
    int panels_on = 1 + max_players;
    // The game stands still: a winner is left, or fewer than two players can play on.
    bool standing_still = false;
    // A game made from a table for a computer to play forward, never the game at the table.
    bool future = false;
};

} // namespace velkaran
