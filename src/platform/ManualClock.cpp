#include "ManualClock.h"

#include "PeriodicTimer.h"
#include "SilentAbort.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {

namespace {
// Ticks compare as signed distances, so that the order survives the 32-bit wrap.
bool notLater(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) <= 0;
}
} // namespace

void ManualClock::waitForEvents(std::optional<std::int64_t> deadlineNs) {
    ++waits_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::optional<std::uint32_t> deadline;
    if (deadlineNs) {
        const std::int64_t ahead =
            std::max<std::int64_t>(0, (*deadlineNs + 999999) / 1000000 - total_);
        deadline = now_ + static_cast<std::uint32_t>(ahead);
    }
    // Time runs on to whatever comes first, the next timer or action or the deadline, as a
    // real wait would wake for it; with nothing due it moves on a little.
    const std::uint32_t horizon = deadline.value_or(now_ + 1000000U);
    const int next = nextDue(horizon);
    if (next >= 0) {
        advanceTo(due_[static_cast<std::size_t>(next)].at);
    } else if (deadline) {
        advanceTo(*deadline);
    } else {
        advanceTo(now_ + 10);
    }
}

void ManualClock::startTimer(PeriodicTimer& timer) {
    due_.push_back({&timer, {}, now_ + static_cast<std::uint32_t>(timer.interval())});
}

void ManualClock::stopTimer(PeriodicTimer& timer) {
    std::erase_if(due_, [&timer](const Due& d) { return d.timer == &timer; });
}

void ManualClock::setTicks(std::uint32_t ticks) {
    for (Due& entry : due_) {
        entry.at += ticks - now_;
    }
    now_ = ticks;
}

void ManualClock::advance(std::uint32_t ms) {
    advanceTo(now_ + ms);
}

void ManualClock::schedule(std::uint32_t delayMs, std::function<void()> action) {
    due_.push_back({nullptr, std::move(action), now_ + delayMs});
}

int ManualClock::nextDue(std::uint32_t target) const {
    int best = -1;
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (notLater(due_[i].at, target) &&
            (best < 0 || !notLater(due_[static_cast<std::size_t>(best)].at, due_[i].at))) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ManualClock::advanceTo(std::uint32_t target) {
    for (int i = nextDue(target); i >= 0; i = nextDue(target)) {
        auto& entry = due_[static_cast<std::size_t>(i)];
        total_ += static_cast<std::uint32_t>(entry.at - now_);
        now_ = entry.at;
        if (entry.timer != nullptr) {
            PeriodicTimer* timer = entry.timer;
            entry.at += static_cast<std::uint32_t>(timer->interval());
            timer->fire();
        } else {
            auto action = std::move(entry.action);
            due_.erase(due_.begin() + i);
            runGuarded(action);
        }
    }
    // A wait nested in a timer or an action may already have moved time further on.
    if (notLater(now_, target)) {
        total_ += static_cast<std::uint32_t>(target - now_);
        now_ = target;
    }
}

} // namespace platform
