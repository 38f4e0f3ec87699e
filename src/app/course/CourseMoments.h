#pragma once

#include <QtGlobal>

namespace app {

// The moments of the course of the game, told as they happen to whatever follows them: the
// game's sounds. Each call returns at once; nothing may wait in it.
class CourseMoments {
public:
    CourseMoments() = default;
    Q_DISABLE_COPY_MOVE(CourseMoments)
    virtual ~CourseMoments() = default;

    // A restart or a new task was asked for: the task under way is left, now, even while
    // its action still ends its step.
    virtual void taskLeft() = 0;
    // A new task was laid out, one the pupil asked for (not the same one again).
    virtual void newTaskLaidOut() = 0;
    // The ship was sent off before every crate was aboard, and stays.
    virtual void departureRefused() = 0;
    // Recording added a line to the program.
    virtual void lineRecorded() = 0;
};

} // namespace app
