#pragma once

#include <QAccessible>
#include <functional>

namespace platform {

// Hands a notice (a control shown, renamed, an alert) to assistive technology. Qt passes it
// on only while a screen reader listens.
void notifyAccessibility(QAccessibleEvent& event);

// Also hands every notice to `listener` (an empty one stops): no screen reader runs under
// the tests, so they listen here.
void setAccessibilityListener(std::function<void(QAccessibleEvent&)> listener);

} // namespace platform
