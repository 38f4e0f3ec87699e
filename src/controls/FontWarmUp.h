#pragma once

#include <thread>

namespace controls {

// Loads the system's font configuration on a thread of its own while the GUI application
// starts up, most of it waiting on the display and on loading libraries. Qt would otherwise
// load the configuration on the main thread when the first caption asks for a font, the
// largest single cost of the first frame. Started before the application object and
// finished before any font is asked for; where there is no such configuration it does
// nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    FontWarmUp(FontWarmUp&&) = delete;
    FontWarmUp& operator=(FontWarmUp&&) = delete;

    // Waits for the configuration; whether it is loaded.
    bool finish();

private:
    std::thread loader_;
    bool loaded_ = false;
};

} // namespace controls
