/*
 * Adds to Qt's widget interface what a pointer tool button needs: a name taken from its text, its
 * pressed and checked states, and a press action. The press goes through the event queue as a left
 * click at the button's centre, so it takes the same path as a mouse click.
 */
#include "AccessibleToolButton.h"

#include "AccessibleFactory.h"
#include "PointerToolButton.h"
#include "PostedClick.h"

namespace platform {

AccessibleToolButton::AccessibleToolButton(PointerToolButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void AccessibleToolButton::install() {
    installAccessibleFactory<PointerToolButton, AccessibleToolButton>();
}

PointerToolButton& AccessibleToolButton::button() const {
    return *static_cast<PointerToolButton*>(widget());
}

QString AccessibleToolButton::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    // An accessible name that was set wins; the button's text only fills in for an empty one.
    if (t == QAccessible::Name && text.isEmpty()) {
        text = button().text();
    }
    return text;
}

QAccessible::State AccessibleToolButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button().isDown();
    if (button().isCheckable()) {
        state.checkable = true;
        state.checked = button().isChecked();
    }
    return state;
}

QStringList AccessibleToolButton::actionNames() const {
    QStringList names;
    if (button().isEnabled()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void AccessibleToolButton::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Tested again because the button may have been disabled or hidden since its action names were
    // read.
    if (button().isEnabled() && button().isVisible()) {
        postLeftClick(button(), button().rect().center());
    }
}

} // namespace platform
