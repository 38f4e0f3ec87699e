/*
 * Judges a command from the crane's situation alone and changes nothing, so it can be asked before
 * the command is carried out.
 */
#include "Refusal.h"

#include "Columns.h"
#include "Commands.h"

namespace model {

Refusal refusalOf(const CraneSituation& crane, int code, int arg) {
    switch (code) {
    case cmdDown:
        return crane.HookLowered ? Refusal::Lower : Refusal::None;
    case cmdUp:
        return crane.HookLowered ? Refusal::None : Refusal::Raise;
    case cmdGrab:
        return !crane.HookLowered || crane.Carrying || crane.CratesUnderCrane == 0 ? Refusal::Grab
                                                                                   : Refusal::None;
    // Only the load counts here, not the hook's height or the column below.
    case cmdRelease:
        return crane.Carrying ? Refusal::None : Refusal::Release;
    // From column 12 a move of 2 reaches 14 and passes, while 3 is refused.
    case cmdRight:
        return crane.HookLowered || crane.CranePos + arg > kColumnCount ? Refusal::Move
                                                                        : Refusal::None;
    case cmdLeft:
        return crane.HookLowered || crane.CranePos - arg < 1 ? Refusal::Move : Refusal::None;
    default:
        return Refusal::None;
    }
}

} // namespace model
