#pragma once

#include "Subject.h"

#include <QWidget>

namespace bench {

// The floor for a Qt program that shows text: a window of the game's size with a Ukrainian
// label and a push button, so that fonts, text shaping and a styled button are loaded and
// drawn as in any such program, and nothing more.
class TextWindow final : public Subject {
public:
    TextWindow();

    [[nodiscard]] QWidget& window() override { return window_; }
    [[nodiscard]] bool ready() const override { return window_.isVisible(); }
    void pause(int ms) override;

private:
    QWidget window_;
};

} // namespace bench
