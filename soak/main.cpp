// velkaran-soak: plays thousands of random games headless, or replays one failing game.
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "soak.h"

namespace {

using velkaran::soak::Outcome;

void usage() {
    std::cerr << "usage: velkaran-soak [--games N] [--seed S] [--max-events M] [--jobs J]\n"
                 "                     [--out DIR]\n"
                 "       velkaran-soak --replay FILE\n";
}

// The whole text must be a number: from_chars refuses leading spaces or a '+', and a tail such as
// "12a" leaves p short of end.
template <typename Number> bool parse_number(const char* text, Number& value) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, value);
    return ec == std::errc{} && p == end;
}

void report(const Outcome& o, std::ostream& out) {
    for (const auto& line : o.violations)
        out << "  " << line << '\n';
    if (o.stuck) out << "  stuck after " << o.events.size() << " events\n";
}

// Exits 2 when the file cannot be opened or read, otherwise 1 when the replayed game failed and 0
// when it did not.
int replay(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "velkaran-soak: cannot open " << path << '\n';
        return 2;
    }
    std::string error;
    auto file = velkaran::soak::read_game(in, error);
    if (!file) {
        std::cerr << "velkaran-soak: " << path << ": " << error << '\n';
        return 2;
    }
    const Outcome o = velkaran::soak::replay_game(file->seed, file->events, true, file->save_at);
    std::cout << "replay of game " << o.seed << ": " << o.events.size() << " events"
              << (o.ended ? ", ended" : "") << '\n';
    report(o, std::cout);
    std::cout << "soak: 1 games, " << o.events.size() << " events, " << o.violations.size()
              << " violations, " << (o.stuck ? 1 : 0) << " stuck\n";
    return o.failed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    long long games = 1000;
    std::uint64_t seed = 1;
    velkaran::soak::Options options;
    std::string out_dir = ".";
    std::string replay_file;
    int jobs = 1;
    // Every option takes the next argument as its value; a missing value, an unknown option or a
    // value out of range prints the usage and exits 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = value != nullptr;
        if (arg == "--games" && ok)
            ok = parse_number(value, games) && games >= 0;
        else if (arg == "--seed" && ok)
            ok = parse_number(value, seed);
        else if (arg == "--max-events" && ok)
            ok = parse_number(value, options.max_events) && options.max_events > 0;
        else if (arg == "--jobs" && ok)
            ok = parse_number(value, jobs) && jobs >= 1 && jobs <= 256;
        else if (arg == "--out" && ok)
            out_dir = value;
        else if (arg == "--replay" && ok)
            replay_file = value;
        else
            ok = false;
        if (!ok) {
            usage();
            return 2;
        }
        // Skips the value just used, so the loop goes on at the next option.
        ++i;
    }
    // With --replay, only the named file is played; --games, --seed, --jobs and --out are not
    // used.
    if (!replay_file.empty()) return replay(replay_file);

    const auto begun = std::chrono::steady_clock::now();
    // Games are independent: workers take them by number, and the results are read in order,
    // so the figures do not depend on the number of workers.
    struct Summary {
        long long events = 0;
        int turns = 0;
        int bankruptcies = 0;
        bool ended = false;
        long long computer_events = 0;
        long long answers = 0;
        int new_games = 0;
        int saved_after = -1;
        velkaran::soak::SaveMoment saved_moment = velkaran::soak::SaveMoment::setup;
        bool differed = false;
        std::optional<Outcome> failure;
    };
    // Each game has its own slot, written only by the worker that drew its number from next, so
    // the workers share nothing else and need no lock.
    std::vector<Summary> results(static_cast<std::size_t>(games));
    std::atomic<long long> next{0};
    auto work = [&] {
        // The game's seed comes from the base seed and the game's number alone, so a game plays
        // the same whichever worker runs it.
        for (long long g = next++; g < games; g = next++) {
            Outcome o = velkaran::soak::play_random_game(
                velkaran::soak::game_seed(seed, static_cast<std::uint64_t>(g)), options);
            Summary& r = results[static_cast<std::size_t>(g)];
            r.events = static_cast<long long>(o.events.size());
            r.turns = o.turns;
            r.bankruptcies = o.bankruptcies;
            r.ended = o.ended;
            r.computer_events = o.computer_events;
            r.answers = o.answers;
            r.new_games = o.new_games;
            r.saved_after = o.saved_after;
            r.saved_moment = o.saved_moment;
            r.differed = o.differed;
            // Only a failed game keeps its whole outcome, with its events and violations, for the
            // report and its file.
            if (o.failed()) r.failure = std::move(o);
        }
    };
    std::vector<std::thread> workers;
    // jobs - 1 threads are started and this thread works too, so --jobs 1 runs every game here.
    for (int j = 1; j < jobs; ++j)
        workers.emplace_back(work);
    work();
    for (auto& w : workers)
        w.join();

    long long events = 0;
    long long violations = 0;
    long long stuck = 0;
    long long ended = 0;
    long long turns = 0;
    long long bankruptcies = 0;
    long long written = 0;
    long long computer_events = 0;
    long long answers = 0;
    long long new_games = 0;
    long long saved = 0;
    long long differed = 0;
    std::array<long long, static_cast<int>(velkaran::soak::SaveMoment::count_)> saved_at{};
    for (long long g = 0; g < games; ++g) {
        const Summary& r = results[static_cast<std::size_t>(g)];
        if (r.saved_after >= 0) {
            ++saved;
            ++saved_at.at(static_cast<std::size_t>(r.saved_moment));
        }
        differed += r.differed ? 1 : 0;
        events += r.events;
        turns += r.turns;
        bankruptcies += r.bankruptcies;
        ended += r.ended ? 1 : 0;
        computer_events += r.computer_events;
        answers += r.answers;
        new_games += r.new_games;
        // Violations and stuck games are summed only over games that kept a failure.
        if (!r.failure) continue;
        const Outcome& o = *r.failure;
        violations += static_cast<long long>(o.violations.size());
        stuck += o.stuck ? 1 : 0;
        std::cout << "game " << g << " (seed " << o.seed << ") failed";
        // A handful of files is enough to find the fault; the count goes on.
        if (written < 20) {
            // The name holds the base seed and the game's number: seed 1, game 37 gives
            // "./soak-failure-1-37.txt".
            const std::string path = out_dir + "/soak-failure-" + std::to_string(seed) + "-" +
                                     std::to_string(g) + ".txt";
            std::ofstream file(path);
            velkaran::soak::write_game(file, o);
            file.close();
            // Checked after close, so an error while flushing also counts as not written.
            if (file) {
                ++written;
                std::cout << "; written to " << path;
            } else {
                std::cout << "; could not be written to " << path;
            }
        } else {
            std::cout << "; not written (20 files already)";
        }
        std::cout << '\n';
        report(o, std::cout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::cout << ended << " games ended, " << bankruptcies << " bankruptcies, " << turns
              << " turns passed, " << computer_events << " computer events, " << answers
              << " offers answered, " << new_games << " new games, " << seconds << " s\n";
    std::cout << saved << " games saved and opened beside themselves (";
    for (std::size_t m = 0; m < saved_at.size(); ++m)
        std::cout << (m ? ", " : "")
                  << velkaran::soak::moment_name(static_cast<velkaran::soak::SaveMoment>(m))
                  << " " << saved_at[m];
    std::cout << "), " << differed << " differed\n";
    std::cout << "soak: " << games << " games, " << events << " events, " << violations
              << " violations, " << stuck << " stuck, " << games - saved << " not saved, "
              << differed << " differences" << std::endl;
    // Exits 0 only when no violation was found, no game got stuck or differed and every game was
    // saved and opened; with --games 0 all four hold and it exits 0.
    return violations == 0 && stuck == 0 && differed == 0 && saved == games ? 0 : 1;
}
