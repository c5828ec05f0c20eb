// The arena's and the trace's command line: read, checked, and refused with the usage.
#include "command_line.h"

#include <charconv>
#include <cstdio>

#include "arena.h"
#include "player_names.h"

namespace velkaran::arena {

namespace {

// The whole of `text` as a number of type T; false for anything else, a sign or a space included.
template <class T> bool whole_number(std::string_view text, T& out) {
    // out is written only on success, so a refused value leaves the option's earlier value in
    // place.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading space or plus, and the end check refuses trailing text, so "12x"
    // and " 12" both fail; empty text fails too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

} // namespace

std::string read_command_line(int argc, char** argv, const Program& program, CommandLine& line) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--own-turn") {
            line.own_turn = true;
            continue;
        }
        // Without takes_lines, --lines falls through to the unknown-option refusal.
        if (option == "--lines" && program.takes_lines) {
            line.lines = true;
            continue;
        }
        // The four numeric options share one path through a pointer to their field; --seed is read
        // into line.seed with its own type.
        int* number = option == "--games"        ? &line.games
                      : option == "--from"       ? &line.from
                      : option == "--jobs"       ? &line.jobs
                      : option == "--max-rounds" ? &line.max_rounds
                                                 : nullptr;
        if (!number && option != "--seed" && option != "--seats")
            return "no option " + std::string(option);
        // A value-taking option given last, with nothing after it, is refused.
        if (i + 1 >= argc) return std::string(option) + " needs a value";
        const std::string_view value = argv[++i];
        if (option == "--seats") {
            // A later --seats replaces an earlier one, just as a repeated number option keeps its
            // last value.
            line.seats = split(value);
            continue;
        }
        if (number ? !whole_number(value, *number) : !whole_number(value, line.seed))
            return std::string(option) + " takes a whole number, not \"" + std::string(value) +
                   "\"";
    }
    // The seat count must lie between min_players and max_players.
    if (line.seats.size() < std::size_t{min_players} || line.seats.size() > max_players)
        return "--seats names two to six players";
    for (const auto& name : line.seats)
        if (!players::make_policy(name)) return "no player is called \"" + name + "\"";
    if (line.games < 1) return "--games must be 1 or more";
    if (line.from < 0) return "--from must be 0 or more";
    if (line.max_rounds < 1) return "--max-rounds must be 1 or more";
    // An empty string means the line is accepted; any other string is the fault to pass to refuse.
    return {};
}

// Prints the fault, the usage and every player's name with its description to standard error, and
// returns 2 for the caller to exit with.
int refuse(const Program& program, std::string_view fault) {
    const auto name = static_cast<int>(program.name.size());
    // %.*s with an explicit length, since a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s: %.*s\n", name, program.name.data(), static_cast<int>(fault.size()),
                 fault.data());
    std::fprintf(stderr,
                 "usage: %.*s --games N --seats P1,P2[,...] [--seed S] [--from G] [--jobs J] "
                 "[--max-rounds R] [--own-turn]%s\n  players:\n",
                 name, program.name.data(), program.takes_lines ? " [--lines]" : "");
    for (const auto& player : players::player_names())
        std::fprintf(stderr, "    %-16.*s %.*s\n", static_cast<int>(player.name.size()),
                     player.name.data(), static_cast<int>(player.what.size()), player.what.data());
    std::fputs("  --from G: plays the seed's games G to G + N - 1 (0 the first), so that a run "
               "goes on from where another of the same seed stopped\n"
               "  --own-turn: the computer builds, redeems and offers only on its own turn\n",
               stderr);
    if (program.takes_lines)
        std::fputs("  --lines: a line for every game, and one for each of its seats\n", stderr);
    return 2;
}

} // namespace velkaran::arena
