// What the cards ask of a player, read off the two decks: for whoever weighs a card square before
// a token stops on it.
#pragma once

#include "state.h"

namespace velkaran {

// What the repairs card (one in each deck) costs player p now: 25 for each house on p's cities,
// 100 for each hotel.
Amount repairs_cost(const TableState& s, int p);
// The largest payment one card asks, the repairs apart.
Amount largest_card_payment();
// The mean payment of a card over all the cards of both decks, the repairs apart: what those
// cost depends on the player's objects (repairs_cost).
double mean_card_payment();

} // namespace velkaran
