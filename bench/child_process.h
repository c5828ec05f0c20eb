// Running the benchmark itself (or valgrind on it) as a child process, timed from the spawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkaran::bench {

struct ChildRun {
    bool ok = false;          // spawned, and exited with status 0
    double marker_s = -1;     // seconds from the spawn to the first line equal to the marker
    std::string out;          // all of its standard output
    std::string err;          // all of its standard error
};

// Spawns `argv` (argv[0] searched in PATH) with this process's environment, collects both outputs, and notes when the line `marker` first appears on standard output.
ChildRun run_child(const std::vector<std::string>& argv, const std::string& marker = {});

// The path of this program, for re-executing itself.
std::string self_path();

// Whether a program of that name is found in PATH.
bool in_path(const std::string& program);

// The value after "NAME " on a line of `text` that starts with NAME; nullopt when absent.
std::optional<double> field(const std::string& text, const std::string& name);

} // namespace velkaran::bench
