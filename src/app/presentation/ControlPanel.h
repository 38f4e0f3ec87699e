#pragma once

#include <QObject>
#include <cstdint>

namespace controls {
struct Scene;
}
namespace rules {
class GameRules;
enum class Mode : std::uint8_t;
} // namespace rules
namespace script {
class TfmScript;
}

namespace model {
struct GameState;
}

namespace app {

class Balloon;

// The row of buttons under the harbour scene: their captions, states and emphasis, which
// follow the rules' mode, steps and untouched scene.
class ControlPanel final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        controls::Scene& scene;
        const model::GameState& state;
        rules::GameRules& rules;
        Balloon& balloon;
        script::TfmScript& fmScript;
    };
    explicit ControlPanel(const Parts& parts);

    [[nodiscard]] controls::Scene& scene() { return p_.scene; }

    // The script window and the binding beside it are shown and hidden together; hiding
    // them ends recording.
    void ShowScript(bool visible);
    [[nodiscard]] bool ScriptVisible() const { return scriptVisible_; }

    // Enables the buttons and sets the captions and emphasis that follow the game state.
    void UpdateControls();
    // The crane buttons read like the program lines they make.
    void LabelCommandButtons();
    // "Виконати програму" while a run asked to stop finishes its command.
    void showRunStopping();

signals:
    // The mode button's caption changed where it matters to a pupil who cannot see it
    // ("Виправити програму" after a faulty run, recording switched off) while the button
    // itself does not have the focus, which would have its new name read out anyway.
    void modeButtonRenamed(const QString& caption);

private:
    // Recording shows its note and the script window; direct control hides the note.
    void showMode(rules::Mode mode);
    void showSteps();
    // "Почати з початку" is bold while a crate of the task is lost.
    void showRestartEmphasis();

    Parts p_;
    bool scriptVisible_ = false;
};

} // namespace app
