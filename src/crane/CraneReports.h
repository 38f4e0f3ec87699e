#pragma once

#include <QString>

namespace crane {

// What the crane tells the rest of the game, which answers with the balloon and the control
// panel. Plain virtual calls, not Qt signals: a message may wait for the pupil in a nested
// event loop and end with the silent abort, and no exception may cross a Qt frame.
class CraneReports {
public:
    CraneReports() = default;
    Q_DISABLE_COPY_MOVE(CraneReports)
    virtual ~CraneReports() = default;

    // A command was refused: shows why and waits for the pupil.
    virtual void commandRefused(const QString& message) = 0;
    // A voyage has ended: tells how, without waiting.
    virtual void voyageEnded(const QString& message) = 0;
    // The running program faulted, or the ship set off: the buttons follow.
    virtual void controlsChanged() = 0;
    // A command was carried out: the scene is no longer as the task laid it out.
    virtual void sceneTouched() = 0;
};

} // namespace crane
