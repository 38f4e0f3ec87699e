/*
 * Answers assistive technology on behalf of a control inside a host widget, reading the control's
 * present state at each query instead of keeping a copy. The host supplies what belongs to a
 * widget: the window, the accessible parent, the mapping to the screen and the delivery of clicks.
 * Only buttons offer actions.
 */
#include "AccessibleControl.h"

#include "ControlHost.h"
#include "GraphicControl.h"

#include <QWidget>
#include <QWindow>

namespace platform {

QWindow* AccessibleControl::window() const {
    return control_.host().window()->windowHandle();
}

QAccessibleInterface* AccessibleControl::parent() const {
    return QAccessible::queryAccessibleInterface(&control_.host());
}

QString AccessibleControl::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return control_.accessibleName();
    case QAccessible::Description:
    case QAccessible::Help:
        return control_.accessibleDescription();
    default:
        return {};
    }
}

QRect AccessibleControl::rect() const {
    const QRect geometry = control_.geometry();
    // Only the corner is mapped from the host's coordinates to the screen; the size carries over.
    return {control_.host().mapToGlobal(geometry.topLeft()), geometry.size()};
}

QAccessible::Role AccessibleControl::role() const {
    return control_.accessibleRole();
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State state;
    // A hidden host makes the control invisible even when its own flag says visible.
    state.invisible = !control_.isVisible() || !control_.host().isVisible();
    state.disabled = !control_.isEnabled();
    state.focusable = control_.isTabStop();
    state.focused = control_.hasFocus();
    control_.addAccessibleState(state);
    return state;
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        // The cast selects the action base, whose address may differ from that of the whole
        // object.
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList AccessibleControl::actionNames() const {
    if (control_.accessibleRole() != QAccessible::Button) {
        return {};
    }
    // A button that stays down is also toggled, as Qt names it for its own such buttons.
    QAccessible::State own;
    control_.addAccessibleState(own);
    if (own.checkable) {
        return {pressAction(), toggleAction()};
    }
    return {pressAction()};
}

void AccessibleControl::doAction(const QString& actionName) {
    // A name not offered at this moment is ignored, as is a hidden or disabled button. Press and
    // toggle both end in the same click.
    if (actionNames().contains(actionName) && control_.accessibleRole() == QAccessible::Button &&
        control_.isVisible() && control_.isEnabled()) {
        control_.host().postClick(control_);
    }
}

} // namespace platform
