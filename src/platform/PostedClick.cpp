/*
 * Builds a left click from two queued mouse events; the event queue owns and deletes them.
 */
#include "PostedClick.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

namespace {

void postButton(QWidget& receiver, QEvent::Type type, QPoint pos) {
    // Qt reports the buttons as they are after the event, so a release no longer includes the left
    // one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(&receiver, new QMouseEvent(type, pos, receiver.mapToGlobal(pos),
                                                           Qt::LeftButton, held, Qt::NoModifier));
}

} // namespace

void postLeftClick(QWidget& receiver, QPoint pos) {
    postButton(receiver, QEvent::MouseButtonPress, pos);
    postButton(receiver, QEvent::MouseButtonRelease, pos);
}

} // namespace platform
