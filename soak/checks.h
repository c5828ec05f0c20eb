// The game as the soak plays it, and the checks after every event.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "policy.h"
#include "random_player.h"
#include "saved_game.h"
#include "soak.h"
#include "state_fields.h"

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

// The game saved to text and opened beside the original, as a window opens a file: a game of
// its own that takes the opened one over, its generator where the saved one stood. It takes every
// later event the original takes, and is checked alike after each.
struct Copy {
    explicit Copy(OpenedGame&& opened) : game(view, rng) {
        game.take_over(std::move(opened));
        rng.go_to(opened.place());
    }
    NullView view;
    SeededRandom rng{0};
    Game game;
    AlikeCheck alike;
};

// The game as the soak runs it: a game on a counting view with a generator of its own seed, and
// the log a window keeps beside its game, to save it.
struct Table {
    explicit Table(std::uint64_t seed) : seed(seed), rng(seed), game(view, rng) {
        log.seeded(*rng.place());
    }
    std::uint64_t seed;
    CountingView view;
    SeededRandom rng;
    Game game;
    GameLog log;
    // When the game is saved and opened beside itself: after `save_from` events (-1: never), at
    // the first moment of the kind wanted, or at the latest `save_patience` events later; and the
    // copy once it is.
    int save_from = -1;
    std::optional<SaveMoment> save_wanted;
    int save_patience = 0;
    std::unique_ptr<Copy> copy;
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
// that does not reach the game must be refused and leave the game and its window untouched. At
// the table's moment the game is first saved and opened beside itself, and the copy takes the
// event too and must stay alike.
bool step(Table& table, const Event& e, Outcome& out);
// Saves the game to text, opens it beside the original and checks the two alike; false when it
// would not open or differs.
bool save_and_open(Table& table, Outcome& out);
// What the game is doing now, as a moment to save at.
SaveMoment moment_of(const Game& game);

} // namespace velkaran::soak
