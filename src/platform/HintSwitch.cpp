/*
 * Filters the events of the whole application and, while the switch is off, swallows tooltip
 * events before their target sees them.
 */
#include "HintSwitch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>

namespace platform {

HintSwitch::HintSwitch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

HintSwitch::~HintSwitch() = default;

void HintSwitch::setOn(bool on) {
    on_ = on;
    // The filter only stops new hints, so one already on screen is closed here.
    if (!on) {
        QToolTip::hideText();
    }
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (!on_ && event->type() == QEvent::ToolTip) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
