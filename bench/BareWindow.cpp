#include "BareWindow.h"

#include "Spin.h"

namespace bench {

BareWindow::BareWindow() {
    window_.setWindowTitle(QStringLiteral("bare"));
    window_.setFixedSize(803, 607);
}

void BareWindow::pause(int ms) {
    spin(ms);
}

} // namespace bench
