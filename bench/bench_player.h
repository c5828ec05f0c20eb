// The benchmark's player: a plain, deterministic policy that plays a game through Game::apply.
#pragma once

#include <cstdint>
#include <functional>

#include "game.h"
#include "panel.h"

namespace velkaran::bench {

// Rolls, lets the token walk to its square, buys an offered contract it can afford while keeping
// a small reserve, builds one house a turn on a whole country, raises the cash for its debts by
// selling objects and mortgaging, goes bankrupt when nothing is left, leaves the jail when its
// tries are spent, and passes the turn. Every choice follows from the state, so a seeded game is
// the same game on every run.
class BenchPlayer : private PanelClicks {
  public:
    // `tick` delivers one timer tick to the game; by default the player applies it itself. The
    // window benchmarks pass one that also repaints, and time it; `after_click` then lets the
    // window catch up after every other event, so that a tick pays only for its own repaint.
    explicit BenchPlayer(Game& game, std::function<void()> tick = {},
                         std::function<void()> after_click = {});

    // Chooses the number of players and presses the setup OK. The game must be loaded.
    void set_up(int players);
    // Plays until `turns` turns have passed (the turn going to the next player) or the game
    // stands still; returns how many passed.
    int play(int turns);
    // Ticks delivered so far.
    long long ticks() const { return ticks_; }

  private:
    // Every click, the business panel's too, lets the window catch up after it.
    bool send(const Event& e) override;
    bool step();
    void walk();
    bool settle(int debtor);
    bool sell_something(int p);
    void buy_offered(int p);
    void build_one(int p);
    bool leave_jail(int p);

    Game& game_;
    std::function<void()> tick_;
    std::function<void()> after_click_;
    long long ticks_ = 0;
};

// A seeded headless game on a null view: loaded, set up for `players`, `turns` turns played.
struct HeadlessResult {
    int turns = 0;
    bool standing_still = false;
    std::uint64_t state_hash = 0;
};
HeadlessResult play_headless(std::uint64_t seed, int players, int turns);

// A 64-bit digest of every field of the state.
std::uint64_t hash_state(const GameState& s);

} // namespace velkaran::bench
