#pragma once

#include <QPoint>

class QWidget;

namespace platform {

// Queues a left button's press and then its release at a point of the widget, so that they
// take the same way as the pupil's own click: through a waiting message, which the press
// closes, and through the checks of the handlers. A screen reader's press is made of these.
void postLeftClick(QWidget& receiver, QPoint pos);

} // namespace platform
