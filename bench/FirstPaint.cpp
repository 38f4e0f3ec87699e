/*
 * Watches a window through an event filter and records the time once, after its first paint event.
 */
#include "FirstPaint.h"

#include "Measure.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {

FirstPaint::FirstPaint(QWidget& window, std::function<void()> onPainted)
    : window_(window), onPainted_(std::move(onPainted)) {
    window_.installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && watched == &window_ && event->type() == QEvent::Paint) {
        seen_ = true;
        window_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            paintedNs_ = monotonicNs();
            if (onPainted_) {
                onPainted_();
            }
        });
    }
    // The event must still reach the window: returning true would swallow the very paint being
    // timed.
    return false;
}

} // namespace bench
