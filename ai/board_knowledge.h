// What a player can know of the board before any game: how often each square is landed on. (The
// countries are the board's, board.h, and the rents the rules' own, rent.h.)
#pragma once

#include <array>

#include "game.h"
#include "rent.h"

namespace velkaran::ai {

// The long-run share of landings on each square (entry 0 unused; they sum to 1): a Markov chain
// over the squares with both dice, the cards that move a token, the policeman and the jail.
const std::array<double, 41>& landing_share();

// Landings a turn: the doubles that roll again make a turn's walks a little more than one.
constexpr double walks_per_turn = 1.18;

} // namespace velkaran::ai
