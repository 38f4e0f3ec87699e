#pragma once

#include "ParamsContext.h"
#include "SpinEdit.h"

#include <QWidget>

class QSlider;

namespace settings {

// The small frameless panel inside the main window where the pupil sets the size of the
// next task and the animation speed. It stands just above "Параметри . . ." whenever it is
// shown, and raises that button whenever it is hidden.
class TfmParams : public QWidget {
    Q_OBJECT
public:
    TfmParams(QWidget* mainWindow, ParamsContext context);

    // Each reading gives a value within the field's current range.
    [[nodiscard]] int BrickCount() const;
    [[nodiscard]] int MaxWeight() const;
    // −2 (slow) to 1 (fast).
    [[nodiscard]] int speed() const;

    SpinEdit* seBrickCount;
    SpinEdit* seMaxWeight;
    QSlider* tbSpeed;

    [[nodiscard]] ParamsContext& context() { return context_; }

signals:
    // The size of the task changed while the current task was untouched: the next task is
    // wanted now.
    void newTaskWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Keeps the weight reachable with the brick count, and makes a new task at once while
    // the current one is untouched.
    void seParamChange();

    ParamsContext context_;
    // Set while seParamChange runs, so that the changes it makes itself are not handled.
    bool ParamChanging = false;
};

} // namespace settings
