// The command line the arena and the trace share: which games, at which seats, on how many
// threads; what either refuses, and how it says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkaran::arena {

struct CommandLine {
    int games = 100;
    int from = 0; // the seed's first game played
    int jobs = 1;
    int max_rounds = 1000;
    std::uint64_t seed = 1;
    std::vector<std::string> seats; // the players' names, seat 1 first
    bool own_turn = false;          // --own-turn: the computer's business on its own turn only
    bool lines = false;             // --lines: the trace's line for every game
};

// The program that reads it: its name, and whether it takes --lines (the trace does).
struct Program {
    std::string_view name;
    bool takes_lines = false;
};

// Reads the options over the defaults `line` holds. The fault in a few words, empty when there is
// none: an option the program does not take, a value missing or not a whole number, a player
// nobody knows, fewer than two seats or more than six, no games, a game before the first, no
// rounds.
std::string read_command_line(int argc, char** argv, const Program& program, CommandLine& line);

// Writes the fault, then the usage with every player's name, to the error stream; returns 2, the
// exit status of a command line refused.
int refuse(const Program& program, std::string_view fault);

} // namespace velkaran::arena
