#pragma once

#include "Balloon.h"
#include "ControlPanel.h"
#include "CraneFeedback.h"
#include "Game.h"
#include "InputGate.h"
#include "KeyboardInput.h"
#include "PanelInput.h"
#include "ProgramFiles.h"
#include "SceneInput.h"
#include "ScriptRunner.h"
#include "TfmMain.h"
#include "controls/Artwork.h"
#include "crane/Crane.h"
#include "crane/Hook.h"
#include "crane/Mishaps.h"
#include "crane/Motion.h"
#include "harbour/Harbour.h"
#include "model/GameState.h"
#include "model/TaskGenerator.h"
#include "model/World.h"
#include "platform/EventLoop.h"
#include "platform/InputWait.h"
#include "settings/SettingsFile.h"

#include <memory>

namespace script {
class TfmScript;
}
namespace settings {
class TfmParams;
}

namespace app {

// The whole program: its state, its three windows and the parts of the game, built in
// start-up order and wired together. Tests make a fresh one each.
class Program {
public:
    // `artworkCache`: where drawn artwork is kept between runs; none draws it at every start.
    Program(platform::Clock& clock, std::unique_ptr<model::RandomSource> random,
            const QString& artworkCache = {});
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    // Seeded from the clock, as at every start of the game.
    static std::unique_ptr<model::RandomSource> clockSeededRandom();

    platform::EventLoop loop;
    model::GameState state;
    std::unique_ptr<model::RandomSource> random;
    controls::Artwork artwork;
    TfmMain fmMain;
    script::TfmScript* fmScript;
    settings::TfmParams* fmParams;
    model::World world;
    harbour::Harbour harbour;
    crane::Motion motion;
    crane::Hook hook;
    Balloon balloon;
    ControlPanel controlPanel;
    CraneFeedback craneFeedback;
    model::TaskGenerator generator;
    Game game;
    crane::Mishaps mishaps;
    crane::Crane crane;
    PanelInput panelInput;
    ProgramFiles programFiles;
    ScriptRunner runner;
    SceneInput sceneInput;
    KeyboardInput keyboardInput;
    // Installed last, so that a pending wait for input sees the pupil's input first.
    platform::InputWait inputWait;
    // Whether the doors that start something of their own may act now.
    InputGate inputGate{state, inputWait};

    // The settings file: read at the first activation, written at closing.
    QString settingsPath = settings::settingsFileName();
    // A program file named on the command line, opened once the game has started.
    QString startupFile;

private:
    // The windows' signals to the parts of the game that answer them.
    void connectWindows();
    // Reading and writing the settings file.
    void loadSettings();
    void saveSettings();
};

} // namespace app
