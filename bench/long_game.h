// A saved game of many rounds, and the time it takes to open it.
#pragma once

#include <cstdint>
#include <string>

namespace velkaran::bench {

// The file of a seeded game of `players` that has gone on for `rounds` rounds: every player
// rolls, walks and passes, buying nothing, so that nobody wins before.
std::string long_game_file(std::uint64_t seed, int players, int rounds);

// The process's CPU milliseconds to read and replay the file as the window opens it, on a view
// that keeps only the latest of each control (the window then shows that once).
double open_ms(const std::string& text);

} // namespace velkaran::bench
