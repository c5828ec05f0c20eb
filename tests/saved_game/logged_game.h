// A game that keeps the log a window keeps beside it, so that it can be saved at any moment.
#pragma once

#include <cstdint>

#include "game.h"
#include "saved_game.h"

namespace velkaran::testing {

struct LoggedGame {
    explicit LoggedGame(std::uint64_t seed) : rng(seed), game(view, rng) {
        log.seeded(*rng.place());
    }
    // Sends an event as the window does: the game's answer, and the log of what it took.
    bool send(const Event& e) {
        const bool taken = game.apply(e);
        if (taken) log.took(e, rng);
        return taken;
    }
    std::string saved() const { return write_saved_game(log, game.state()); }

    NullView view;
    SeededRandom rng;
    Game game;
    GameLog log;
};

} // namespace velkaran::testing
