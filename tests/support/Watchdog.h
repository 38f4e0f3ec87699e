#pragma once

#include "platform/PeriodicTimer.h"

#include <cstdint>

namespace app {
class Program;
}
namespace platform {
class ManualClock;
}

// Fails the test at once, saying what the game shows, when the game stays in one message's
// wait far longer in test time than any test asks for. The test clock jumps from timer to
// timer, so a message nobody answers would otherwise spin until ctest's timeout.
class Watchdog {
public:
    // Ten minutes of test time: a test answers its messages within seconds.
    static constexpr std::int64_t kMessageDeadlineMs = 10 * 60 * 1000;

    Watchdog(platform::ManualClock& clock, const app::Program& program);

private:
    void look();

    platform::ManualClock& clock_;
    const app::Program& program_;
    platform::PeriodicTimer timer_;
    std::int64_t waitingSince_ = -1;
};
