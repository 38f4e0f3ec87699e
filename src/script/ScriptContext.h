#pragma once

#include <functional>

namespace model {
struct GameState;
}
namespace controls {
class Artwork;
}
namespace platform {
class ImageControl;
}

namespace script {

// What the script window and its store need of the rest of the program. The main window
// fills in the callbacks once it has built its control panel.
struct ScriptContext {
    model::GameState& state;
    const controls::Artwork& artwork;
    // The loops of the notepad's binding that lie on the main window beside the page.
    platform::ImageControl& mainBinding;
    std::function<void(int mode)> SetMode;
    std::function<void(bool visible)> ShowScript;
    std::function<void()> UpdateControls;
    std::function<void()> CloseMainWindow;
};

} // namespace script
