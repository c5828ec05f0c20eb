// The game as the soak plays it, and the checks after every event.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "policy.h"
#include "random_player.h"
#include "soak.h"

namespace velkaran::soak {

// A view that only counts what it is asked to do: a refused event must not touch the window.
class CountingView final : public View {
  public:
    void set_visible(Control, int, bool) override { ++calls; }
    void set_enabled(Control, int, bool) override { ++calls; }
    void set_caption(Control, int, const std::string&) override { ++calls; }
    void set_value(Control, int, bool) override { ++calls; }
    void set_picture(Control, int, Picture) override { ++calls; }
    void move_token(int, int, int) override { ++calls; }
    void place_window(int, int) override { ++calls; }
    void set_timer_interval(int) override { ++calls; }
    void beep() override { ++calls; }
    long long calls = 0;
};

// The game as the soak runs it: a game on a counting view with a generator of its own seed.
struct Table {
    explicit Table(std::uint64_t seed) : seed(seed), rng(seed), game(view, rng) {}
    std::uint64_t seed;
    CountingView view;
    SeededRandom rng;
    Game game;
    GameState before;   // the state before the event, kept when computers are seated
    Record told;        // the record as it stood after the last event
    bool taken = false; // whether the game took the last event
    // The computer players, once a game with computer seats has begun.
    std::vector<std::unique_ptr<ai::Policy>> players;
    ai::Seats seats{};
    // Who plays a computer seat: mostly the computer at the seat's level, now and then one of
    // the arena's players as people play (one who never sells, a haggler, a flooder).
    std::string_view player_of(const GameState& s, int p) const;
    // Whether computers play in a running game; their players are made when it begins.
    bool computers_seated();
};

// Applies one event and checks the state after it; false when the game may not go on. An event
// that does not reach the game must be refused and leave the game and its window untouched.
bool step(Table& table, const Event& e, Outcome& out);

} // namespace velkaran::soak
