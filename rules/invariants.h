// The game's promises about its own state, checked by the tests and the soak after every event.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace velkaran {

// Every broken promise as one line of text; empty when the state is sound.
std::vector<std::string> check_invariants(const Game& game);

// Capital as the ledger counts it: cash, half of each unmortgaged contract, half of the objects.
Amount expected_capital(const GameState& s, int p);

} // namespace velkaran
