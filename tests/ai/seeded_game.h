// A seeded game of four computer seats, set up and begun, for the tests that play whole games.
#pragma once

#include <cstdint>

#include "game_access.h"
#include "game.h"

namespace velkaran::ai {

struct SeededGame {
    explicit SeededGame(std::uint64_t seed) : rng(seed) {
        game.apply({EventKind::Odabir, 4});
        for (int p = 1; p <= 4; ++p)
            game.apply({EventKind::Slicica, p});
        game.apply({EventKind::Pocetak});
    }
    NullView view;
    SeededRandom rng;
    testing::TestGame game{view, rng};
};

} // namespace velkaran::ai
