#include "GraphicControl.h"

#include "AccessibilityNotice.h"
#include "AccessibleControl.h"
#include "ControlHost.h"

namespace platform {

GraphicControl::GraphicControl(ControlHost& host) : host_(host), font_(host.font()) {
    host_.addControl(this);
}

GraphicControl::~GraphicControl() {
    if (accessibleId_ != 0) {
        QAccessible::deleteAccessibleInterface(accessibleId_);
    }
    host_.removeControl(this);
}

void GraphicControl::setGeometry(const QRect& geometry) {
    if (geometry == geometry_) {
        return;
    }
    if (visible_) {
        host_.update(geometry_);
    }
    geometry_ = geometry;
    update();
}

void GraphicControl::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    host_.update(geometry_);
    host_.controlChanged(this);
    notifyAccessibility(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void GraphicControl::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // A press held while the control is switched off is spent: its release clicks nothing,
    // even if the control is back on by then (a run's stop button that turns into Execute).
    if (!enabled) {
        leftPressed_ = false;
    }
    update();
    host_.controlChanged(this);
    notifyAccessibility(QAccessible::StateChanged);
}

void GraphicControl::setTabStop(bool tabStop) {
    tabStop_ = tabStop;
    host_.controlChanged(this);
}

bool GraphicControl::canTakeFocus() const {
    return tabStop_ && visible_ && enabled_ && host_.isVisible();
}

bool GraphicControl::hasFocus() const {
    return host_.hasFocus() && host_.focusedControl() == this;
}

void GraphicControl::setFont(const QFont& font) {
    font_ = font;
    update();
}

QString GraphicControl::accessibleName() const {
    return accessibleName_.isEmpty() ? ownText() : accessibleName_;
}

void GraphicControl::setAccessibleName(const QString& name) {
    accessibleName_ = name;
    notifyAccessibility(QAccessible::NameChanged);
}

QString GraphicControl::accessibleDescription() const {
    return accessibleDescription_.isEmpty() ? hint_ : accessibleDescription_;
}

void GraphicControl::setAccessibleDescription(const QString& description) {
    accessibleDescription_ = description;
    notifyAccessibility(QAccessible::DescriptionChanged);
}

void GraphicControl::notifyAccessibility(QAccessible::Event event) {
    if (accessibleRole_ == QAccessible::NoRole) {
        return;
    }
    if (event == QAccessible::StateChanged) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent change(accessibleInterface(), changed);
        platform::notifyAccessibility(change);
        return;
    }
    QAccessibleEvent notice(accessibleInterface(), event);
    platform::notifyAccessibility(notice);
    // A screen reader reads out a new name only from the name itself, which Qt's bridge does
    // not send along: the focused control's new name is announced instead.
    if (event == QAccessible::NameChanged && hasFocus()) {
        host_.announce(accessibleName());
    }
    // Screen readers read a notification out as it shows; one that takes new words while it
    // is shown is shown anew, so that they are read out too.
    if (event == QAccessible::NameChanged && accessibleRole_ == QAccessible::Notification &&
        visible_) {
        QAccessibleEvent shown(accessibleInterface(), QAccessible::ObjectShow);
        platform::notifyAccessibility(shown);
    }
}

QAccessibleInterface* GraphicControl::accessibleInterface() {
    if (accessibleId_ == 0) {
        // Qt's registry owns the interface and deletes it when the id is removed.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        accessibleId_ = QAccessible::registerAccessibleInterface(new AccessibleControl(*this));
    }
    return QAccessible::accessibleInterface(accessibleId_);
}

bool GraphicControl::acceptsPoint(QPoint local) const {
    return localRect().contains(local) && (!hitTest_ || hitTest_(local));
}

void GraphicControl::bringToFront() {
    host_.bringToFront(this);
}

void GraphicControl::update() const {
    if (visible_) {
        host_.update(geometry_);
    }
}

void GraphicControl::update(const QRegion& part) const {
    if (visible_ && !part.isEmpty()) {
        host_.update(part.intersected(localRect()).translated(geometry_.topLeft()));
    }
}

void GraphicControl::mousePress(Qt::MouseButton button, QPoint /*local*/) {
    leftPressed_ = button == Qt::LeftButton;
    if (onMouseDown) {
        onMouseDown(button);
    }
}

void GraphicControl::mouseMove(QPoint /*local*/) {}

void GraphicControl::mouseRelease(Qt::MouseButton button, QPoint local) {
    const bool wasPressed = leftPressed_ && button == Qt::LeftButton;
    leftPressed_ = false;
    if (wasPressed && isEnabled() && acceptsPoint(local)) {
        click();
    }
}

void GraphicControl::click() {
    if (onClick) {
        onClick();
    }
}

} // namespace platform
