// velkaran-arena: how strong each policy is, over seeded games played on all cores.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "arena.h"
#include "player_names.h"

namespace {

// Writes the usage and the players' list to the error stream. Every refusal in main returns its
// value, 2, as the exit status.
int usage() {
    std::fputs("usage: velkaran-arena --games N --seats P1,P2[,...] [--seed S] [--from G] "
               "[--jobs J] [--max-rounds R] [--own-turn]\n  players:\n",
               stderr);
    for (const auto& player : velkaran::players::player_names())
        std::fprintf(stderr, "    %-16.*s %.*s\n", static_cast<int>(player.name.size()),
                     player.name.data(), static_cast<int>(player.what.size()), player.what.data());
    std::fputs("  --from G: plays the seed's games G to G + N - 1 (0 the first), so that a run "
               "goes on from where another of the same seed stopped\n"
               "  --own-turn: the computer builds, redeems and offers only on its own turn\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int games = 100;
    int from = 0;
    // hardware_concurrency may report 0 when it cannot tell, so the max keeps at least one job. A
    // --jobs option replaces this default.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int max_rounds = 1000;
    unsigned long long seed = 1;
    std::vector<std::string> seats;
    bool own_turn = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--own-turn") {
            own_turn = true;
            continue;
        }
        // Every option except --own-turn takes its value from the next argument, so an option
        // given last with nothing after it is refused.
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        // end stays null unless a branch sets it. The check after the chain refuses any value with
        // characters left over; for example "--games 12x" leaves end on 'x'.
        char* end = nullptr;
        if (arg == "--games")
            games = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--from")
            from = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--jobs")
            jobs = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--max-rounds")
            max_rounds = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--seed")
            seed = std::strtoull(value, &end, 10);
        else if (arg == "--seats") {
            seats = velkaran::arena::split(value);
            // split gives no end pointer, so end is moved to the value's terminator to pass the
            // check below. Unknown player names are caught later, by make_policy.
            end = const_cast<char*>(value) + std::string_view(value).size();
        } else
            return usage();
        if (!end || *end != '\0') return usage();
    }
    // The seat count and the ranges are checked only after every option is read, so the options
    // may come in any order.
    if (seats.size() < velkaran::min_players || seats.size() > velkaran::max_players || games < 1 ||
        from < 0 || max_rounds < 1)
        return usage();
    // A name for which make_policy gives nothing is refused before any game is played.
    for (const auto& name : seats)
        if (!velkaran::players::make_policy(name)) return usage();
    const auto totals = velkaran::arena::run(seats, games, seed, jobs, max_rounds, own_turn, from);
    std::fputs(velkaran::arena::report(totals).c_str(), stdout);
    // Exits 0 only when no game refused an event and none stalled, otherwise 1, which is apart
    // from the 2 of a refused command line.
    return totals.refused == 0 && totals.stalled == 0 ? 0 : 1;
}
