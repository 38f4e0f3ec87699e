#pragma once

#include "Clock.h"
#include "HintSwitch.h"

#include <optional>

namespace platform {

// The services the game asks of the event loop: time, one pass over pending events, the
// waits, whether the program is closing or active, and the hint switch.
class EventLoop {
public:
    explicit EventLoop(Clock& clock) : clock_(clock) {}

    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] std::uint32_t ticks() const { return clock_.ticks(); }

    // Handles every event that is waiting, without blocking.
    static void processPendingEvents();
    // Handles pending events, or blocks until the next one or the deadline.
    void waitForEvents(std::optional<std::int64_t> deadlineNs) { clock_.waitForEvents(deadlineNs); }

    // The program's own flag, set when the main window closes; waits check it.
    [[nodiscard]] bool isTerminating() const { return terminating_; }
    void setTerminating() { terminating_ = true; }

    // Whether one of the program's windows is the active window of the desktop.
    [[nodiscard]] bool isApplicationActive() const;
    // Tests pin the answer; nullopt asks the windowing system again.
    void setApplicationActiveOverride(std::optional<bool> active) { activeOverride_ = active; }

    [[nodiscard]] HintSwitch& hints() { return hints_; }

private:
    Clock& clock_;
    HintSwitch hints_;
    bool terminating_ = false;
    std::optional<bool> activeOverride_;
};

} // namespace platform
