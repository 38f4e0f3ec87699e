/*
 * Gives each notice to the one registered listener, if there is one, before Qt.
 */
#include "AccessibilityNotice.h"

#include <utility>

namespace platform {

namespace {

// Built on first use, so the start-up order of static objects does not matter.
std::function<void(QAccessibleEvent&)>& listener() {
    static std::function<void(QAccessibleEvent&)> instance;
    return instance;
}

} // namespace

void notifyAccessibility(QAccessibleEvent& event) {
    if (listener()) {
        listener()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void setAccessibilityListener(std::function<void(QAccessibleEvent&)> newListener) {
    listener() = std::move(newListener);
}

} // namespace platform
