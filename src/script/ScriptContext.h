#pragma once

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

// What the script window and its store need of the rest of the program.
struct ScriptContext {
    model::GameState& state;
    const controls::Artwork& artwork;
    // The loops of the notepad's binding that lie on the main window beside the page.
    platform::ImageControl& mainBinding;
};

} // namespace script
