/*
 * Waits while Qt's event loop goes on handling events; spinUntil() is built from short spin()
 * calls.
 */
#include "Spin.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace bench {

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero timeout.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        spin(5);
    }
    return true;
}

} // namespace bench
