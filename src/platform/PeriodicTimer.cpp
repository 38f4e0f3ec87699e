/*
 * Switches a periodic callback on and off by registering it with a clock, which calls fire() at
 * each interval.
 */
#include "PeriodicTimer.h"

#include "Clock.h"
#include "SilentAbort.h"

namespace platform {

PeriodicTimer::PeriodicTimer(Clock& clock, int intervalMs, std::function<void()> onTick)
    : clock_(clock), intervalMs_(intervalMs), onTick_(std::move(onTick)) {}

PeriodicTimer::~PeriodicTimer() {
    // Cleared first, so that destruction does not call back into an owner that may be half
    // destroyed.
    onStopped = nullptr;
    setEnabled(false);
}

void PeriodicTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        clock_.startTimer(*this);
    } else {
        clock_.stopTimer(*this);
        if (onStopped) {
            onStopped();
        }
    }
}

void PeriodicTimer::fire() {
    // A tick arriving after switching off is dropped.
    if (enabled_ && onTick_) {
        runGuarded(onTick_);
    }
}

} // namespace platform
