#include "InputWait.h"

#include "EventLoop.h"
#include "SilentAbort.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace platform {

namespace {

bool isInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

InputWait::InputWait(EventLoop& loop) : loop_(loop) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputWait::~InputWait() = default;

bool InputWait::endsWait(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        return !static_cast<const QKeyEvent&>(event).modifiers().testFlag(Qt::AltModifier);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::RightButton;
    }
    default:
        return false;
    }
}

void InputWait::wait() {
    ++waiting_;
    const std::size_t heldBefore = held_.size();
    try {
        while (held_.size() == heldBefore) {
            loop_.waitForEvents(std::nullopt);
            if (loop_.isTerminating()) {
                throw SilentAbort();
            }
        }
    } catch (...) {
        --waiting_;
        held_.clear();
        throw;
    }
    --waiting_;
    deliverHeld();
}

bool InputWait::eventFilter(QObject* watched, QEvent* event) {
    const auto again = std::find(redelivered_.begin(), redelivered_.end(), event);
    if (again != redelivered_.end()) {
        redelivered_.erase(again);
        return false;
    }
    if (!isInput(*event)) {
        return false;
    }
    // Once the wait is ended, later input waits its turn behind the input that ended it.
    if ((waiting_ > 0 && endsWait(*event)) || !held_.empty()) {
        held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    return false;
}

void InputWait::deliverHeld() {
    // Delivered as ordinary input: an outer wait still pending does not take it again.
    auto held = std::move(held_);
    held_.clear();
    for (Held& input : held) {
        if (input.target) {
            redelivered_.push_back(input.event.get());
            QCoreApplication::postEvent(input.target, input.event.release());
        }
    }
}

} // namespace platform
