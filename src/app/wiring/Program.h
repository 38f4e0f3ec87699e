#pragma once

#include "app/course/Departures.h"
#include "app/course/Game.h"
#include "app/course/ScriptRunner.h"
#include "app/files/ProgramFiles.h"
#include "app/input/InputGate.h"
#include "app/input/KeyboardInput.h"
#include "app/input/PanelInput.h"
#include "app/input/SceneInput.h"
#include "app/presentation/Balloon.h"
#include "app/presentation/ControlPanel.h"
#include "app/presentation/CraneFeedback.h"
#include "app/presentation/Narrator.h"
#include "app/presentation/SceneLayout.h"
#include "app/presentation/SoundSwitch.h"
#include "app/presentation/TfmMain.h"
#include "app/wiring/Soundtrack.h"
#include "controls/Artwork.h"
#include "crane/Crane.h"
#include "crane/Hook.h"
#include "crane/Mishaps.h"
#include "crane/Motion.h"
#include "harbour/Harbour.h"
#include "model/GameState.h"
#include "model/World.h"
#include "platform/EventLoop.h"
#include "platform/InputWait.h"
#include "rules/GameRules.h"
#include "rules/TaskGenerator.h"
#include "settings/SettingsFile.h"
#include "sound/DeviceLoader.h"
#include "sound/MuteMemory.h"
#include "sound/Player.h"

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

    // Brings in the sound device once the main window's first frame is on screen, so that
    // the game shows itself without waiting for it. Until then, and without it, the game is
    // silent.
    void hearAfterFirstFrame();
    // The sound switched on or off, by its glyph or its key, and the choice remembered.
    void toggleSound();

    platform::EventLoop loop;
    // What the game plays, and what of the crane and the course it plays at.
    sound::Player player;
    Soundtrack soundtrack{player};
    model::GameState state;
    std::unique_ptr<model::RandomSource> random;
    controls::Artwork artwork;
    TfmMain fmMain;
    script::TfmScript* fmScript;
    settings::TfmParams* fmParams;
    model::World world;
    rules::GameRules rules{state, world};
    Narrator narrator{fmMain, world, state};
    harbour::Harbour harbour;
    crane::Motion motion;
    crane::Hook hook;
    Balloon balloon;
    ControlPanel controlPanel;
    CraneFeedback craneFeedback;
    rules::TaskGenerator generator;
    SceneLayout sceneLayout;
    Game game;
    crane::Mishaps mishaps;
    crane::Crane crane;
    Departures departures;
    PanelInput panelInput;
    ProgramFiles programFiles;
    ScriptRunner runner;
    SceneInput sceneInput;
    KeyboardInput keyboardInput;
    // Installed last, so that a pending wait for input sees the pupil's input first.
    platform::InputWait inputWait;
    // Whether the doors that start something of their own may act now.
    InputGate inputGate{rules, inputWait};
    SoundSwitch soundSwitch;
    sound::DeviceLoader soundLoader{player};

    // The settings file: read at the first activation, written at closing.
    QString settingsPath = settings::settingsFileName();
    // A program file named on the command line, opened once the game has started.
    QString startupFile;
    // The remembered choice of sound, read at the first activation; `mutedForThisRun` (the
    // command line's --mute) silences this run whatever it says.
    QString soundChoicePath = sound::MuteMemory::standardPath();
    bool mutedForThisRun = false;

private:
    // The windows' signals to the parts of the game that answer them.
    void connectWindows();
    // Reading and writing the settings file.
    void loadSettings();
    void saveSettings();
};

} // namespace app
