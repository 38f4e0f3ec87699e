#include "RealClock.h"

#include "PeriodicTimer.h"

#include <QCoreApplication>
#include <thread>

namespace platform {

RealClock::RealClock() {
    elapsed_.start();
    // A precise single shot wakes the event loop at a deadline; coarse timers may fire early.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.setSingleShot(true);
}

RealClock::~RealClock() = default;

std::uint32_t RealClock::ticks() const {
    return static_cast<std::uint32_t>(elapsed_.elapsed());
}

std::int64_t RealClock::nanoseconds() const {
    return elapsed_.nsecsElapsed();
}

void RealClock::waitForEvents(std::optional<std::int64_t> deadlineNs) {
    if (deadlineNs) {
        const std::int64_t remaining = *deadlineNs - nanoseconds();
        if (remaining < 1000000) {
            // Qt wakes on whole milliseconds from now; the last fraction is slept exactly.
            if (remaining > 0) {
                std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        // Rounded down, so the wake-up comes before the deadline, never after it.
        wakeUp_.start(static_cast<int>(remaining / 1000000));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

void RealClock::startTimer(PeriodicTimer& timer) {
    auto qtimer = std::make_unique<QTimer>();
    qtimer->setInterval(timer.interval());
    QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { timer.fire(); });
    qtimer->start();
    timers_[&timer] = std::move(qtimer);
}

void RealClock::stopTimer(PeriodicTimer& timer) {
    timers_.erase(&timer);
}

} // namespace platform
