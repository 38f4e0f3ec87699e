/*
 * Answers what the game allows at the moment by reading the shared game state and the world afresh
 * on each call, so no answer is cached. The only flags written here are those of a program run,
 * set when it begins and ends; the verdict relies on them. The mode, the move steps and the
 * untouched mark are kept in the object itself, and their setters announce them by signals.
 */
#include "GameRules.h"

#include "model/GameState.h"
#include "model/World.h"

namespace rules {

namespace {
bool inStepRange(int step) {
    return step >= kMinStep && step <= kMaxStep;
}
} // namespace

GameRules::GameRules(model::GameState& state, const model::World& world)
    : state_(state), world_(world) {}

bool GameRules::noActionUnderWay() const {
    return state_.BusyDepth == 0;
}

bool GameRules::idle() const {
    return noActionUnderWay() && !state_.Running;
}

bool GameRules::CmdAvailable() const {
    return state_.InPort && !state_.Running;
}

Refusal GameRules::refusal(int code, int arg) const {
    return refusalOf(world_.situation(), code, arg);
}

std::optional<model::TCommand> GameRules::craneKeyCommand(CraneKey key, bool gripClosed) const {
    const auto command = [](model::CommandCode code, int arg = 0) {
        return model::TCommand{code, static_cast<std::uint8_t>(arg)};
    };
    std::optional<model::TCommand> wanted;
    switch (key) {
    case CraneKey::Space:
        // Told even when refused: the pupil hears why nothing happened.
        return command(gripClosed ? model::cmdRelease : model::cmdGrab);
    case CraneKey::Left:
        wanted = command(model::cmdLeft, 1);
        break;
    case CraneKey::Right:
        wanted = command(model::cmdRight, 1);
        break;
    case CraneKey::Up:
        wanted = command(model::cmdUp);
        break;
    case CraneKey::Down:
        wanted = command(model::cmdDown);
        break;
    }
    // An arrow moves by one column, so Right over the last column would end one past it and gives
    // no command.
    if (wanted && refusal(wanted->Code, wanted->Arg) != Refusal::None) {
        return std::nullopt;
    }
    return wanted;
}

// The order matters: a run is stopped first, whatever is shown, and the ship's place counts only
// after that.
EnterMeaning GameRules::enterMeaning(bool scriptShown) const {
    if (state_.Running) {
        return EnterMeaning::StopRun;
    }
    if (scriptShown) {
        return state_.InPort ? EnterMeaning::RunProgram : EnterMeaning::Nothing;
    }
    if (state_.InPort) {
        return EnterMeaning::SendShipOff;
    }
    // After a departure every crate is still aboard and the ship balanced; after a capsize
    // it is not.
    return world_.Balanced() ? EnterMeaning::NewTask : EnterMeaning::Restart;
}

// Loading is tested before balance, or a ship with crates still ashore could be taken for one that
// capsizes.
Departure GameRules::departure() const {
    if (!world_.AllLoaded()) {
        return Departure::NotAllLoaded;
    }
    return world_.Balanced() ? Departure::SailAway : Departure::Capsize;
}

// A fault outranks the state of the load, and a ship already gone is not judged a second time.
Verdict GameRules::verdict() const {
    if (state_.ProgramFaulted) {
        return Verdict::Faulted;
    }
    if (!world_.AllLoaded()) {
        return Verdict::NotAllLoaded;
    }
    if (!state_.InPort) {
        return Verdict::AlreadyUnderWay;
    }
    return departure() == Departure::SailAway ? Verdict::SailAway : Verdict::Capsize;
}

void GameRules::beginRun() {
    state_.Running = true;
    state_.ProgramFaulted = false;
    state_.ProgramFinished = false;
}

void GameRules::endRun() {
    state_.Running = false;
}

void GameRules::SetMode(Mode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    emit modeChanged(mode);
}

// A step out of range is dropped without a signal.
void GameRules::setRightStep(int step) {
    if (inStepRange(step)) {
        rightStep_ = step;
        emit stepsChanged();
    }
}

void GameRules::setLeftStep(int step) {
    if (inStepRange(step)) {
        leftStep_ = step;
        emit stepsChanged();
    }
}

// Unlike the mode, this is announced even when the value stays the same, so laying out a task
// twice in a row is heard twice.
void GameRules::SetSceneUntouched(bool untouched) {
    sceneUntouched_ = untouched;
    emit sceneUntouchedSet(untouched);
}

bool GameRules::someCrateLost() const {
    return !world_.LostBricks().empty();
}

} // namespace rules
