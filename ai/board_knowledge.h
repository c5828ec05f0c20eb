// What a player can know of the board before any game: how often each square is landed on, and
// its countries. (The rents are the rules' own: rent.h.)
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

// The countries: their squares (0 pads the two-city ones).
struct Country {
    int group;
    std::array<int, 3> squares;
    int size;
};
const std::array<Country, 9>& countries(); // index = group 1..8

// Whether square q is a city.
bool is_city(int q);
// Whether player p holds every city of country group `group`.
bool whole(const TableState& s, int group, int p);

} // namespace velkaran::ai
