// What a player can know of the board before any game: how often each square is landed on, and
// what a city earns at each level of building.
#pragma once

#include <array>

#include "game.h"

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

// The rent a city pays at a building level (0 bare; bare counts double for a whole country).
int city_rent(int s, int level, bool whole);

// Whether square q is a city.
bool is_city(int q);
// The country group of city square q: the board's cities lie in runs of five squares.
int group_of(int q);
// Whether player p holds every city of country group `group`.
bool whole(const TableState& s, int group, int p);
// The rent a visitor pays on square q now: nothing on an unowned or mortgaged square.
Amount rent_now(const TableState& s, int q);

} // namespace velkaran::ai
