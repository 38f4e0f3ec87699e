#pragma once

#include "Subject.h"

#include <QWidget>

namespace bench {

// The yardsticks: an empty top-level QWidget of the game window's size and, with `withText`,
// the floor for a Qt program that shows text: the same window with a Ukrainian label and a
// push button, so that fonts, text shaping and a styled button are loaded and drawn as in any
// such program, and nothing more.
class BareWindow final : public Subject {
public:
    explicit BareWindow(bool withText = false);

    [[nodiscard]] QWidget& window() override { return window_; }
    [[nodiscard]] bool ready() const override { return window_.isVisible(); }
    // A precise single-shot timer ending a local event loop: what plain Qt offers.
    void pause(int ms) override;

private:
    QWidget window_;
};

} // namespace bench
