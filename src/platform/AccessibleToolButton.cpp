#include "AccessibleToolButton.h"

#include "PointerToolButton.h"
#include "PostedClick.h"

namespace platform {

namespace {

QAccessibleInterface* toolButtonFactory(const QString& /*className*/, QObject* object) {
    if (auto* button = qobject_cast<PointerToolButton*>(object)) {
        return new AccessibleToolButton(button);
    }
    return nullptr;
}

} // namespace

AccessibleToolButton::AccessibleToolButton(PointerToolButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void AccessibleToolButton::install() {
    static const bool installed = [] {
        QAccessible::installFactory(toolButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

PointerToolButton& AccessibleToolButton::button() const {
    return *static_cast<PointerToolButton*>(widget());
}

QString AccessibleToolButton::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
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
    if (button().isEnabled() && button().isVisible()) {
        postLeftClick(button(), button().rect().center());
    }
}

} // namespace platform
