#pragma once

#include "Subject.h"

#include <QWidget>

namespace bench {

// The yardsticks: an empty top-level QWidget of the game window's size; the floor for a Qt
// program that shows text, the same window with a Ukrainian label and a push button, so that
// fonts, text shaping and a styled button are loaded and drawn as in any such program, and
// nothing more; and the floor for the waves, the same window repainting an area of the
// waves' size and place ten times a second, every pixel of it changed each time, as any
// program that animates that much does.
class BareWindow final : public Subject {
public:
    enum class Kind { Bare, Text, Waves };
    explicit BareWindow(Kind kind = Kind::Bare);

    [[nodiscard]] QWidget& window() override { return window_; }
    [[nodiscard]] bool ready() const override { return window_.isVisible(); }
    // A precise single-shot timer ending a local event loop: what plain Qt offers.
    void pause(int ms) override;

private:
    QWidget window_;
};

} // namespace bench
