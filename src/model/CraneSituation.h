#pragma once

namespace model {

// What the crane's commands depend on.
struct CraneSituation {
    int CranePos = 1;
    bool HookLowered = false;
    bool Carrying = false;
    // How many crates stand in the column under the crane.
    int CratesUnderCrane = 0;
};

} // namespace model
