// Child processes: posix_spawn with both outputs on pipes, read with poll until both close.
#include "child_process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// Passed to posix_spawnp so that each child inherits this process's environment, including the
// platform variable main sets before any window run.
extern char** environ;

namespace velkaran::bench {

std::string self_path() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

bool in_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    // Takes PATH apart at its colons; empty entries are skipped, not read as the current
    // directory.
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        if (::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

ChildRun run_child(const std::vector<std::string>& argv, const std::string& marker) {
    ChildRun run;
    int out_pipe[2];
    int err_pipe[2];
    // If either pipe fails, an empty run with ok false comes back and no descriptor stays open.
    if (::pipe(out_pipe) != 0) return run;
    if (::pipe(err_pipe) != 0) {
        ::close(out_pipe[0]);
        ::close(out_pipe[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the write ends become standard output and standard error, and the read ends are
    // closed.
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    if (spawned != 0) {
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        return run;
    }

    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_count = 2;
    char buffer[4096];
    while (open_count > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            // A read of zero or an error closes that pipe; the loop ends when both pipes are
            // closed.
            if (n <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
                continue;
            }
            sinks[i]->append(buffer, static_cast<std::size_t>(n));
        }
        if (!marker.empty() && run.marker_s < 0) {
            // The outputs are a few lines: searching all of it again each time costs nothing.
            const auto at = ("\n" + run.out).find("\n" + marker + "\n");
            if (at != std::string::npos)
                run.marker_s = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A signal or a nonzero exit leaves ok false; the collected outputs are returned anyway.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::optional<double> field(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Matches lines that start with the name and a space; the first match decides, and a value
        // stod cannot read gives nullopt without trying later lines.
        if (line.rfind(name + " ", 0) != 0) continue;
        try {
            return std::stod(line.substr(name.size() + 1));
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace velkaran::bench
