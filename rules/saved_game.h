// A game put aside in a file and taken up again: what the file holds, writing it, and reading it
// back by replaying its events through the one gate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "event.h"
#include "game.h"
#include "random.h"
#include "utf8.h"

namespace velkaran {

// The version this game writes, and the newest it reads.
constexpr int saved_game_version = 1;
// A file larger than this is refused before it is read: no real game comes near it (a game of
// 1,000 rounds takes a few MiB).
constexpr std::size_t saved_game_max_bytes = std::size_t{64} << 20;
// What a whole file may cost to replay. Each bound is far above any game a window logs (a
// game of 1,000 rounds at a table of four is some 210,000 events in 1.9 MiB; a new board's seed
// has drawn nothing yet), and together they let any file up to the size limit be opened or
// refused in a fraction of a second, in memory a small multiple of its size.
//
// The longest line a game writes is some 80 bytes (an amount typed, a name of 8 characters).
constexpr std::size_t saved_game_max_line = 1000;
// Events of all the games in the file together.
constexpr std::size_t saved_game_max_events = 1'000'000;
// New games (each takes a seed of its own).
constexpr std::size_t saved_game_max_new_games = 10'000;
// The numbers the seeds say were drawn before them, added up over the file: the reader winds
// the generator on that far, some 5 ns a number optimised and ten to twenty times that under the
// sanitizers. A window's new board is seeded afresh, so its seeds have drawn nothing.
constexpr std::uint64_t saved_game_max_drawn = std::uint64_t{1} << 20;

// Everything a game took since the window was loaded: where the generator stood at each new
// game (the load and every "New game") and each event the game took, in order. The window keeps
// one beside its game; a saved file is this log written out.
struct GameLog {
    struct Seed {
        std::size_t before_event; // how many events came before the new game
        RandomPlace place;
    };
    std::vector<Seed> seeds;
    std::vector<Event> events;
    // The computers' pace as the window's pace control names it ("slow", "normal", ...): not the
    // rules', but a game taken up again goes on at the pace it was left at.
    std::string pace = "normal";

    void seeded(const RandomPlace& place) { seeds.push_back({events.size(), place}); }
    void took(const Event& e) { events.push_back(e); }
    // An event the game took as it was played, `rng` its generator: "New game" reseeds it, and
    // where it then stands is the new board's seed.
    void took(const Event& e, const Random& rng) {
        took(e);
        if (e.kind == EventKind::Nova_igra)
            if (auto place = rng.place()) seeded(*place);
    }
};

// The file's text: the version line, the seed of the first game, the seats as they stand, the
// pace, then every event a line, the seed of each later game after its "Nova_igra", and an end
// line that tells a whole file from one cut short.
std::string write_saved_game(const GameLog& log, const GameState& state);

// Why a file cannot be opened: the line (1 the first; 0 the file as a whole) and the reason in
// a player's words, to follow "cannot be opened (line 7): ".
struct OpenError {
    int line = 0;
    std::string reason;
};

// A generator that plays the saved seeds back. A board reset waits for the file's next seed,
// which the file gives right after the event that reset the board, before anything is drawn.
class ReplayRandom final : public Random {
  public:
    double next() override {
        if (waiting_) drew_unseeded_ = true;
        return engine_.next();
    }
    void seed_from_time() override { waiting_ = true; }
    std::optional<RandomPlace> place() const override { return engine_.place(); }
    // The file's seed for the board reset that waits for it.
    void seed(const RandomPlace& p) {
        engine_.go_to(p);
        waiting_ = false;
    }
    bool waiting() const { return waiting_; }
    bool drew_unseeded() const { return drew_unseeded_; }

  private:
    bool waiting_ = false;
    bool drew_unseeded_ = false;
    PlacedEngine engine_{0};
};

// A saved game read back: a fresh game on the caller's view, loaded, and its events replayed.
// The caller's own game is never touched; on success it may take this one over.
class OpenedGame {
  public:
    explicit OpenedGame(View& view);
    OpenedGame(const OpenedGame&) = delete;
    OpenedGame& operator=(const OpenedGame&) = delete;

    // Reads the whole text of a file and replays it; nullopt when the game stands as saved.
    // Nothing is thrown: a file too large for the memory at hand is refused like any other.
    std::optional<OpenError> open(std::string_view text);

    // The game as saved, to be read; none until a file has opened, and none once a game at the
    // table has taken it over (Game::take_over).
    const Game* game() const { return game_.get(); }
    // The log as read: a window that takes the game over keeps adding to it.
    const GameLog& log() const { return log_; }
    // Where the generator stands after the last event: the window's own goes on from there.
    RandomPlace place() const;

  private:
    friend class Game; // takes the opened game over
    // open() without the net for exceptions; `number` follows the line being read.
    std::optional<OpenError> read(std::string_view text, int& number);

    View& view_;
    std::unique_ptr<ReplayRandom> rng_;
    std::unique_ptr<Game> game_;
    GameLog log_;
};

} // namespace velkaran
