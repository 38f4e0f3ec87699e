#pragma once

#include "ParamsContext.h"
#include "SpinEdit.h"

#include <QWidget>

class QSlider;

namespace settings {

// The small frameless panel inside the main window where the pupil sets the size of the
// next task and the animation speed. It stands just above "Параметри . . ." whenever it is
// shown, and raises that button whenever it is hidden.
//
// Its fields are made when it is first shown or a field is first asked for: until then it
// keeps the three values itself, under the same rules as the fields, so that a game whose
// panel stays closed never pays for them.
class TfmParams : public QWidget {
    Q_OBJECT
public:
    TfmParams(QWidget* mainWindow, ParamsContext context);

    // Each reading gives a value within the field's current range.
    [[nodiscard]] int BrickCount() const;
    [[nodiscard]] int MaxWeight() const;
    // −2 (slow) to 1 (fast).
    [[nodiscard]] int speed() const;

    // As if typed into the field: brought into its range, and a change handled as the
    // pupil's would be.
    void setBrickCount(int count);
    void setMaxWeight(int weight);
    void setSpeed(int speed);

    // The fields, made on first asking.
    SpinEdit* seBrickCount();
    SpinEdit* seMaxWeight();
    QSlider* tbSpeed();

    void setVisible(bool visible) override;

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

    // Makes the panel's boxes, fields and look from the values kept so far.
    void build();

    ParamsContext context_;
    // Set while seParamChange runs, so that the changes it makes itself are not handled.
    bool ParamChanging = false;

    // The values while the fields are not made yet; the fields hold them afterwards.
    int brickCount_;
    int maxWeight_;
    // The least weight the weight field takes, which follows the brick count.
    int weightFloor_;
    int speed_ = 1;

    SpinEdit* seBrickCount_ = nullptr;
    SpinEdit* seMaxWeight_ = nullptr;
    QSlider* tbSpeed_ = nullptr;
};

} // namespace settings
