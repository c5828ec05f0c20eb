// The soak: plays, replays and checks whole random games through Game::apply.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "event.h"
#include "game.h"

namespace velkaran::soak {

struct Options {
    int max_events = 4000;    // per game; a game still running then is checked and left
    int stuck_stretch = 2000; // events without the turn passing before the search for a way on
};

// What the game was doing when it was saved and opened beside itself.
enum class SaveMoment : int {
    setup,    // the setup panel
    calm,     // a game on, nothing of the below
    walk,     // a token walking
    offer,    // an offer waiting for its answer
    debts,    // debts to settle (a business panel open or not)
    business, // a business panel open
    ended,    // the game stands still
    count_,
};
const char* moment_name(SaveMoment m);

// What became of one game.
struct Outcome {
    std::uint64_t seed = 0;
    std::vector<Event> events;           // every event offered to the game, refused ones too
    std::vector<std::string> violations; // "event N: what broke"; empty when sound
    bool stuck = false;                  // not ended, and the turn could no longer pass
    bool ended = false;                  // the game stands still
    int turns = 0;                       // how many times the turn passed
    int bankruptcies = 0;
    long long computer_events = 0; // events the computer seats sent
    long long answers = 0;         // offers answered, by people or computers
    int new_games = 0;             // times "New game" started the game again
    std::uint64_t fingerprint = 0; // of the game where it stopped
    // The game saved to text at a random moment and opened beside itself, then fed every later
    // event: after which event it was saved (-1 never), at what moment, and whether the two
    // ever differed.
    int saved_after = -1;
    SaveMoment saved_moment = SaveMoment::setup;
    bool differed = false;

    bool failed() const { return stuck || !violations.empty(); }
};

// The seed of game number `index` of a run with seed `run_seed`.
std::uint64_t game_seed(std::uint64_t run_seed, std::uint64_t index);

// Plays one random game on a game seeded with `seed`: random clicks of every control with every
// index (most of them on controls that would take them), names, keys, pasted amounts and ticks,
// with the invariant checker after every event and the search for a way on after a long stretch
// in which the turn never passed, and again at the end of a game that has not ended.
Outcome play_random_game(std::uint64_t seed, const Options& options = {});

// Applies the events to a freshly loaded game seeded with `seed`, checking after every event as
// the soak does; with `check_stuck` the search for a way on runs at the end. With `save_at` the
// game is saved and opened beside itself after that many events, as the random game was.
Outcome replay_game(std::uint64_t seed, const std::vector<Event>& events, bool check_stuck,
                    int save_at = -1);

// Whether some sequence of clicks from this position passes the turn or ends the game: a bounded
// search along a few plain strategies (settle debts by selling, mortgaging or going bankrupt,
// leave the jail, roll, tick, pass). `rng` is the generator `game` was built with; the search
// plays on forks of the game that draw from copies of it.
bool turn_can_pass(const Game& game, const SeededRandom& rng);

// A hash of everything a game changes as it runs (the fixed tables left out): what a refused event
// must leave as it was. Of a state, or of a whole game with what it holds beside its state.
std::uint64_t fingerprint(const GameState& s);
std::uint64_t fingerprint(const Game& g);

// A failure file: the game's seed on the first line, then one event a line; lines beginning with
// '#' are remarks.
void write_game(std::ostream& out, const Outcome& outcome);
struct GameFile {
    std::uint64_t seed = 0;
    std::vector<Event> events;
    int save_at = -1; // the line "save N": saved and opened after N events
};
// nullopt, with the reason in `error`, when the text is not a game file.
std::optional<GameFile> read_game(std::istream& in, std::string& error);

} // namespace velkaran::soak
