// What the benchmark's child processes do with a window: the game's, or a bare Qt one.
#pragma once

#include <QSize>
#include <cstdint>

namespace velkaran::bench {

// Every window child prints its findings as "NAME VALUE" lines on standard output.

// Builds the game's window (or a bare window of `size` with `bare_children` labels), shows it,
// and prints "children N" (the game's also "width" and "height") and then "painted" as soon as
// its first frame has been painted.
int child_first_frame(int argc, char** argv, bool game, int bare_children, QSize size = {});

// The game's window: a seeded game set up and played with timed ticks, then left idle. Prints
// "tick_ms", "ticks", "idle_timer_events" and "peak_rss_kib".
int child_game_window(int argc, char** argv, std::uint64_t seed, int turns, int segments);

// The bare window shown, painted and left idle. Prints "idle_timer_events" and "peak_rss_kib".
int child_bare_window(int argc, char** argv, int bare_children, QSize size);

// A headless game of `turns` turns for callgrind; prints "turns" and "hash".
int child_headless_game(std::uint64_t seed, int turns);

// The players of the benchmark's games, and the seed of its one measured game.
constexpr int bench_players = 4;
constexpr std::uint64_t bench_seed = 7;
constexpr double idle_seconds = 2.0;

} // namespace velkaran::bench
