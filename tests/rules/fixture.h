// A game on a recording view with a scripted generator, and helpers to set up and drive it.
#pragma once

#include <gtest/gtest.h>

#include "game.h"
#include "game_access.h"
#include "invariants.h"
#include "recording_view.h"

namespace velkaran::testing {

class GameTest : public ::testing::Test {
  protected:
    RecordingView view;
    ScriptedRandom rng;
    TestGame game{view, rng};
    GameState& s = game.state();

    // Starts a game of n players with both decks in order 1..14 (the game is born loaded).
    void start(int players) {
        game.Odabir_Click(players);
        rng.identity_deck();
        rng.identity_deck();
        game.Pocetak_Click();
    }
    // Ticks until the walk, and any walk its landing starts, has ended; returns the ticks.
    int walk(int limit = 2000) {
        int ticks = 0;
        while (s.timer_interval != 0 && ticks < limit) {
            game.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    // Rolls d1, d2 for the current player and walks to the end.
    void roll(int d1, int d2) {
        rng.dice(d1, d2);
        game.Baci_kocke_Click();
        walk();
    }
    void expect_sound() {
        const auto broken = check_invariants(game);
        for (const auto& line : broken) ADD_FAILURE() << line;
    }
    // Gives square q to player p, keeping the capital identity.
    void give(int q, int p, int buildings = 0, int mortgaged = 0) {
        s.Owner[q] = p;
        s.Buildings[q] = buildings;
        s.Mortgage[q] = mortgaged;
    }
    void recount_capital(int p) { s.Capital[p] = expected_capital(s, p); }
};

} // namespace velkaran::testing
