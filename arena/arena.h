// The arena: seeded games between policies, played through Game::apply, and their outcome.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace velkaran::arena {

// What looks on at a game as it is played (the trace's counts): each event the seats send, before
// the game takes it, and the game once it is over or cut short.
class Watch {
  public:
    virtual ~Watch() = default;
    virtual void before(const Game& game, const Event& e) = 0;
    virtual void over(const Game& game) = 0;
};

struct GameResult {
    int winner = 0;        // seat; by the highest capital when the game did not end
    bool finished = false; // the game stands still
    bool stalled = false;  // nobody had anything to do, yet the game went on
    int rounds = 0;
    long long refused = 0;           // events the game refused
    long long decisions = 0;         // decisions of the computer player
    std::vector<double> decision_us; // how long each of them took
};

// Plays one game: `policies[i]` plays seat i + 1, every seat a computer seat of the game but
// those of the players who play people (ai::Policy::plays_a_person), which are people's seats.
// With `own_turn_only`, the computer player's seats build, redeem and offer only on their own
// turn, as they do beside people in the window.
GameResult play_game(std::uint64_t seed, const std::vector<std::string>& policies, int max_rounds,
                     bool time_decisions = true, bool own_turn_only = false,
                     Watch* watch = nullptr);

// Game g of a run of `seed`: its own seed, and its seats, turned g times from `seats`.
std::uint64_t game_seed(std::uint64_t seed, int g);
std::vector<std::string> seating(const std::vector<std::string>& seats, int g);

struct Totals {
    std::vector<std::string> names; // distinct policies, in the order first seated
    std::vector<long long> won, played;
    long long games = 0, unfinished = 0, stalled = 0, refused = 0, decisions = 0;
    double median_us = 0, p99_us = 0;
};

// Calls play(k) once for each k from 0 to games - 1, on `jobs` threads (at least one, and no more
// than there are games), and returns when every game is played: the arena's and the trace's one
// pool of workers. `play` runs on several threads at once; what it writes beyond game k's own
// place is its own to guard.
void for_each_game(int games, int jobs, const std::function<void(int k)>& play);

// Plays `games` games on `jobs` threads, the seats rotating from game to game. Game g of a seed
// is always the same game: `from` starts at game `from`, so that runs of one seed add up.
Totals run(const std::vector<std::string>& seats, int games, std::uint64_t seed, int jobs,
           int max_rounds, bool own_turn_only = false, int from = 0);

// "seat: NAME WON/PLAYED = RATE% ± CI%" lines and the closing "arena: ..." line.
std::string report(const Totals& totals);

// The names of a comma-separated list, as --seats gives them: "computer,keeper".
std::vector<std::string> split(std::string_view text);

} // namespace velkaran::arena
