/*
 * Each button's constructor calls AccessibleToolButton::install(), so creating several repeats the
 * call.
 */
#include "PointerToolButton.h"

#include "AccessibleToolButton.h"

namespace platform {

PointerToolButton::PointerToolButton(QWidget* parent) : QToolButton(parent) {
    AccessibleToolButton::install();
}

} // namespace platform
