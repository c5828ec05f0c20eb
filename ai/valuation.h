// The computer's valuations of countries, contracts and cash, shared by all its levels.
#pragma once

#include <limits>

#include "game.h"

namespace velkaran::ai {

// The computer's valuations, shared by its buying and its answers so that both sides of an
// offer between computers reckon alike.
namespace valuation {
// A contract sold for this is not for sale at all.
constexpr double never = 1e12;

// An amount reckoned in doubles as the game counts it: whole, toward zero, and held within what an
// Amount can hold (`never` is far above it, and converting it bare would be undefined).
constexpr Amount to_amount(double x) {
    constexpr Amount most = std::numeric_limits<Amount>::max();
    constexpr Amount least = std::numeric_limits<Amount>::min();
    if (x != x) return 0; // not a number
    if (x >= static_cast<double>(most)) return most;
    if (x <= static_cast<double>(least)) return least;
    return static_cast<Amount>(x);
}

// Players still in the game.
int players_in(const TableState& s);
// Cities of the country that `p` holds.
int held_in(const TableState& s, int group, int p);
// The one city of the country that `p` lacks when it holds all the others; 0 otherwise.
int city_lacking(const TableState& s, int group, int p);
// How much of the board is still the bank's to sell: the early game.
int contracts_unsold(const TableState& s);
// Rent a city earns a round among the others at a level of building.
double earning(const TableState& s, int q, int level, bool whole_country);

// What a whole country is worth to its holder among the players still in the game.
double country_worth(const TableState& s, int group);
// The least amount `seller` takes for the contract on square q from `buyer`; a huge number when
// it does not sell at all.
double asking_price(const TableState& s, int seller, int buyer, int q);
// The cash a player keeps back for the rents it may meet.
Amount reserve(const TableState& s, int p);
// The least hard ever takes for a contract: what a mortgage brings, and a tenth of the price.
double least_at_all(const TableState& s, int q);
} // namespace valuation

} // namespace velkaran::ai
