/*
 * Presents a host's child widgets and its windowless controls to assistive technology as one
 * numbered list of children. Qt's widget interface answers for the widgets, and the controls
 * follow, numbered from the widget count up. The control list is built afresh from the stacking
 * order on each call, so an index holds only until that order, a role or the child widgets change.
 */
#include "AccessibleHost.h"

#include "AccessibleFactory.h"
#include "ControlHost.h"
#include "GraphicControl.h"

#include <algorithm>

namespace platform {

AccessibleHost::AccessibleHost(ControlHost* host)
    : QAccessibleWidget(host, host->isWindow() ? QAccessible::Window : QAccessible::Client) {}

void AccessibleHost::install() {
    installAccessibleFactory<ControlHost, AccessibleHost>();
}

ControlHost& AccessibleHost::host() const {
    return *static_cast<ControlHost*>(widget());
}

// Filters by role alone, so hidden and disabled controls keep their index.
std::vector<GraphicControl*> AccessibleHost::exposedControls() const {
    std::vector<GraphicControl*> exposed;
    for (GraphicControl* control : host().stackingOrder()) {
        if (control->accessibleRole() != QAccessible::NoRole) {
            exposed.push_back(control);
        }
    }
    return exposed;
}

int AccessibleHost::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(exposedControls().size());
}

QAccessibleInterface* AccessibleHost::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    const std::vector<GraphicControl*> exposed = exposedControls();
    // With 2 widgets and 3 exposed controls, index 4 gives control 2 and index 5 gives null.
    const auto at = static_cast<std::size_t>(index - widgets);
    return at < exposed.size() ? exposed[at]->accessibleInterface() : nullptr;
}

int AccessibleHost::indexOfChild(const QAccessibleInterface* child) const {
    // Controls' interfaces have no QObject, so a child with one is left to Qt's widget lookup.
    if (child != nullptr && child->object() != nullptr) {
        return QAccessibleWidget::indexOfChild(child);
    }
    const std::vector<GraphicControl*> exposed = exposedControls();
    const auto it = std::find_if(exposed.begin(), exposed.end(), [child](GraphicControl* c) {
        return c->accessibleInterface() == child;
    });
    return it == exposed.end()
               ? -1
               : QAccessibleWidget::childCount() + static_cast<int>(it - exposed.begin());
}

QAccessibleInterface* AccessibleHost::focusChild() const {
    // The host remembers its focused control after losing the keyboard focus, hence the second
    // test.
    if (GraphicControl* control = host().focusedControl();
        control != nullptr && host().hasFocus()) {
        return control->accessibleInterface();
    }
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* AccessibleHost::childAt(int x, int y) const {
    const QPoint local = host().mapFromGlobal(QPoint(x, y));
    if (GraphicControl* control = host().controlAt(local);
        control != nullptr && control->accessibleRole() != QAccessible::NoRole &&
        host().childAt(local) == nullptr) {
        return control->accessibleInterface();
    }
    return QAccessibleWidget::childAt(x, y);
}

} // namespace platform
