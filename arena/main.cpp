// velkaran-arena: how strong each policy is, over seeded games played on all cores.
#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "arena.h"
#include "command_line.h"

int main(int argc, char** argv) {
    namespace arena = velkaran::arena;
    const arena::Program program{"velkaran-arena"};
    arena::CommandLine line;
    line.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (const std::string fault = arena::read_command_line(argc, argv, program, line);
        !fault.empty())
        return arena::refuse(program, fault);
    const auto totals = arena::run(line.seats, line.games, line.seed, line.jobs, line.max_rounds,
                                   line.own_turn, line.from);
    std::fputs(arena::report(totals).c_str(), stdout);
    return totals.refused == 0 && totals.stalled == 0 ? 0 : 1;
}
