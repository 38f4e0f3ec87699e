#pragma once

namespace crane {
class Crane;
}
namespace script {
class TfmScript;
}
namespace settings {
class TfmParams;
}

namespace rules {
class GameRules;
}

namespace app {

class ControlPanel;
class CourseMoments;

// What the control panel's buttons do when clicked: crane commands, or program lines
// while recording; the steps of the move buttons; the mode; the parameters panel.
class PanelInput {
public:
    struct Parts {
        ControlPanel& controlPanel;
        rules::GameRules& rules;
        crane::Crane& crane;
        script::TfmScript& fmScript;
        settings::TfmParams& fmParams;
        CourseMoments& moments;
    };
    explicit PanelInput(const Parts& parts) : p_(parts) {}

    // Connects the handlers to the buttons of the scene.
    void connectButtons();

    // A crane button: moves the crane, or records the line while recording. Dropped while
    // an action is under way.
    void CmdButtonClick(int code, int arg);
    void btModeClick();
    void btParamsClick();

private:
    Parts p_;
};

} // namespace app
