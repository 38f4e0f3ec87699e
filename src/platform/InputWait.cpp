#include "InputWait.h"

#include "EventLoop.h"
#include "SilentAbort.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <array>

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

// The key each modifier is held with.
constexpr std::array<std::pair<Qt::KeyboardModifier, int>, 4> kModifierKeys{{
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
}};

bool isModifierKey(int key) {
    return std::any_of(kModifierKeys.begin(), kModifierKeys.end(),
                       [key](const auto& modifier) { return modifier.second == key; });
}

// Buttons are kept beside keys under negative codes.
int buttonCode(Qt::MouseButton button) {
    return -static_cast<int>(button);
}

void add(std::vector<int>& down, int code) {
    if (std::find(down.begin(), down.end(), code) == down.end()) {
        down.push_back(code);
    }
}

void remove(std::vector<int>& down, int code) {
    down.erase(std::remove(down.begin(), down.end(), code), down.end());
}

} // namespace

InputWait::InputWait(EventLoop& loop) : loop_(loop) {
    QCoreApplication::instance()->installEventFilter(this);
    letGoEnds_.setSingleShot(true);
    letGoEnds_.setInterval(0);
    connect(&letGoEnds_, &QTimer::timeout, this, [this] { letGo_ = false; });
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
        ender_ = nullptr;
        throw;
    }
    --waiting_;
    deliverHeld();
}

bool InputWait::eventFilter(QObject* watched, QEvent* event) {
    const auto again = std::find(redelivered_.begin(), redelivered_.end(), event);
    if (again != redelivered_.end()) {
        redelivered_.erase(again);
        const bool endedTheWait = event == ender_;
        if (endedTheWait) {
            ender_ = nullptr;
        }
        follow(*event, endedTheWait);
        return false;
    }
    // The key press that ended a wait, on its way again, is that key and nothing more: a
    // posted key press is offered to the shortcuts first, and its shortcut would fire
    // before the press is seen here.
    if (event->type() == QEvent::ShortcutOverride && isEnderOnItsWay(*event)) {
        event->accept();
        return true;
    }
    // A shortcut's key during a wait is taken from the shortcuts, so that it comes as a key
    // press like any other and ends the wait (or waits its turn behind the input that did).
    if (event->type() == QEvent::ShortcutOverride && isPending()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers());
        if (!held_.empty() || endsWait(press)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (!isInput(*event)) {
        return false;
    }
    // Once the wait is ended, later input waits its turn behind the input that ended it.
    if ((waiting_ > 0 && endsWait(*event)) || !held_.empty()) {
        auto clone = std::unique_ptr<QEvent>(event->clone());
        if (held_.empty()) {
            ender_ = clone.get();
        }
        held_.push_back({watched, std::move(clone)});
        return true;
    }
    follow(*event, false);
    return false;
}

bool InputWait::isEnderOnItsWay(const QEvent& shortcutOverride) const {
    if (ender_ == nullptr || ender_->type() != QEvent::KeyPress ||
        std::find(redelivered_.begin(), redelivered_.end(), ender_) == redelivered_.end()) {
        return false;
    }
    return static_cast<const QKeyEvent&>(shortcutOverride).key() ==
           static_cast<const QKeyEvent*>(ender_)->key();
}

void InputWait::follow(const QEvent& event, bool endedTheWait) {
    if (endedTheWait) {
        ending_.clear();
        letGo_ = false;
    } else {
        // The next press is new input, even before the event loop has moved on.
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::MouseButtonPress) {
            letGo_ = false;
        }
        if (ending_.empty()) {
            return;
        }
    }
    const auto& input = static_cast<const QInputEvent&>(event);
    const bool key = event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
    if (key) {
        const auto& keyEvent = static_cast<const QKeyEvent&>(event);
        if (keyEvent.isAutoRepeat()) {
            return;
        }
        if (event.type() == QEvent::KeyPress) {
            add(ending_, keyEvent.key());
        } else {
            remove(ending_, keyEvent.key());
        }
    }
    // Whether a modifier key's own press and release carry its modifier differs between
    // systems; other input tells which modifiers are held, also of a release the game did
    // not see.
    if (!key || !isModifierKey(static_cast<const QKeyEvent&>(event).key())) {
        for (const auto& [modifier, modifierKey] : kModifierKeys) {
            if (!input.modifiers().testFlag(modifier)) {
                remove(ending_, modifierKey);
            } else if (endedTheWait) {
                add(ending_, modifierKey);
            }
        }
    }
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        add(ending_, buttonCode(static_cast<const QMouseEvent&>(event).button()));
    } else if (event.type() == QEvent::MouseButtonRelease) {
        remove(ending_, buttonCode(static_cast<const QMouseEvent&>(event).button()));
    }
    if (ending_.empty()) {
        // The last release ends the input; what it does is still part of it.
        letGo_ = true;
        letGoEnds_.start();
    }
}

void InputWait::deliverHeld() {
    // Delivered as ordinary input: an outer wait still pending does not take it again.
    auto held = std::move(held_);
    held_.clear();
    for (Held& input : held) {
        if (!input.target && input.event.get() == ender_) {
            ender_ = nullptr;
        }
        if (input.target) {
            redelivered_.push_back(input.event.get());
            QCoreApplication::postEvent(input.target, input.event.release());
        }
    }
}

} // namespace platform
