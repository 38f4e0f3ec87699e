/*
 * Reads time from one elapsed timer started at construction, and drives each started PeriodicTimer
 * with a QTimer of its own.
 */
#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <map>
#include <memory>

namespace platform {

// Wall-clock time and Qt timers.
class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    Q_DISABLE_COPY_MOVE(RealClock)

    [[nodiscard]] std::uint32_t ticks() const override;
    [[nodiscard]] std::int64_t nanoseconds() const override;
    void waitForEvents(std::optional<std::int64_t> deadlineNs) override;
    void startTimer(PeriodicTimer& timer) override;
    void stopTimer(PeriodicTimer& timer) override;

private:
    QElapsedTimer elapsed_;
    // Keyed by address: erasing an entry destroys its QTimer, which must happen before the
    // PeriodicTimer goes.
    std::map<PeriodicTimer*, std::unique_ptr<QTimer>> timers_;
    QTimer wakeUp_;
};

} // namespace platform
