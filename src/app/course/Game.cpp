/*
 * Deals tasks and puts them in their starting state. Every way to a fresh scene ends in
 * ResetScene, which sets the flags and world before the pictures are laid out; during an action,
 * restart only raises AbortRequested and leaves the reset for later.
 */
#include "Game.h"

#include "CourseMoments.h"
#include "app/presentation/Balloon.h"
#include "app/presentation/ControlPanel.h"
#include "app/presentation/Narrator.h"
#include "app/presentation/SceneLayout.h"
#include "model/GameState.h"
#include "model/World.h"
#include "rules/GameRules.h"
#include "rules/TaskGenerator.h"
#include "settings/TfmParams.h"

namespace app {

void Game::FormActivate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    // Leaves asked_ false, so the opening task is not announced as one the pupil asked for.
    NewTask();
}

void Game::GenerateTask() {
    // The panel keeps its values inside the generator's domain; outside it the task stays.
    p_.generator.GenerateTask(CurrentTask, p_.fmParams.BrickCount(), p_.fmParams.MaxWeight());
}

void Game::NewTask() {
    GenerateTask();
    ResetScene();
}

void Game::ResetScene() {
    resetPlay();
    p_.sceneLayout.layOutTask();
    p_.rules.SetSceneUntouched(true);
    p_.narrator.tellTask();
    if (asked_) {
        // Cleared at once, or a later restart of this task would be announced as new.
        asked_ = false;
        p_.moments.newTaskLaidOut();
    }
}

void Game::resetPlay() {
    p_.balloon.HideBalloon();
    p_.state.AbortRequested = false;
    p_.state.InPort = true;
    p_.rules.SetMode(rules::Mode::Direct);
    p_.controlPanel.UpdateControls();
    p_.world.PlaceTask(CurrentTask);
}

void Game::restart() {
    p_.moments.taskLeft();
    if (p_.state.BusyDepth > 0) {
        p_.state.AbortRequested = true;
        return;
    }
    ResetScene();
}

void Game::startNewTask() {
    GenerateTask();
    // Set before restart, which may lay the task out immediately.
    asked_ = true;
    restart();
}

void Game::startTask(const model::TTask& task) {
    CurrentTask = task;
    asked_ = true;
    restart();
}

void Game::btRestartClick() {
    restart();
}

void Game::btNewTaskClick() {
    startNewTask();
}

} // namespace app
