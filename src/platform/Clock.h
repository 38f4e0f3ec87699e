#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>

namespace platform {

class PeriodicTimer;

// The one seam through which the program reads time, waits for it and runs periodic
// timers. The game runs on RealClock; tests install a ManualClock, so animations still
// pass through the event loop step by step but take no real time.
class Clock {
public:
    Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)
    virtual ~Clock() = default;

    // A millisecond tick counter that wraps around like a 32-bit system counter.
    [[nodiscard]] virtual std::uint32_t ticks() const = 0;
    // The same time, finer: nanoseconds since the clock was made. Waits that must never end
    // early measure with it, since whole ticks may lose up to a millisecond at the start.
    [[nodiscard]] virtual std::int64_t nanoseconds() const = 0;

    // Handles pending events; when there are none, blocks until the next event arrives or
    // the deadline (in nanoseconds()) has come. Never spins.
    virtual void waitForEvents(std::optional<std::int64_t> deadlineNs) = 0;

    virtual void startTimer(PeriodicTimer& timer) = 0;
    virtual void stopTimer(PeriodicTimer& timer) = 0;
};

} // namespace platform
