// The computer's valuations of countries, contracts and cash, shared by all its levels.
#pragma once

#include "game.h"

namespace velkaran::ai {

// The computer's valuations, shared by its buying and its answers so that both sides of an
// offer between computers reckon alike.
namespace valuation {
// A contract sold for this is not for sale at all.
constexpr double never = 1e12;

// Players still in the game.
int players_in(const GameState& s);
// Cities of the country that `p` holds.
int held_in(const GameState& s, int group, int p);
// How much of the board is still the bank's to sell: the early game.
int contracts_unsold(const GameState& s);
// Rent a city earns a round among the others at a level of building.
double earning(const GameState& s, int q, int level, bool whole_country);

// What a whole country is worth to its holder among the players still in the game.
double country_worth(const GameState& s, int group);
// The least amount `seller` takes for the contract on square q from `buyer`; a huge number when
// it does not sell at all.
double asking_price(const GameState& s, int seller, int buyer, int q);
// The cash a player keeps back for the rents it may meet.
Amount reserve(const GameState& s, int p);
// The least hard ever takes for a contract: what a mortgage brings, and a tenth of the price.
double least_at_all(const GameState& s, int q);
} // namespace valuation

} // namespace velkaran::ai
