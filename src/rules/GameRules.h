#pragma once

#include "Limits.h"
#include "Refusal.h"
#include "model/Commands.h"

#include <QObject>
#include <cstdint>
#include <optional>

namespace model {
struct GameState;
class World;
} // namespace model

namespace rules {

// Whether the crane buttons move the crane or record program lines.
enum class Mode : std::uint8_t { Direct, Recording };

// How the ship leaves when the pupil sends it off.
enum class Departure : std::uint8_t { NotAllLoaded, SailAway, Capsize };

// What the end of a run that reached "кінець" says.
enum class Verdict : std::uint8_t {
    Faulted,
    NotAllLoaded,
    // The pupil sent the ship off during the run; its own message has been told.
    AlreadyUnderWay,
    SailAway,
    Capsize,
};

// What Enter does at a moment of the game.
enum class EnterMeaning : std::uint8_t {
    StopRun,
    RunProgram,
    SendShipOff,
    NewTask,
    Restart,
    Nothing,
};

// The keys that drive the crane.
enum class CraneKey : std::uint8_t { Left, Right, Up, Down, Space };

// The rules of the game in one place, without a widget: when input may act, what the crane
// refuses, what the keys mean, how a departure and a run end, the mode, the moves' steps and
// whether the scene is untouched. It reads the flags and the world; what it keeps itself it
// announces by signals, so the window follows.
class GameRules final : public QObject {
    Q_OBJECT
public:
    GameRules(model::GameState& state, const model::World& world);

    // No action is under way: a command, a wait or a voyage may start.
    [[nodiscard]] bool noActionUnderWay() const;
    // Nothing is under way and no program runs.
    [[nodiscard]] bool idle() const;
    // The crane answers its buttons and keys: the ship is at its berth and no program runs.
    [[nodiscard]] bool CmdAvailable() const;

    [[nodiscard]] Refusal refusal(int code, int arg) const;
    // The command a crane key gives, or none. The arrows skip what would be refused; Space
    // lets go while the grip is closed and grabs otherwise.
    [[nodiscard]] std::optional<model::TCommand> craneKeyCommand(CraneKey key,
                                                                 bool gripClosed) const;
    [[nodiscard]] EnterMeaning enterMeaning(bool scriptShown) const;
    [[nodiscard]] Departure departure() const;
    [[nodiscard]] Verdict verdict() const;

    // A run begins with its own fault and end unknown, and ends with the window free again.
    void beginRun();
    void endRun();

    [[nodiscard]] Mode mode() const { return mode_; }
    void SetMode(Mode mode);

    // The step of each move button, kMinStep to kMaxStep; out of range it stays.
    [[nodiscard]] int rightStep() const { return rightStep_; }
    [[nodiscard]] int leftStep() const { return leftStep_; }
    void setRightStep(int step);
    void setLeftStep(int step);

    // No crane command has succeeded since the task was last laid out.
    [[nodiscard]] bool SceneUntouched() const { return sceneUntouched_; }
    void SetSceneUntouched(bool untouched);
    // A crate of the task is lost: at sea or thrown out of the funnel.
    [[nodiscard]] bool someCrateLost() const;

signals:
    void modeChanged(rules::Mode mode);
    void stepsChanged();
    // The task was laid out again, or a command changed the scene.
    void sceneUntouchedSet(bool untouched);

private:
    model::GameState& state_;
    const model::World& world_;
    Mode mode_ = Mode::Direct;
    int rightStep_ = kMinStep;
    int leftStep_ = kMinStep;
    bool sceneUntouched_ = false;
};

} // namespace rules
