/*
 * Turns mouse input into a button's look and, within a group, its down state. A press starts a
 * drag, moves update the look while it lasts, and the release settles it. down_ is the lasting
 * choice and state_ what is shown, so a disabled button can be down without looking held. Partners
 * are found through the host's stacking order by an equal group index.
 */
#include "SpeedButtonBase.h"

#include "ControlHost.h"

namespace platform {

SpeedButtonBase::SpeedButtonBase(ControlHost& host) : GraphicControl(host) {
    setAccessibleRole(QAccessible::Button);
    setTabStop(true);
}

void SpeedButtonBase::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
    notifyAccessibility(QAccessible::NameChanged);
}

void SpeedButtonBase::setState(State state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    update();
}

void SpeedButtonBase::setDown(bool down) {
    // Without a group a button can't stay down, so a request to press it counts as a release.
    if (groupIndex_ == 0) {
        down = false;
    }
    // A down button refuses to come up by itself unless allowAllUp_ is set; releaseGroupPartners()
    // gets past this by writing down_ directly.
    if (down == down_ || (down_ && !allowAllUp_ && !down)) {
        return;
    }
    down_ = down;
    if (isEnabled()) {
        setState(down ? State::Held : State::Up);
    }
    if (down) {
        releaseGroupPartners();
    }
}

void SpeedButtonBase::releaseGroupPartners() {
    for (GraphicControl* control : host().stackingOrder()) {
        auto* partner = dynamic_cast<SpeedButtonBase*>(control);
        if (partner != nullptr && partner != this && partner->groupIndex_ == groupIndex_ &&
            partner->down_) {
            partner->down_ = false;
            if (partner->isEnabled()) {
                partner->setState(State::Up);
            }
        }
    }
}

void SpeedButtonBase::setEnabled(bool enabled) {
    if (enabled == isEnabled()) {
        return;
    }
    GraphicControl::setEnabled(enabled);
    if (!enabled) {
        // Ends a drag in progress, so that its later moves and release leave the disabled look
        // alone.
        dragging_ = false;
        setState(State::Disabled);
    } else {
        setState(down_ && groupIndex_ != 0 ? State::Held : State::Up);
    }
    update();
}

void SpeedButtonBase::addAccessibleState(QAccessible::State& state) const {
    state.pressed = state_ == State::Pressed;
    if (groupIndex_ != 0) {
        state.checkable = true;
        state.checked = down_;
    }
}

void SpeedButtonBase::mousePress(Qt::MouseButton button, QPoint local) {
    if (button == Qt::LeftButton && isEnabled()) {
        if (!down_) {
            setState(State::Pressed);
        }
        // Set for a held button too, whose look stays the same, so that its release can still
        // toggle it.
        dragging_ = true;
    }
    GraphicControl::mousePress(button, local);
}

void SpeedButtonBase::mouseMove(QPoint local) {
    if (!dragging_) {
        return;
    }
    State next = down_ ? State::Held : State::Up;
    // Leaving the button while dragging shows it up again, and coming back shows it pressed.
    if (acceptsPoint(local) && !down_) {
        next = State::Pressed;
    }
    setState(next);
}

void SpeedButtonBase::mouseRelease(Qt::MouseButton button, QPoint local) {
    if (dragging_ && button == Qt::LeftButton) {
        dragging_ = false;
        const bool inside = acceptsPoint(local);
        if (groupIndex_ == 0) {
            setState(State::Up);
        } else if (inside) {
            // With allowAllUp_ off, clicking a button that is already down changes nothing, as
            // setDown() refuses.
            setDown(!down_);
            if (!down_) {
                setState(State::Up);
            }
        } else {
            setState(down_ ? State::Held : State::Up);
        }
    }
    GraphicControl::mouseRelease(button, local);
}

} // namespace platform
