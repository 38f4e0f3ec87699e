#pragma once

#include "ParamsContext.h"

#include <QWidget>

class QSpinBox;
class QSlider;

namespace settings {

// The small frameless panel inside the main window where the pupil sets the size of the
// next task and the animation speed.
class TfmParams : public QWidget {
    Q_OBJECT
public:
    TfmParams(QWidget* mainWindow, ParamsContext context);

    // Each reading gives a value within the field's current range.
    [[nodiscard]] int BrickCount() const;
    [[nodiscard]] int MaxWeight() const;
    // −2 (slow) to 1 (fast).
    [[nodiscard]] int Speed() const;

    QSpinBox* seBrickCount;
    QSpinBox* seMaxWeight;
    QSlider* tbSpeed;

    [[nodiscard]] ParamsContext& context() { return context_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ParamsContext context_;
};

} // namespace settings
