// velkaran-bench: start-up, tick, idle, memory, headless-game and computer-thinking figures, one
// "figure:" line each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_player.h"
#include "child_process.h"
#include "long_game.h"
#include "screenshots.h"
#include "window_runs.h"

using namespace velkaran::bench;

namespace {

// Turns per measured game: the signature, the timed headless runs and the callgrind counts all ask
// for this many.
constexpr int game_turns = 200;

// Takes its copy by value, so sorting leaves the caller's vector alone; no samples give -1. An odd
// count takes the middle value, and an even count averages the two middle values: {4,1,3,2} sorts
// to {1,2,3,4} and gives 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each figure is one line "figure: name value unit", flushed at once so that a parent reading the
// output sees it even if a later step fails.
void figure(const char* name, double value, const char* unit, int precision = 3) {
    std::printf("figure: %s %.*f %s\n", name, precision, value, unit);
    std::fflush(stdout);
}

// The full run's counts; --quick lowers every one of them.
struct Settings {
    bool quick = false;
    int startup_pairs = 9;
    int window_runs = 3;
    int headless_runs = 21;
    int signature_games = 1000;
};

// The checksum of the final states of many seeded games, with two to six players in turn.
void signature(const Settings& set) {
    // Each game's digest is folded into h by an xor and then a multiply, so the order of the games
    // changes the result.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    int unfinished = 0;
    for (int i = 0; i < set.signature_games; ++i) {
        // Seeds run from 1 to signature_games and the player count cycles from 2 to 6: game 0 has
        // 2 players, game 4 has 6, and game 5 has 2 again.
        const HeadlessResult r =
            play_headless(static_cast<std::uint64_t>(i) + 1, 2 + i % 5, game_turns);
        // A game counts as unfinished when play stopped short of its turns while the game was not
        // standing still.
        if (r.turns < game_turns && !r.standing_still) ++unfinished;
        h = (h ^ r.state_hash) * 0x100000001b3ULL;
    }
    if (unfinished > 0)
        std::fprintf(stderr, "note: %d games stopped before their turns were played\n", unfinished);
    std::printf("figure: signature %016llx over_%d_games\n", static_cast<unsigned long long>(h),
                set.signature_games);
    std::fflush(stdout);
}

void headless_game(const Settings& set) {
    using Clock = std::chrono::steady_clock;
    // Every run plays the same seeded game; turns keeps the last run's count for the check below.
    std::vector<double> us;
    int turns = 0;
    for (int i = 0; i < set.headless_runs; ++i) {
        const Clock::time_point start = Clock::now();
        turns = play_headless(bench_seed, bench_players, game_turns).turns;
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    if (turns != game_turns)
        std::fprintf(stderr, "note: the measured game ended after %d turns\n", turns);
    figure("game_us", median(us), "us", 1);

    // Without valgrind, only the timed figure is given.
    if (!in_path("valgrind")) {
        std::fprintf(stderr, "note: valgrind not found, game_instructions not measured\n");
        return;
    }
    // The whole process is counted; a run of 0 turns (load and setup only) is taken away.
    auto instructions = [](int n) -> double {
        // Runs this program under callgrind in its headless child mode and reads the total that
        // follows "Collected :" on standard error; a failed run, or output without that text,
        // gives -1.
        const ChildRun run =
            run_child({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                       self_path(), "--child-headless-game", std::to_string(n)});
        const auto at = run.err.find("Collected :");
        if (!run.ok || at == std::string::npos) return -1;
        return std::strtod(run.err.c_str() + at + std::strlen("Collected :"), nullptr);
    };
    const double full = instructions(game_turns);
    const double none = instructions(0);
    // If either run gives no count, game_instructions is left out.
    if (full < 0 || none < 0) {
        std::fprintf(stderr, "note: callgrind gave no count\n");
        return;
    }
    figure("game_instructions", full - none, "instructions", 0);
}

// Fills in children, width and height from the probe for windows() to reuse, so that the bare
// window there matches the game window's widget count and size.
void startup(const Settings& set, int& children, int& width, int& height) {
    const std::string self = self_path();
    // A first run of each, not counted: it learns the game window's widgets and warms the caches.
    const ChildRun probe = run_child({self, "--child-game"}, "painted");
    // A probe that prints none of these values falls back to 0 children and a 702 by 704 window.
    children = static_cast<int>(field(probe.out, "children").value_or(0));
    width = static_cast<int>(field(probe.out, "width").value_or(702));
    height = static_cast<int>(field(probe.out, "height").value_or(704));
    const std::vector<std::string> bare = {self, "--child-bare", std::to_string(children),
                                           std::to_string(width), std::to_string(height)};
    run_child(bare, "painted");

    std::vector<double> game_ms;
    std::vector<double> bare_ms;
    // Game runs and bare runs alternate, so any drift in the machine's load falls on both alike.
    for (int i = 0; i < set.startup_pairs; ++i) {
        const ChildRun a = run_child({self, "--child-game"}, "painted");
        const ChildRun b = run_child(bare, "painted");
        // A marker_s of -1 means the child never printed "painted"; such runs are left out of the
        // medians.
        if (a.marker_s > 0) game_ms.push_back(a.marker_s * 1e3);
        if (b.marker_s > 0) bare_ms.push_back(b.marker_s * 1e3);
    }
    const double g = median(game_ms);
    const double b = median(bare_ms);
    figure("startup_game_ms", g, "ms", 1);
    figure("startup_bare_ms", b, "ms", 1);
    // The ratio is -1 when the bare median is not positive, as happens when no bare run painted.
    figure("startup_ratio", b > 0 ? g / b : -1, "ratio", 3);
}

void windows(const Settings& set, int children, int width, int height) {
    const std::string self = self_path();
    // Each pass starts a game window and a bare window of the probed widget count and size; the
    // bare window supplies the baseline peak memory.
    std::vector<double> tick, idle, rss, base;
    for (int i = 0; i < set.window_runs; ++i) {
        const ChildRun a = run_child({self, "--child-game-window", std::to_string(bench_seed),
                                      set.quick ? "20" : "40", set.quick ? "1" : "5"});
        const ChildRun b = run_child({self, "--child-bare-window", std::to_string(children),
                                      std::to_string(width), std::to_string(height)});
        if (!a.ok || !b.ok) std::fprintf(stderr, "%s%s", a.err.c_str(), b.err.c_str());
        if (auto v = field(a.out, "tick_ms")) tick.push_back(*v);
        if (auto v = field(a.out, "idle_timer_events")) idle.push_back(*v);
        // Children report kibibytes; dividing by 1024 gives the MiB that the figures print.
        if (auto v = field(a.out, "peak_rss_kib")) rss.push_back(*v / 1024);
        if (auto v = field(b.out, "peak_rss_kib")) base.push_back(*v / 1024);
        // Error output mentioning timer events is echoed only for the first run; later runs'
        // output is not.
        if (i == 0 && a.err.find("timer event") != std::string::npos)
            std::fprintf(stderr, "%s", a.err.c_str());
    }
    figure("tick_ms", median(tick), "ms", 4);
    figure("idle_timer_events", median(idle), "events", 0);
    figure("peak_rss_mib", median(rss), "MiB", 1);
    figure("baseline_rss_mib", median(base), "MiB", 1);
    // This is the difference of the two medians, not the median of the per-run differences.
    figure("rss_above_baseline_mib", median(rss) - median(base), "MiB", 1);
}

// Three Hard computers play a game in the window: how long its thread is ever kept busy while
// they think beside it, and how long the game takes at once (no pace between clicks).
void computers(const Settings& set) {
    const std::string self = self_path();
    std::vector<double> longest, longest_wall, longest_think, end, game_ms, lines, rounds, paced;
    int ended = 0;
    for (int i = 0; i < set.window_runs; ++i) {
        // Each run uses its own seed, bench_seed plus the run's index, so the medians cover
        // several games.
        const ChildRun run =
            run_child({self, "--child-computers-window", std::to_string(bench_seed + i),
                       set.quick ? "20000" : "400000"});
        if (!run.ok) std::fprintf(stderr, "%s", run.err.c_str());
        if (auto v = field(run.out, "computer_think_max_ms")) longest.push_back(*v);
        if (auto v = field(run.out, "computer_think_max_wall_ms")) longest_wall.push_back(*v);
        if (auto v = field(run.out, "computer_think_longest_ms")) longest_think.push_back(*v);
        if (auto v = field(run.out, "computer_game_end_ms")) end.push_back(*v);
        if (auto v = field(run.out, "computer_game_ms")) game_ms.push_back(*v);
        if (auto v = field(run.out, "computer_game_lines")) lines.push_back(*v);
        if (auto v = field(run.out, "computer_game_rounds")) rounds.push_back(*v);
        if (auto v = field(run.out, "computer_game_paced_s")) paced.push_back(*v);
        // Adds one for each run whose reported value is above zero.
        if (auto v = field(run.out, "computer_game_ended")) ended += *v > 0;
    }
    figure("computer_think_max_ms", median(longest), "ms", 2);
    figure("computer_think_max_wall_ms", median(longest_wall), "ms", 2);
    figure("computer_think_longest_ms", median(longest_think), "ms", 2);
    figure("computer_game_end_ms", median(end), "ms", 2);
    figure("computer_game_ms", median(game_ms), "ms", 0);
    figure("computer_game_paced_s", median(paced), "s", 0);
    figure("computer_game_rounds", median(rounds), "rounds", 0);
    figure("computer_game_lines", median(lines), "lines", 0);
    figure("computer_games_ended", ended, "games", 0);
}

// Opening a saved game of 1,000 rounds (four players): reading the file and replaying it.
void open_long_game(const Settings& set) {
    // The file is built once and opened several times; open_ms measures CPU time, and the file's
    // size in KiB is reported beside it.
    const std::string text = long_game_file(bench_seed, 4, 1000);
    std::vector<double> ms;
    for (int i = 0; i < (set.quick ? 3 : 7); ++i)
        ms.push_back(open_ms(text));
    figure("open_long_game_ms", median(ms), "ms", 1);
    figure("open_long_game_kib", static_cast<double>(text.size()) / 1024.0, "KiB", 0);
}

// "How to play" opened by F1, and one step of its zoom: nothing the game pays for until F1.
void guide(const Settings& set) {
    const std::string self = self_path();
    std::vector<double> open, zoom;
    for (int i = 0; i < set.window_runs; ++i) {
        // Each run is a fresh process, so the guide is opened cold every time.
        const ChildRun run = run_child({self, "--child-guide"});
        if (!run.ok) std::fprintf(stderr, "%s", run.err.c_str());
        if (auto v = field(run.out, "guide_open_ms")) open.push_back(*v);
        if (auto v = field(run.out, "guide_zoom_ms")) zoom.push_back(*v);
    }
    figure("guide_open_ms", median(open), "ms", 1);
    figure("guide_zoom_ms", median(zoom), "ms", 1);
}

int number(char** argv, int i, int fallback) {
    // argv[argc] is a null pointer, so an argument missing right after the last one yields the
    // fallback; the callers below check argc before reading any further.
    return argv[i] ? std::atoi(argv[i]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    // The children: the flags are the benchmark's own and never meant for a person.
    if (argc >= 2) {
        // Only the program name is passed on to Qt, so QApplication never sees the benchmark's
        // flags.
        int qt_argc = 1;
        const std::string mode = argv[1];
        // A child flag with too few arguments, or any other flag, falls through to the option
        // loop, which prints the usage and returns 2.
        if (mode == "--child-headless-game")
            return child_headless_game(bench_seed, number(argv, 2, 0));
        if (mode == "--child-game") return child_first_frame(qt_argc, argv, true, 0);
        if (mode == "--child-bare" && argc >= 5)
            return child_first_frame(qt_argc, argv, false, number(argv, 2, 0),
                                     QSize(number(argv, 3, 0), number(argv, 4, 0)));
        if (mode == "--child-game-window" && argc >= 5)
            return child_game_window(qt_argc, argv, static_cast<std::uint64_t>(number(argv, 2, 1)),
                                     number(argv, 3, 40), number(argv, 4, 5));
        if (mode == "--child-computers-window" && argc >= 4)
            return child_computers_window(qt_argc, argv,
                                          static_cast<std::uint64_t>(number(argv, 2, 1)),
                                          number(argv, 3, 20000));
        if (mode == "--child-guide") return child_guide(qt_argc, argv);
        if (mode == "--child-screenshots" && argc >= 3)
            return child_screenshots(qt_argc, argv, argv[2]);
        if (mode == "--child-game-in-progress" && argc >= 3)
            return child_game_in_progress(qt_argc, argv, argv[2],
                                          static_cast<std::uint64_t>(number(argv, 3, readme_seed)));
        if (mode == "--child-bare-window" && argc >= 5)
            return child_bare_window(qt_argc, argv, number(argv, 2, 0),
                                     QSize(number(argv, 3, 0), number(argv, 4, 0)));
    }

    Settings set;
    // --quick may be given more than once; any other argument is an error.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            set.quick = true;
            set.startup_pairs = 1;
            set.window_runs = 1;
            set.headless_runs = 1;
            set.signature_games = 100;
        } else {
            std::fprintf(stderr, "usage: velkaran-bench [--quick]\n");
            return 2;
        }
    }
    // Every window run uses the same platform: offscreen unless one was chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::printf("platform: %s\n", std::getenv("QT_QPA_PLATFORM"));

    // startup must run before windows, which reuses the widget count and size that startup learns.
    signature(set);
    headless_game(set);
    open_long_game(set);
    int children = 0, width = 0, height = 0;
    startup(set, children, width, height);
    windows(set, children, width, height);
    computers(set);
    guide(set);
    return 0;
}
