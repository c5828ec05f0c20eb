// What the benchmark's child processes do with a window: the game's, or a bare Qt one.
#pragma once

#include <QSize>
#include <cstdint>
#include <vector>

namespace velkaran::ui {
class Session;
}

namespace velkaran::bench {

// Every window child prints its findings as "NAME VALUE" lines on standard output.

// Builds the game's window (or a bare window of `size` with `bare_children` labels), shows it,
// and prints "children N" (the game's also "width" and "height") and then "painted" as soon as
// its first frame has been painted.
int child_first_frame(int argc, char** argv, bool game, int bare_children, QSize size = {});

// The game's window: a seeded game set up and played with timed ticks, then left idle. Prints
// "tick_ms", "ticks", "idle_timer_events" and "peak_rss_kib".
int child_game_window(int argc, char** argv, std::uint64_t seed, int turns, int segments);

// The game's window with three Hard computers chosen in its setup as a person would, paced at
// once, played to the end or `bound` passes of its event loop. Prints "computer_think_max_ms"
// (the most CPU time the window's thread spent in one pass while the game was under way: a tick,
// or whatever its event loop handled at once, waits for the computers' thinking left out),
// "computer_game_end_ms" (the same for the pass that ends the game and shows the result),
// "computer_think_max_wall_ms" (the longest such pass by the clock, which counts the time a busy
// machine gives to others), "computer_think_longest_ms" (the longest think by the clock, which the
// window no longer waits for), "computer_game_ms" (wall time of the game), "computer_game_lines"
// (lines of its record), "computer_game_ticks", "computer_game_clicks" (the computers' events),
// "computer_game_paced_s" (how long the same game lasts at the window's own pace: the ticks of the
// walks and half a second before each of the computers' clicks), "computer_game_rounds" and
// "computer_game_ended".
int child_computers_window(int argc, char** argv, std::uint64_t seed, int bound);

// The setup as a person clicks it in the session's window: the number of players, then each
// seat's picture once for every step of its level (`levels[p - 1]`: level_easy one click,
// level_normal two, level_hard three). False when a seat did not come to its level.
bool seat_computers(ui::Session& session, const std::vector<int>& levels);

// The bare window shown, painted and left idle. Prints "idle_timer_events" and "peak_rss_kib".
int child_bare_window(int argc, char** argv, int bare_children, QSize size);

// The game's window, then "How to play" opened as F1 opens it, then one step of its zoom. Prints
// "guide_open_ms" (the first opening: the pictures drawn, the panels' game played behind the
// scenes, the sections laid out) and "guide_zoom_ms" (all of it again at the next size).
int child_guide(int argc, char** argv);

// A headless game of `turns` turns for callgrind; prints "turns" and "hash".
int child_headless_game(std::uint64_t seed, int turns);

// The players of the benchmark's games, and the seed of its one measured game.
constexpr int bench_players = 4;
constexpr std::uint64_t bench_seed = 7;
constexpr double idle_seconds = 2.0;

} // namespace velkaran::bench
