#include "Motion.h"

#include "controls/Frames.h"
#include "model/GameState.h"
#include "platform/EventLoop.h"
#include "platform/ImageControl.h"
#include "platform/SilentAbort.h"

namespace crane {

int Motion::scaledWait(int ms) const {
    switch (speed_ ? speed_() : 0) {
    case -2:
        return 3 * ms;
    case -1:
        return 2 * ms;
    case 1:
        return ms / 2;
    default:
        return ms;
    }
}

void Motion::Pause(int ms) {
    const int wait = scaledWait(ms);
    const auto start = static_cast<std::int32_t>(loop_.ticks());
    // Measured finer than the ticks, so that the wait is never short.
    const std::int64_t end = loop_.clock().nanoseconds() + std::int64_t{wait} * 1000000;
    loop_.processPendingEvents();
    for (;;) {
        if (loop_.isTerminating()) {
            throw platform::SilentAbort();
        }
        const auto now = static_cast<std::int32_t>(loop_.ticks());
        // A counter that wrapped ends the wait rather than stretching it.
        const bool due = loop_.clock().nanoseconds() >= end || now < start;
        if (due && loop_.isApplicationActive()) {
            break;
        }
        // Sleep until the deadline, or, once it has passed while the pupil works in another
        // program, until something happens (such as the program becoming active again).
        loop_.waitForEvents(due ? std::nullopt : std::optional(end));
    }
    if (state_.AbortRequested) {
        throw platform::SilentAbort();
    }
}

bool Motion::closing() const {
    return loop_.isTerminating();
}

void Motion::PlayToFrame(platform::ImageControl& image, int code, int direction) {
    if (!image.isAnimated()) {
        return;
    }
    const int target = controls::FrameIndex(image, code);
    int step = 0;
    switch (direction) {
    case pdBackward:
        step = controls::frPrev;
        break;
    case pdForward:
        step = controls::frNext;
        break;
    case pdToward:
        step = target > image.currentFrame() ? controls::frNext : controls::frPrev;
        break;
    default:
        return;
    }
    while (image.currentFrame() != target) {
        controls::SetFrame(image, step);
        Pause(image.picture().delay(image.currentFrame()));
    }
}

void Motion::ShowFrameThenPlay(platform::ImageControl& image, int first, int code, int direction) {
    if (!image.isAnimated()) {
        return;
    }
    controls::SetFrame(image, first);
    Pause(image.picture().delay(image.currentFrame()));
    PlayToFrame(image, code, direction);
}

} // namespace crane
