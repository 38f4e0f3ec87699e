#pragma once

#include "GraphicControl.h"

namespace platform {

// Has a sentence read out by a screen reader, wherever the keyboard focus is: a notification
// of its host's that takes no room on the screen and shows with its sentence.
class Announcer : public GraphicControl {
public:
    explicit Announcer(ControlHost& host);

    void say(const QString& sentence);

    void paint(QPainter& /*painter*/) override {}
};

} // namespace platform
