// What a player can know of the board before any game: how often each square is landed on. (The
// countries are the board's, board.h, and the rents the rules' own, rent.h.)
#pragma once

#include <array>

#include "game.h"
#include "rent.h"

namespace velkaran::ai {

// A share for each square, entry 0 unused.
using Shares = std::array<double, square_count + 1>;

// The long-run share of landings on each square (they sum to 1): a Markov chain over the squares
// with both dice, the cards that move a token, the policeman and the jail.
const Shares& landing_share();

// Landings a turn: the doubles that roll again make a turn's walks a little more than one.
constexpr double walks_per_turn = 1.18;

} // namespace velkaran::ai
