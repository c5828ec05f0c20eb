// The benchmark's games: every seat played by the benchmark's player through Game::apply.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "bench_policy.h"
#include "game.h"

namespace velkaran::bench {

// Plays every seat of a game with the benchmark's player (players/bench_policy.h), seat by seat
// as the game waits for them: the player on turn, or while another owes money, the first who
// owes in the order of the seats; it lets the token walk to its square after every roll. Every
// choice follows from the state, so a seeded game is the same game on every run.
class BenchPlayer {
  public:
    // `tick` delivers one timer tick to the game; by default the player applies it itself. The
    // window benchmarks pass one that also repaints, and time it; `after_click` then lets the
    // window catch up after every other event, so that a tick pays only for its own repaint.
    explicit BenchPlayer(Game& game, std::function<void()> tick = {},
                         std::function<void()> after_click = {});
    // The same player on a game it may only read, the window's: its clicks go through `send`,
    // as the window's own go through its session.
    BenchPlayer(const Game& game, std::function<bool(const Event&)> send,
                std::function<void()> tick, std::function<void()> after_click = {});

    // Chooses the number of players and presses the setup OK. The game must be loaded.
    void set_up(int players);
    // Plays until `turns` turns have passed (the turn going to the next player) or the game
    // stands still; returns how many passed.
    int play(int turns);
    // Ticks delivered so far.
    long long ticks() const { return ticks_; }

  private:
    bool send(const Event& e);
    void walk();
    // The click of the first player who owes, that player set in `seat`; nullopt when nobody
    // who owes can act.
    std::optional<Event> from_debtor(int& seat);

    const Game& game_;
    Game* applies_to_ = nullptr; // the game it applies its events to itself, when it may
    std::function<bool(const Event&)> send_;
    std::function<void()> tick_;
    std::function<void()> after_click_;
    long long ticks_ = 0;
    std::array<players::BenchPolicy, max_players + 1> seats_{};
};

// A seeded headless game on a null view: loaded, set up for `players`, `turns` turns played; its
// digest taken at the end unless `digest` is false (the instruction count of the game alone).
struct HeadlessResult {
    int turns = 0;
    bool standing_still = false;
    std::uint64_t state_hash = 0;
};
HeadlessResult play_headless(std::uint64_t seed, int players, int turns, bool digest = true);

// A 64-bit digest of everything a game holds, through the one description of its fields
// (state_fields.h): every field of the state, every line of its record, and what the game holds
// beside its state.
std::uint64_t hash_game(const Game& g);

} // namespace velkaran::bench
