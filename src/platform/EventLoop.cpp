/*
 * Makes one pass over Qt's pending events and reports whether the program is active, where a
 * pinned answer outranks Qt's.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace platform {

void EventLoop::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool EventLoop::isApplicationActive() const {
    if (activeOverride_) {
        return *activeOverride_;
    }
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace platform
