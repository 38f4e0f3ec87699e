/*
 * Starts this same executable again with other arguments, collects its standard output through a
 * pipe and turns that text into a result record. The order is fixed: spawn, drain the pipe under a
 * deadline, kill on timeout, reap, then parse. Draining comes before the wait because a child that
 * had filled the pipe would block and never exit.
 */
#include "ChildProcess.h"

#include "Measure.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

std::string ownExecutable() {
    // readlink adds no terminating zero, so the length it returns bounds the string.
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Reads the child's output until it closes it or the deadline passes; false on timeout.
bool readAll(int fd, std::int64_t deadlineNs, std::string& output) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const std::int64_t left = deadlineNs - monotonicNs();
        if (left <= 0) {
            return false;
        }
        pollfd pending{fd, POLLIN, 0};
        // Rounds up to at least 1 ms: 300,000 ns left gives 0 + 1, where a plain 0 would make poll
        // return at once.
        const int ready = poll(&pending, 1, static_cast<int>(left / 1'000'000 + 1));
        // After a signal the time left is worked out afresh, so retries do not stretch the
        // deadline.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means that no process holds the write end open any more; a read error also ends the
        // loop here.
        if (got <= 0) {
            return true;
        }
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

std::map<std::string, std::string> parseLines(const std::string& output) {
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    std::string key;
    std::string value;
    // Splits at white space, so a value must be a single word; a repeated key keeps its last
    // value.
    while (lines >> key >> value) {
        values[key] = value;
    }
    return values;
}

} // namespace

double ChildRun::number(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? 0.0 : std::stod(it->second);
}

std::int64_t ChildRun::integer(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? 0 : std::stoll(it->second);
}

ChildRun runChild(const std::vector<std::string>& args, std::chrono::seconds timeout) {
    ChildRun run;
    const std::string executable = ownExecutable();
    // The pointers borrow from executable and args, which both outlive the spawn.
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps both ends out of the child; the copy made at standard output lacks the
    // flag and stays open.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        run.failure = std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);

    pid_t pid = 0;
    run.spawnedNs = monotonicNs();
    const int spawned =
        posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, readAll would never see the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawn returns its error number, so errno is not consulted.
        run.failure = std::strerror(spawned);
        return run;
    }

    std::string output;
    const std::int64_t deadline = run.spawnedNs + std::chrono::nanoseconds(timeout).count();
    const bool finished = readAll(pipeEnds[0], deadline, output);
    close(pipeEnds[0]);
    if (!finished) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.maxRssKiB = usage.ru_maxrss;
    run.values = parseLines(output);
    run.ok = finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!finished) {
        run.failure = "timed out";
    } else if (!run.ok) {
        run.failure =
            "exited with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return run;
}

} // namespace bench
