#pragma once

#include <cstdint>

namespace app {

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
    // The script is more than its three fixed lines.
    bool ScriptReady = false;
};

// Holds one unit of BusyDepth for its lifetime, however the scope is left.
class BusyScope {
public:
    explicit BusyScope(GameState& state) : state_(state) { ++state_.BusyDepth; }
    ~BusyScope() { --state_.BusyDepth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    BusyScope(BusyScope&&) = delete;
    BusyScope& operator=(BusyScope&&) = delete;

private:
    GameState& state_;
};

} // namespace app
