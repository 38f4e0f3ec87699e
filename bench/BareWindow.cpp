#include "BareWindow.h"

#include "Spin.h"

#include <QLabel>
#include <QPushButton>

namespace bench {

BareWindow::BareWindow(bool withText) {
    window_.setWindowTitle(withText ? QStringLiteral("text") : QStringLiteral("bare"));
    window_.setFixedSize(803, 607);
    if (withText) {
        auto* label = new QLabel(QStringLiteral("Вантажимо ящики на корабель"), &window_);
        label->setGeometry(20, 20, 400, 30);
        auto* button = new QPushButton(QStringLiteral("Почати з початку"), &window_);
        button->setGeometry(15, 560, 122, 29);
    }
}

void BareWindow::pause(int ms) {
    spin(ms);
}

} // namespace bench
