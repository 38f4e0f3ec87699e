#pragma once

#include "Clock.h"

#include <QtGlobal>
#include <functional>
#include <vector>

namespace platform {

// A clock that moves only when the program waits or a test advances it: every wait
// handles the pending events and then jumps to the next timer or scheduled action, or to
// its deadline if that comes first. Tests use it so that animations take no real time.
class ManualClock final : public Clock {
public:
    ManualClock() = default;
    ~ManualClock() override = default;
    Q_DISABLE_COPY_MOVE(ManualClock)

    [[nodiscard]] std::uint32_t ticks() const override { return now_; }
    [[nodiscard]] std::int64_t nanoseconds() const override { return total_ * 1000000; }
    void waitForEvents(std::optional<std::int64_t> deadlineNs) override;
    void startTimer(PeriodicTimer& timer) override;
    void stopTimer(PeriodicTimer& timer) override;

    // Moves time forward by ms, firing due timers and scheduled actions in time order.
    void advance(std::uint32_t ms);
    // Runs `action` once, through the event loop's guard, when time reaches now + delayMs.
    void schedule(std::uint32_t delayMs, std::function<void()> action);
    // Sets the counter, e.g. close to the 32-bit wrap; whatever is due keeps its distance.
    void setTicks(std::uint32_t ticks);

    // How many waits the program has made, and how much time they asked for.
    [[nodiscard]] int waitCount() const { return waits_; }

private:
    struct Due {
        PeriodicTimer* timer = nullptr; // or a scheduled action
        std::function<void()> action;
        std::uint32_t at = 0;
    };
    void advanceTo(std::uint32_t target);
    // Index of the entry due first at or before target, or -1.
    [[nodiscard]] int nextDue(std::uint32_t target) const;

    std::uint32_t now_ = 0;
    std::int64_t total_ = 0; // milliseconds moved on since the clock was made
    std::vector<Due> due_;
    int waits_ = 0;
};

} // namespace platform
