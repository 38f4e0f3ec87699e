#pragma once

#include "CarryAtOnce.h"
#include "ScriptedFileChooser.h"
#include "Watchdog.h"
#include "app/wiring/Program.h"
#include "platform/ManualClock.h"
#include "platform/PeriodicTimer.h"
#include "platform/SilentAbort.h"

#include <QTemporaryDir>
#include <memory>

// The tests' one door to the game: a fresh program on a manual clock, its main window shown
// and activated, as after start-up (or, with `show` false, as just created). Suites act and
// look through it alone, so that the program's inside can change without breaking them.
class TestProgram {
public:
    explicit TestProgram(std::uint32_t seed = 1, bool show = true);
    ~TestProgram();
    Q_DISABLE_COPY_MOVE(TestProgram)

    platform::ManualClock clock;
    // The settings file and the remembered sound choice live here, not in the working
    // directory nor the user's configuration.
    QTemporaryDir folder;
    // Answers the file dialogs; by default the pupil cancels them.
    ScriptedFileChooser* files = nullptr;

    // What the game holds: the harbour as the model keeps it, the flags, the rules, the task.
    model::World& world() { return program_->world; }
    model::GameState& state() { return program_->state; }
    rules::GameRules& rules() { return program_->rules; }
    app::Game& game() { return program_->game; }
    // The windows the pupil sees, and what is drawn in them.
    app::TfmMain& fmMain() { return program_->fmMain; }
    script::TfmScript& fmScript() { return *program_->fmScript; }
    settings::TfmParams& fmParams() { return *program_->fmParams; }
    app::Balloon& balloon() { return program_->balloon; }
    app::ControlPanel& controlPanel() { return program_->controlPanel; }
    harbour::Harbour& harbour() { return program_->harbour; }
    controls::Artwork& artwork() { return program_->artwork; }
    // The crane and its parts, driven as the buttons and a program drive them.
    crane::Crane& crane() { return program_->crane; }
    crane::Hook& hook() { return program_->hook; }
    crane::Motion& motion() { return program_->motion; }
    crane::Mishaps& mishaps() { return program_->mishaps; }
    // The event loop, its wait for input, and the doors of the scene and the files.
    platform::EventLoop& loop() { return program_->loop; }
    platform::InputWait& inputWait() { return program_->inputWait; }
    app::SceneInput& sceneInput() { return program_->sceneInput; }
    app::ProgramFiles& programFiles() { return program_->programFiles; }
    app::ScriptRunner& runner() { return program_->runner; }
    // What the game plays, and the speaker that silences it.
    sound::Player& player() { return program_->player; }
    app::SoundSwitch& soundSwitch() { return program_->soundSwitch; }
    // Where the settings file and the sound choice are read and written, whether --mute was
    // given, and the file named on the command line.
    QString& settingsPath() { return program_->settingsPath; }
    QString& soundChoicePath() { return program_->soundChoicePath; }
    bool& mutedForThisRun() { return program_->mutedForThisRun; }
    QString& startupFile() { return program_->startupFile; }

    // Lays out a task of these quay piles (bottom brick first) as the current task.
    void layOut(const std::array<std::vector<int>, 3>& piles);
    // Runs an entry point as the event loop would, swallowing the silent abort.
    template <typename Body> void run(Body&& body) {
        platform::runGuarded(std::forward<Body>(body));
    }
    // Clicks (press and release) the left button at a point of the main window, `ms` from now.
    void clickLater(std::uint32_t ms, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A press at a point of the main window `ms` from now, and its release `heldMs` later, as
    // a pupil's hand makes them: the program runs on between the two.
    void holdLater(std::uint32_t ms, QPoint at, std::uint32_t heldMs,
                   Qt::MouseButton button = Qt::LeftButton);
    // A key pressed `ms` from now and let go `heldMs` later.
    void keyLater(std::uint32_t ms, int key, std::uint32_t heldMs);
    // A right click on the sky: ends a wait and does nothing else.
    void dismissLater(std::uint32_t ms) { clickLater(ms, kSky, Qt::RightButton); }
    // Keeps right-clicking the sky every `ms` of test time (0 stops), so that every message
    // that waits is answered.
    void dismissEvery(std::uint32_t ms);
    // A point of the main window over the control's own shape.
    static QPoint hotSpot(const platform::GraphicControl& control);
    // Clicks a control of the scene through the main window, now.
    void click(const platform::GraphicControl& control, Qt::MouseButton button = Qt::LeftButton);
    void key(int key, Qt::KeyboardModifiers modifiers = {});
    // Carries the top crate of column `from` into column `to` at once, without animation.
    void carryAtOnce(int from, int to) { ::carryAtOnce(*program_, from, to); }
    // Moves the crane to a column with the arrow keys.
    void keysTo(int column);
    // Carries the top crate of column `from` into column `to` with the keys, as a pupil does.
    void carryByKeys(int from, int to);
    // Records program lines (code, step) through the control panel's buttons, switching to
    // recording first and setting each move's step with its arrows.
    void recordByButtons(const QList<QPair<int, int>>& lines);

    static constexpr QPoint kSky{480, 200};

private:
    std::unique_ptr<app::Program> program_;
    // Fails the test at once when a message waits unanswered for ever.
    std::unique_ptr<Watchdog> watchdog_;
    std::unique_ptr<platform::PeriodicTimer> dismisser_;
};

// Weights of the bricks of each quay pile, bottom first.
std::array<std::vector<int>, 3> quayWeights(const model::World& world);
