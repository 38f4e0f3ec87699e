/*
 * Builds the game's parts, hands them references to one another and joins them by callbacks and
 * signals. The constructor sets up the scene's buttons and then calls connectWindows() for the
 * rest. The remaining start-up waits for the main window's first activation: settings, sound
 * choice, an empty script, the game's own activation, then a program file from the command line.
 * Closing the window writes the settings back. The parts share state, rules, world and the scene
 * by reference, so the order in which the members are declared decides who may use whom while
 * building and while being destroyed.
 */
#include "Program.h"

#include "platform/SilentAbort.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <chrono>

namespace app {

namespace {
// A screen at double density gives 2.0; with no screen at all the artwork is drawn at 1.0.
qreal screenPixelRatio() {
    return QGuiApplication::primaryScreen() != nullptr
               ? QGuiApplication::primaryScreen()->devicePixelRatio()
               : 1.0;
}
} // namespace

// Members are built in the order Program.h declares them, not in the order of this list. Some
// parts are handed a member declared after them (balloon gets inputWait, programFiles gets
// inputGate), so their constructors may keep it but must not use it yet. The parameter `random` is
// moved from and hides the member of the same name; later entries must write this->random, or they
// would dereference an empty pointer.
Program::Program(platform::Clock& clock, std::unique_ptr<model::RandomSource> random,
                 const QString& artworkCache)
    : loop(clock), random(std::move(random)), artwork(screenPixelRatio(), artworkCache),
      fmMain(loop, artwork),
      fmScript(new script::TfmScript(&fmMain, {state, artwork, fmMain.scene.ImgScriptEdgeL})),
      fmParams(new settings::TfmParams(
          &fmMain, {fmMain.scene.btParams, [this] { return rules.SceneUntouched(); }})),
      harbour(fmMain.scene, fmMain.SnubberBlinkTimer, state, fmMain.places, world),
      motion(loop, state, [this] { return fmParams->speed(); }),
      hook({fmMain.scene, fmMain.places, world, harbour, motion, state, soundtrack}),
      balloon({fmMain.scene, state, loop, inputWait}),
      controlPanel({fmMain.scene, state, rules, balloon, *fmScript}),
      craneFeedback(balloon, controlPanel, rules, narrator), generator(*this->random),
      sceneLayout({fmMain, harbour, hook}),
      game({state, world, rules, sceneLayout, balloon, controlPanel, generator, *fmParams, narrator,
            soundtrack}),
      mishaps({fmMain.scene, fmMain.places, world, harbour, motion, state, craneFeedback,
               soundtrack, loop.hints(), fmMain.RingBlinkTimer, *this->random,
               [this] { return fmMain.width(); }}),
      crane({fmMain.scene, fmMain.places, world, harbour, hook, mishaps, motion, state,
             craneFeedback, soundtrack}),
      departures({rules, balloon, fmMain.scene, fmMain.SnubberBlinkTimer, mishaps, soundtrack}),
      panelInput({controlPanel, rules, crane, *fmScript, *fmParams, soundtrack}),
      programFiles({inputGate, fmMain, *fmScript, controlPanel, game, balloon},
                   std::make_unique<DialogFileChooser>()),
      runner({state, rules, controlPanel, *fmScript, balloon, crane, departures, narrator}),
      sceneInput({fmMain, state, departures, game, *fmParams}),
      keyboardInput({fmMain, rules, hook, crane, controlPanel, game, runner, departures, sceneInput,
                     *fmParams, narrator}),
      inputWait(loop), soundSwitch(*fmMain.scene.btSound, artwork) {
    // Once the loop is terminating the request is dropped and the scene stays as it is.
    state.carryOutRequest = [this] {
        if (!loop.isTerminating()) {
            game.ResetScene();
        }
    };
    // Runs before connectWindows(), so captions set here are not passed to the narrator.
    controlPanel.LabelCommandButtons();
    panelInput.connectButtons();
    auto& scene = fmMain.scene;
    scene.btRestart.onClick = [this] { game.btRestartClick(); };
    scene.btExecScript.onClick = [this] { runner.btExecScriptClick(); };
    scene.btExecScript.onMouseDown = [this](Qt::MouseButton) { runner.btExecScriptMouseDown(); };

    connectWindows();
}

// Every slot is an entry point from the event loop: none lets the silent abort out into
// the signal's emitter.
void Program::connectWindows() {
    // The wrapper takes no arguments, so a signal's arguments are dropped on the way to the slot.
    // A slot that needs one has to call runGuarded() itself, as the one for fileDropped does.
    const auto guarded = [](auto slot) { return [slot] { platform::runGuarded(slot); }; };

    QObject::connect(&controlPanel, &ControlPanel::modeButtonRenamed, &controlPanel,
                     [this](const QString& caption) { narrator.tell(caption); });

    QObject::connect(&fmMain, &TfmMain::activated, &fmMain, guarded([this] {
        // Read once, ahead of FormActivate(), so that both halves of the slot agree on whether
        // this is the first activation, whatever that call changes.
        const bool starting = !game.Activated();
        if (starting) {
            loadSettings();
            // With mutedForThisRun set, the remembered choice is neither read nor written here.
            player.setMuted(mutedForThisRun || sound::MuteMemory(soundChoicePath).muted());
            fmScript->store().ResetScript();
        }
        game.FormActivate();
        // Comes after FormActivate(), so the file opens into a game already started; later
        // activations do not open it again.
        if (starting && !startupFile.isEmpty()) {
            programFiles.openFile(startupFile);
        }
    }));
    QObject::connect(&fmMain, &TfmMain::closing, &fmMain, guarded([this] { saveSettings(); }));

    QObject::connect(fmScript, &script::TfmScript::recordingRequested, fmScript,
                     guarded([this] { rules.SetMode(rules::Mode::Recording); }));
    QObject::connect(fmScript, &script::TfmScript::hideRequested, fmScript, guarded([this] {
                         // The mode and the notepad's visibility change first, so that
                         // UpdateControls() works from the new state of both.
                         rules.SetMode(rules::Mode::Direct);
                         controlPanel.ShowScript(false);
                         controlPanel.UpdateControls();
                     }));
    QObject::connect(fmScript, &script::TfmScript::scriptChanged, fmScript, guarded([this] {
                         controlPanel.UpdateControls();
                         // The line written, or the one that takes a deleted line's place.
                         if (rules.mode() == rules::Mode::Recording) {
                             // Only recording has the line told; in the other modes a change just
                             // refreshes the controls.
                             const script::ScriptList& lines = *fmScript->lbScript;
                             narrator.tellLine(lines.itemText(lines.itemIndex()));
                         }
                     }));
    // The line the pupil picked is told, for a pupil who cannot see which one it is.
    QObject::connect(fmScript->lbScript, &script::ScriptList::clicked, fmScript, [this] {
        const script::ScriptList& lines = *fmScript->lbScript;
        narrator.tellLine(lines.itemText(lines.itemIndex()));
    });
    QObject::connect(fmScript, &script::TfmScript::closeMainWindowRequested, fmScript,
                     guarded([this] { fmMain.close(); }));

    QObject::connect(fmParams, &settings::TfmParams::newTaskWanted, fmParams,
                     guarded([this] { game.btNewTaskClick(); }));

    // Program files: the notepad's buttons, Ctrl+S and Ctrl+O wherever the focus is in the
    // game, and files dropped on it. A drop is answered after the drag has ended, so that a
    // message cannot hold up the program the file came from.
    QObject::connect(fmScript, &script::TfmScript::saveRequested, fmScript,
                     guarded([this] { programFiles.save(); }));
    QObject::connect(fmScript, &script::TfmScript::openRequested, fmScript,
                     guarded([this] { programFiles.open(); }));
    const auto shortcut = [this](QKeyCombination keys) {
        // The main window owns the shortcut and deletes it. Its context makes it fire whichever
        // widget of the active window has the focus.
        auto* made = new QShortcut(QKeySequence(keys), &fmMain);
        made->setContext(Qt::WindowShortcut);
        return made;
    };
    QObject::connect(shortcut(Qt::CTRL | Qt::Key_S), &QShortcut::activated, &fmMain,
                     guarded([this] { programFiles.save(); }));
    QObject::connect(shortcut(Qt::CTRL | Qt::Key_O), &QShortcut::activated, &fmMain,
                     guarded([this] { programFiles.open(); }));

    // The sound switch: its glyph, and M wherever the focus is in the game, but not as the
    // key that closed a message. It works while the crane moves, when there is most to hear.
    QObject::connect(&player, &sound::Player::mutedChanged, &soundSwitch,
                     [this](bool muted) { soundSwitch.showMuted(muted); });
    QObject::connect(&soundSwitch, &SoundSwitch::toggleRequested, &fmMain,
                     guarded([this] { toggleSound(); }));
    QObject::connect(shortcut(QKeyCombination(Qt::Key_M)), &QShortcut::activated, &fmMain,
                     guarded([this] {
                         // Only the key asks the gate; a click on the glyph toggles the sound
                         // directly.
                         if (inputGate.mayTakeSwitch()) {
                             toggleSound();
                         }
                     }));
    QObject::connect(
        &fmMain, &TfmMain::fileDropped, &fmMain,
        [this](const QString& path) {
            // The queued connection carries its own copy of the path, which lives until this slot
            // returns, so the inner lambda can take it by reference.
            platform::runGuarded([this, &path] { programFiles.openFile(path); });
        },
        Qt::QueuedConnection);
}

// Stores what the player reports after the switch, not what was stored before. In a run started
// with --mute, the first toggle turns the sound on and remembers "not muted", even if the file
// said muted.
void Program::toggleSound() {
    player.setMuted(!player.isMuted());
    sound::MuteMemory(soundChoicePath).remember(player.isMuted());
}

// Call this before the window first paints; called later, it waits for the next paint instead.
void Program::hearAfterFirstFrame() {
    // The first paint arms a zero-delay timer, which runs once that frame has been flushed
    // to the window system.
    class FirstFrame final : public QObject {
    public:
        FirstFrame(sound::DeviceLoader& loader, QObject* parent)
            : QObject(parent), loader_(loader) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                // Later paints must not start the loader again.
                watched->removeEventFilter(this);
                // The loader is the timer's context, so the call is dropped if the loader is
                // destroyed first. The lambda holds the loader itself and not this filter, which
                // may be deleted before the timer fires.
                QTimer::singleShot(0, &loader_, [loader = &loader_] { loader->start(); });
                // Deletion is put off because the filter is still running its own method.
                deleteLater();
            }
            // False lets the event go on to the window; true would swallow the paint.
            return false;
        }

    private:
        sound::DeviceLoader& loader_;
    };
    // As a child of the window, the filter is deleted with it if no paint ever comes.
    fmMain.installEventFilter(new FirstFrame(soundLoader, &fmMain));
}

void Program::loadSettings() {
    // The condition tests whether a value was read, not the value: a stored false still hides the
    // notepad, while no value leaves it as it is.
    if (const std::optional<bool> visible = settings::LoadSettings(*fmParams, settingsPath)) {
        controlPanel.ShowScript(*visible);
    }
}

void Program::saveSettings() {
    settings::SaveSettings(*fmParams, controlPanel.ScriptVisible(), fmScript->store().entries(),
                           settingsPath);
}

// The window is declared before most of the parts and so is destroyed after them. A late activated
// or closing signal would run a slot on parts already gone, so both are cut off first.
Program::~Program() {
    QObject::disconnect(&fmMain, &TfmMain::activated, nullptr, nullptr);
    QObject::disconnect(&fmMain, &TfmMain::closing, nullptr, nullptr);
    // No brick outlives the scene.
    world.ClearScene();
    harbour.ClearScene();
}

// The cast keeps the low 32 bits of the tick count, the part that changes fastest: 4294967301
// becomes 5.
std::unique_ptr<model::RandomSource> Program::clockSeededRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::make_unique<model::StdRandomSource>(static_cast<std::uint32_t>(now));
}

} // namespace app
