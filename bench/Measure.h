#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

// The machine's monotonic clock, in nanoseconds: the same in every process, so a parent
// and its child can subtract each other's readings.
inline std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The CPU time this process has used so far, all of its threads together.
inline std::int64_t processCpuNs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::int64_t{used.tv_sec} * 1'000'000'000 + used.tv_nsec;
}

// The largest resident set this process has had so far, in KiB (VmHWM); 0 if unknown.
inline long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

} // namespace bench
