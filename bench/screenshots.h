// The pictures a change to the window's start-up must leave alone, taken for comparison.
#pragma once

#include <cstdint>

namespace velkaran::bench {

// Saves into `dir` the game's window as its first frame was flushed (first.png), then a seeded
// game of the benchmark's player at several points (turns_N.png), the window zoomed (zoom.png)
// and the window icon at several sizes (icon_N.png). Two builds that draw the same pixels write
// the same files.
int child_screenshots(int argc, char** argv, const char* dir);

// The README's picture (data/screenshots/game-in-progress.png): a game of four computers, Hard,
// Normal, Hard and Easy, seated in the setup as a person seats them and played by the window's
// own computer seats at the instant pace, as a game of computers alone plays. The window is saved
// to `file` at the first moment a country is built up (two houses or more on each of its cities)
// with no token walking and no panel open over the board. Prints the country, the round and the
// players.
int child_game_in_progress(int argc, char** argv, const char* file, std::uint64_t seed);
// The seed of the README's picture: Italy built up in round 11.
constexpr std::uint64_t readme_seed = 6;

} // namespace velkaran::bench
