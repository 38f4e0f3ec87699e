/*
 * Keeps the current task and brings the model, the scene and the controls back to its start. New
 * and given tasks replace CurrentTask at once and then go through restart(), which resets
 * immediately or, while an action is under way, only raises AbortRequested. ResetScene() lays out
 * whatever CurrentTask holds by then and clears the request.
 */
#include "Game.h"

#include "Balloon.h"
#include "ControlPanel.h"
#include "TfmMain.h"
#include "controls/Frames.h"
#include "crane/Hook.h"
#include "harbour/Harbour.h"
#include "model/GameState.h"
#include "model/TaskGenerator.h"
#include "model/World.h"
#include "settings/TfmParams.h"

namespace app {

void Game::FormActivate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    NewTask();
}

void Game::GenerateTask() {
    // The panel keeps its values inside the generator's domain; outside it the task stays.
    p_.generator.GenerateTask(CurrentTask, p_.fmParams.BrickCount(), p_.fmParams.MaxWeight());
}

// Resets without looking at BusyDepth, unlike startNewTask(), so it suits only moments when no
// action is under way.
void Game::NewTask() {
    GenerateTask();
    ResetScene();
}

void Game::ResetScene() {
    controls::Scene& scene = p_.fmMain.scene;
    const harbour::RecordedPlaces& places = p_.fmMain.places;
    harbour::Harbour& harbour = p_.harbour;

    p_.balloon.HideBalloon();
    p_.state.AbortRequested = false;
    p_.state.InPort = true;
    p_.controlPanel.SetMode(0);
    // Needed besides SetMode(0), which returns early when recording is already off and would leave
    // the buttons in their old state. Both come after InPort is set, because the buttons depend on
    // it.
    p_.controlPanel.UpdateControls();

    scene.ImgSnubber.setEnabled(true);
    p_.fmMain.SnubberBlinkTimer.setEnabled(false);
    p_.fmMain.RingBlinkTimer.setEnabled(false);

    p_.hook.SetGrip(false);
    p_.world.PlaceTask(CurrentTask);
    harbour.PlaceTask();
    harbour.LayoutBricks();

    scene.ImgHook.move(places.HookOriginLeft, places.HookOriginTop);
    p_.hook.FollowHook();
    scene.ImgHook.bringToFront();

    scene.ImgBoat.setAutoSize(true);
    scene.ImgTube.setAutoSize(true);
    // The waves and the funnel are placed from the boat's position, so the boat has to move first.
    scene.ImgBoat.move(places.BoatOriginLeft, places.BoatOriginTop);
    scene.ImgWaves.setLeft(scene.ImgBoat.left());
    scene.ImgTube.move(scene.ImgBoat.left() + places.FunnelOffsetX,
                       scene.ImgBoat.top() + places.FunnelOffsetY);

    controls::SetFrame(scene.ImgBoat, 0);
    scene.ImgBoat.show();
    scene.ImgTube.show();
    scene.ImgWaves.show();

    scene.ImgSnubber.bringToFront();
    controls::SetFrame(scene.ImgSnubber, 0);

    // Comes after PlaceTask(), because it counts the world's bricks to decide whether the restart
    // button is bold.
    p_.controlPanel.SetSceneUntouched(true);
}

void Game::restart() {
    if (p_.state.BusyDepth > 0) {
        p_.state.AbortRequested = true;
        return;
    }
    ResetScene();
}

void Game::startNewTask() {
    // During an action CurrentTask is already the new task while the scene still shows the old
    // one.
    GenerateTask();
    restart();
}

void Game::startTask(const model::TTask& task) {
    CurrentTask = task;
    restart();
}

void Game::btRestartClick() {
    restart();
}

void Game::btNewTaskClick() {
    startNewTask();
}

} // namespace app
