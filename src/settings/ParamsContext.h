#pragma once

#include <functional>

namespace platform {
class SpeedButtonBase;
}

namespace settings {

// What the parameters panel needs of the rest of the program.
struct ParamsContext {
    // "Параметри . . .": the panel stands above it and raises it when hidden.
    platform::SpeedButtonBase& btParams;
    // Whether the pupil has left the current task as it was dealt.
    std::function<bool()> SceneUntouched;
};

} // namespace settings
