/*
 * Builds a fixed-size window with two child widgets, and pauses by running a plain event loop.
 */
#include "TextWindow.h"

#include "Spin.h"

#include <QLabel>
#include <QPushButton>

namespace bench {

TextWindow::TextWindow() {
    window_.setWindowTitle(QStringLiteral("text"));
    window_.setFixedSize(803, 607);
    // The window is the parent of the label and the button and deletes them, so no pointer is
    // kept.
    auto* label = new QLabel(QStringLiteral("Вантажимо ящики на корабель"), &window_);
    label->setGeometry(20, 20, 400, 30);
    auto* button = new QPushButton(QStringLiteral("Почати з початку"), &window_);
    button->setGeometry(15, 560, 122, 29);
}

void TextWindow::pause(int ms) {
    spin(ms);
}

} // namespace bench
