/*
 * Builds the parts of the game, hands them references to each other and joins them with callbacks.
 * Members are constructed in the order the class declares them, so a part may be given a reference
 * to a later one but must not use it until that one exists. Once all are built, the constructor
 * body sets the callbacks that lead from the script window, the buttons and the main window back
 * into the parts. The first activation then loads the settings and starts the game, and closing
 * saves them.
 */
#include "Program.h"

#include "script/TfmScript.h"
#include "settings/TfmParams.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

namespace app {

namespace {
// Without a primary screen the ratio is 1.0, so artwork can still be built.
qreal screenPixelRatio() {
    return QGuiApplication::primaryScreen() != nullptr
               ? QGuiApplication::primaryScreen()->devicePixelRatio()
               : 1.0;
}
} // namespace

// The parameter `random` is empty once moved into the member of the same name, hence
// `this->random` wherever a later part needs the source. The lambdas capture `this` and look up
// controlPanel, game or mishaps only when called, which lets them be passed before those members
// are built.
Program::Program(platform::Clock& clock, std::unique_ptr<model::RandomSource> random,
                 const QString& artworkCache)
    : loop(clock), random(std::move(random)), artwork(screenPixelRatio(), artworkCache),
      fmMain(loop, artwork),
      fmScript(new script::TfmScript(
          &fmMain,
          {state, artwork, fmMain.scene.ImgScriptEdgeL, {}, {}, {}, [this] { fmMain.close(); }})),
      fmParams(new settings::TfmParams(&fmMain, {fmMain.scene.btParams,
                                                 [this] { return controlPanel.SceneUntouched(); },
                                                 [this] { game.btNewTaskClick(); }})),
      harbour(fmMain.scene, fmMain.SnubberBlinkTimer, state, fmMain.places),
      motion(loop, state, [this] { return fmParams->Speed(); }),
      hook({fmMain.scene, fmMain.places, harbour, motion, state}),
      balloon({fmMain.scene, state, loop, inputWait}),
      controlPanel({fmMain.scene, harbour, state, balloon, *fmScript}),
      craneFeedback(balloon, controlPanel), generator(*this->random),
      game({state, fmMain, harbour, hook, balloon, controlPanel, generator, *fmParams}),
      mishaps({fmMain.scene, fmMain.places, harbour, motion, state, craneFeedback, loop.hints(),
               fmMain.RingBlinkTimer, *this->random, [this] { return fmMain.width(); }}),
      crane({fmMain.scene, fmMain.places, harbour, hook, mishaps, motion, state, craneFeedback}),
      panelInput({controlPanel, state, crane, *fmScript, *fmParams}),
      runner({state, controlPanel, *fmScript, balloon, crane, mishaps, harbour, fmMain.scene,
              fmMain.SnubberBlinkTimer}),
      sceneInput({fmMain, state, harbour, balloon, game, *fmParams, [this] { mishaps.SailAway(); },
                  [this] { mishaps.Capsize(); }}),
      keyboardInput(
          {fmMain, state, harbour, hook, crane, controlPanel, game, runner, sceneInput, *fmParams}),
      inputWait(loop) {
    // Lays the scene out again for a request that had to wait, except while the loop is
    // terminating.
    state.CarryOutRequest = [this] {
        if (!loop.isTerminating()) {
            game.ResetScene();
        }
    };
    // These three reach into controlPanel, which is built by now; the script window was
    // constructed before it.
    script::ScriptContext& scriptContext = fmScript->context();
    scriptContext.SetMode = [this](int mode) {
        controlPanel.SetMode(static_cast<std::uint8_t>(mode));
    };
    scriptContext.ShowScript = [this](bool visible) { controlPanel.ShowScript(visible); };
    scriptContext.UpdateControls = [this] { controlPanel.UpdateControls(); };

    controlPanel.LabelCommandButtons();
    panelInput.connectButtons();
    auto& scene = fmMain.scene;
    scene.btRestart.onClick = [this] { game.btRestartClick(); };
    scene.btExecScript.onClick = [this] { runner.btExecScriptClick(); };
    scene.btExecScript.onMouseDown = [this](Qt::MouseButton) { runner.btExecScriptMouseDown(); };

    fmMain.onActivate = [this] {
        // Settings come before FormActivate, since that call generates the first task from the
        // brick count and weight held by fmParams. Later activations skip the loading, so values
        // changed meanwhile stay.
        if (!game.Activated()) {
            settings::LoadSettings(settingsContext(), settingsPath);
            fmScript->store().ResetScript();
        }
        game.FormActivate();
    };
    fmMain.onClose = [this] { settings::SaveSettings(settingsContext(), settingsPath); };
}

// The lambdas read visibility and entries when called, so one context serves loading as well as
// saving.
settings::SettingsContext Program::settingsContext() {
    return {*fmParams, [this] { return controlPanel.ScriptVisible(); },
            [this](bool visible) { controlPanel.ShowScript(visible); },
            [this] { return fmScript->store().entries(); }};
}

Program::~Program() {
    // Cleared first, because fmMain is destroyed after the parts these callbacks use, and a late
    // activation or close must not reach them.
    fmMain.onActivate = nullptr;
    fmMain.onClose = nullptr;
    // No brick outlives the scene.
    harbour.ClearScene();
}

std::unique_ptr<model::RandomSource> Program::clockSeededRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // The cast keeps the low 32 bits of the tick count: 4294967301 would seed with 5.
    return std::make_unique<model::StdRandomSource>(static_cast<std::uint32_t>(now));
}

} // namespace app
