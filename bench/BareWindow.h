#pragma once

#include "Subject.h"

#include <QWidget>

namespace bench {

// The yardstick: an empty top-level QWidget of the game window's size.
class BareWindow final : public Subject {
public:
    BareWindow();

    [[nodiscard]] QWidget& window() override { return window_; }
    [[nodiscard]] bool ready() const override { return window_.isVisible(); }
    // A precise single-shot timer ending a local event loop: what plain Qt offers.
    void pause(int ms) override;

private:
    QWidget window_;
};

} // namespace bench
