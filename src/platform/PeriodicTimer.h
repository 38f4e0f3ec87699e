#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {

class Clock;

// A periodic timer delivered by the event loop on the program's thread.
class PeriodicTimer {
public:
    PeriodicTimer(Clock& clock, int intervalMs, std::function<void()> onTick);
    Q_DISABLE_COPY_MOVE(PeriodicTimer)
    ~PeriodicTimer();

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] int interval() const { return intervalMs_; }

    // Called by the clock when the interval has passed.
    void fire();

    // Called whenever the timer is switched off, so that what it animated can come to rest.
    std::function<void()> onStopped;

private:
    Clock& clock_;
    int intervalMs_;
    std::function<void()> onTick_;
    bool enabled_ = false;
};

} // namespace platform
