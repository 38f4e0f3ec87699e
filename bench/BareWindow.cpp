/*
 * Fills one fixed-size widget according to the chosen kind and leaves showing it to the caller;
 * the repaints of the animated kind come from a timer, so they happen only while an event loop
 * runs.
 */
#include "BareWindow.h"

#include "Spin.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace bench {

namespace {

// An area that turns from one colour to the other at every tick of a timer.
class Ripple final : public QWidget {
public:
    explicit Ripple(QWidget* parent) : QWidget(parent) {
        // Promises Qt that paintEvent covers the whole area, so Qt skips clearing it first; a
        // paint that left pixels out would leave them undefined.
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&timer_, &QTimer::timeout, this, [this] {
            light_ = !light_;
            update();
        });
        timer_.start(100);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), light_ ? QColor(120, 170, 220) : QColor(40, 90, 150));
    }

private:
    QTimer timer_;
    bool light_ = false;
};

} // namespace

BareWindow::BareWindow(Kind kind) {
    window_.setWindowTitle(kind == Kind::Text    ? QStringLiteral("text")
                           : kind == Kind::Waves ? QStringLiteral("waves")
                                                 : QStringLiteral("bare"));
    window_.setFixedSize(803, 607);
    // The child widgets are given window_ as parent, which deletes them, so no pointer to them is
    // kept.
    if (kind == Kind::Waves) {
        (new Ripple(&window_))->setGeometry(202, 461, 401, 61);
    }
    if (kind == Kind::Text) {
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
