#include "Program.h"

#include "platform/SilentAbort.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <chrono>

namespace app {

namespace {
qreal screenPixelRatio() {
    return QGuiApplication::primaryScreen() != nullptr
               ? QGuiApplication::primaryScreen()->devicePixelRatio()
               : 1.0;
}
} // namespace

Program::Program(platform::Clock& clock, std::unique_ptr<model::RandomSource> random,
                 const QString& artworkCache)
    : loop(clock), random(std::move(random)), artwork(screenPixelRatio(), artworkCache),
      fmMain(loop, artwork),
      fmScript(new script::TfmScript(&fmMain, {state, artwork, fmMain.scene.ImgScriptEdgeL})),
      fmParams(new settings::TfmParams(
          &fmMain, {fmMain.scene.btParams, [this] { return rules.SceneUntouched(); }})),
      harbour(fmMain.scene, fmMain.SnubberBlinkTimer, state, fmMain.places, world),
      motion(loop, state, [this] { return fmParams->speed(); }),
      hook({fmMain.scene, fmMain.places, world, harbour, motion, state}),
      balloon({fmMain.scene, state, loop, inputWait}),
      controlPanel({fmMain.scene, state, rules, balloon, *fmScript}),
      craneFeedback(balloon, controlPanel, rules, narrator), generator(*this->random),
      sceneLayout({fmMain, harbour, hook}), game({state, world, rules, sceneLayout, balloon,
                                                  controlPanel, generator, *fmParams, narrator}),
      mishaps({fmMain.scene, fmMain.places, world, harbour, motion, state, craneFeedback,
               loop.hints(), fmMain.RingBlinkTimer, *this->random,
               [this] { return fmMain.width(); }}),
      crane({fmMain.scene, fmMain.places, world, harbour, hook, mishaps, motion, state,
             craneFeedback}),
      departures({rules, balloon, fmMain.scene, fmMain.SnubberBlinkTimer, mishaps}),
      panelInput({controlPanel, rules, crane, *fmScript, *fmParams}),
      programFiles({inputGate, fmMain, *fmScript, controlPanel, game, balloon},
                   std::make_unique<DialogFileChooser>()),
      runner({state, rules, controlPanel, *fmScript, balloon, crane, departures, narrator}),
      sceneInput({fmMain, state, departures, game, *fmParams}),
      keyboardInput({fmMain, rules, hook, crane, controlPanel, game, runner, departures, sceneInput,
                     *fmParams, narrator}),
      inputWait(loop) {
    state.carryOutRequest = [this] {
        if (!loop.isTerminating()) {
            game.ResetScene();
        }
    };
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
    const auto guarded = [](auto slot) { return [slot] { platform::runGuarded(slot); }; };

    QObject::connect(&fmMain, &TfmMain::activated, &fmMain, guarded([this] {
        const bool starting = !game.Activated();
        if (starting) {
            loadSettings();
            fmScript->store().ResetScript();
        }
        game.FormActivate();
        if (starting && !startupFile.isEmpty()) {
            programFiles.openFile(startupFile);
        }
    }));
    QObject::connect(&fmMain, &TfmMain::closing, &fmMain, guarded([this] { saveSettings(); }));

    QObject::connect(fmScript, &script::TfmScript::recordingRequested, fmScript,
                     guarded([this] { rules.SetMode(rules::Mode::Recording); }));
    QObject::connect(fmScript, &script::TfmScript::hideRequested, fmScript, guarded([this] {
                         rules.SetMode(rules::Mode::Direct);
                         controlPanel.ShowScript(false);
                         controlPanel.UpdateControls();
                     }));
    QObject::connect(fmScript, &script::TfmScript::scriptChanged, fmScript, guarded([this] {
                         controlPanel.UpdateControls();
                         // The line written, or the one that takes a deleted line's place.
                         if (rules.mode() == rules::Mode::Recording) {
                             const script::ScriptList& lines = *fmScript->lbScript;
                             narrator.tellLine(lines.itemText(lines.itemIndex()));
                         }
                     }));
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
        auto* made = new QShortcut(QKeySequence(keys), &fmMain);
        made->setContext(Qt::WindowShortcut);
        return made;
    };
    QObject::connect(shortcut(Qt::CTRL | Qt::Key_S), &QShortcut::activated, &fmMain,
                     guarded([this] { programFiles.save(); }));
    QObject::connect(shortcut(Qt::CTRL | Qt::Key_O), &QShortcut::activated, &fmMain,
                     guarded([this] { programFiles.open(); }));
    QObject::connect(
        &fmMain, &TfmMain::fileDropped, &fmMain,
        [this](const QString& path) {
            platform::runGuarded([this, &path] { programFiles.openFile(path); });
        },
        Qt::QueuedConnection);
}

void Program::loadSettings() {
    if (const std::optional<bool> visible = settings::LoadSettings(*fmParams, settingsPath)) {
        controlPanel.ShowScript(*visible);
    }
}

void Program::saveSettings() {
    settings::SaveSettings(*fmParams, controlPanel.ScriptVisible(), fmScript->store().entries(),
                           settingsPath);
}

Program::~Program() {
    QObject::disconnect(&fmMain, &TfmMain::activated, nullptr, nullptr);
    QObject::disconnect(&fmMain, &TfmMain::closing, nullptr, nullptr);
    // No brick outlives the scene.
    world.ClearScene();
    harbour.ClearScene();
}

std::unique_ptr<model::RandomSource> Program::clockSeededRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::make_unique<model::StdRandomSource>(static_cast<std::uint32_t>(now));
}

} // namespace app
