#pragma once

#include <QtGlobal>
#include <cstdint>
#include <functional>

namespace model {

// The flags and counters of the running game that every part of the program reads.
struct GameState {
    // Blocking actions in progress; they can nest.
    std::int32_t BusyDepth = 0;
    // A restart or new task was asked for while an action was under way.
    bool AbortRequested = false;
    // The ship lies at its berth: the task is in play.
    bool InPort = false;
    // A script is being executed.
    bool Running = false;
    bool ProgramFinished = false;
    bool ProgramFaulted = false;

    // Lays out the task again (the same or the new one) for a restart or new task asked for
    // during an action; set by the program, it does nothing while the program closes.
    std::function<void()> carryOutRequest;
};

// One action under way (a crane command, a message that waits, a drop, a voyage): holds one
// unit of BusyDepth for its lifetime, however the scope is left. When the outermost action
// ends, a restart or new task asked for meanwhile is carried out there and then, so that it
// never lands inside a later command.
class BusyScope {
public:
    explicit BusyScope(GameState& state) : state_(state) { ++state_.BusyDepth; }
    ~BusyScope() {
        if (--state_.BusyDepth == 0 && state_.AbortRequested && state_.carryOutRequest) {
            state_.carryOutRequest();
        }
    }
    Q_DISABLE_COPY_MOVE(BusyScope)

private:
    GameState& state_;
};

} // namespace model
