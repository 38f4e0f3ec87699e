#pragma once

#include <QObject>

namespace crane {
class Crane;
class Hook;
} // namespace crane
namespace settings {
class TfmParams;
}

namespace rules {
class GameRules;
}

namespace app {

class ControlPanel;
class Departures;
class Game;
class Narrator;
class SceneInput;
class ScriptRunner;
class TfmMain;

// The main window's key handler. It sees every key press aimed at the main window or at
// a control of its two panels first; a key it consumes goes no further.
class KeyboardInput final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        TfmMain& fmMain;
        const rules::GameRules& rules;
        const crane::Hook& hook;
        crane::Crane& crane;
        ControlPanel& controlPanel;
        Game& game;
        ScriptRunner& runner;
        Departures& departures;
        SceneInput& sceneInput;
        settings::TfmParams& fmParams;
        Narrator& narrator;
    };
    explicit KeyboardInput(const Parts& parts);
    ~KeyboardInput() override;
    Q_DISABLE_COPY_MOVE(KeyboardInput)

    // Returns whether the key is consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void craneKey(int key);
    // As "Почати з початку" while the parameters panel is open.
    void restartFromPanel();

    Parts p_;
};

} // namespace app
