/*
 * Judges one command against a snapshot of the crane and changes nothing, so a command can be
 * tested before it is carried out.
 */
#include "Refusal.h"

#include "model/Columns.h"
#include "model/Commands.h"

namespace rules {

Refusal refusalOf(const model::CraneSituation& crane, int code, int arg) {
    switch (code) {
    case model::cmdDown:
        return crane.HookLowered ? Refusal::Lower : Refusal::None;
    case model::cmdUp:
        return crane.HookLowered ? Refusal::None : Refusal::Raise;
    case model::cmdGrab:
        return !crane.HookLowered || crane.Carrying || crane.CratesUnderCrane == 0 ? Refusal::Grab
                                                                                   : Refusal::None;
    // The hook's height does not matter here: a crate may be let go from a raised hook.
    case model::cmdRelease:
        return crane.Carrying ? Refusal::None : Refusal::Release;
    case model::cmdRight:
        return crane.HookLowered || crane.CranePos + arg > model::kColumnCount ? Refusal::Move
                                                                               : Refusal::None;
    // The column where the move would end is tested: from column 3, two steps left reach 1 and
    // pass, three reach 0 and are refused.
    case model::cmdLeft:
        return crane.HookLowered || crane.CranePos - arg < 1 ? Refusal::Move : Refusal::None;
    default:
        return Refusal::None;
    }
}

} // namespace rules
