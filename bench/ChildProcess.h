#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

// One run of this benchmark's own executable as a child process, with what it printed and
// what the kernel accounted to it.
struct ChildRun {
    bool ok = false;
    std::string failure;
    // Read just before the child was spawned (see Measure.h).
    std::int64_t spawnedNs = 0;
    // Its "key value" lines.
    std::map<std::string, std::string> values;
    // The child's peak resident set, as wait4 reports it for that child alone.
    long maxRssKiB = 0;

    [[nodiscard]] double number(const std::string& key) const;
    [[nodiscard]] std::int64_t integer(const std::string& key) const;
};

// Runs this executable with `args`, killing it if it has not finished within `timeout`.
ChildRun runChild(const std::vector<std::string>& args, std::chrono::seconds timeout);

} // namespace bench
