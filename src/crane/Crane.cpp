#include "Crane.h"

#include "CraneMoments.h"
#include "CraneReports.h"
#include "CraneTexts.h"
#include "Hook.h"
#include "Mishaps.h"
#include "Motion.h"
#include "controls/Scene.h"
#include "harbour/Harbour.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "model/GameState.h"
#include "model/World.h"
#include "platform/SilentAbort.h"
#include "rules/Refusal.h"

namespace crane {

using harbour::Harbour;

void Crane::DoCommand(int code, int arg) {
    asAction([this, code, arg] {
        succeeded_ = true;
        dispatch(code & 0xFF, arg);
        if (succeeded_) {
            p_.reports.sceneTouched();
        }
    });
}

void Crane::Pause(int ms) {
    asAction([this, ms] { p_.motion.Pause(ms); });
}

template <typename Body> void Crane::asAction(Body&& body) {
    if (p_.state.BusyDepth > 0) {
        return;
    }
    try {
        // The whole command is one action: a restart or new task asked for during it (also
        // while its error message waits) is carried out as it ends, however it ends.
        const model::BusyScope busy(p_.state);
        body();
    } catch (const platform::SilentAbort&) {
        if (p_.motion.closing()) {
            throw;
        }
        // Cut short by a restart or new task, which has been carried out.
    }
}

void Crane::dispatch(int code, int arg) {
    const rules::Refusal refusal = rules::refusalOf(p_.world.situation(), code, arg);
    if (refusal != rules::Refusal::None) {
        ReportCommandError(texts::refusal(refusal));
        return;
    }
    switch (code) {
    case model::cmdDown:
        LowerHook();
        break;
    case model::cmdUp:
        RaiseHook();
        break;
    case model::cmdGrab:
        GrabBrick();
        break;
    case model::cmdRelease:
        ReleaseBrick();
        break;
    case model::cmdRight:
        MoveCrane(arg);
        break;
    case model::cmdLeft:
        MoveCrane(-arg);
        break;
    default:
        succeeded_ = false; // not a crane command: nothing on the scene changes
        break;
    }
}

void Crane::ReportCommandError(const QString& text) {
    succeeded_ = false;
    p_.moments.happened(CraneMoments::Moment::Refused);
    if (p_.state.Running) {
        p_.state.ProgramFaulted = true;
        p_.reports.controlsChanged();
    }
    p_.reports.commandRefused(text);
}

void Crane::MoveCrane(int n) {
    p_.world.MoveCrane(n);
    p_.hook.TravelHook(n < 0 ? tdLeft : tdRight,
                       (p_.world.CranePos() - 1) * Harbour::kColumnPitch + p_.places.HookOriginLeft,
                       p_.scene.ImgHook.top());
}

void Crane::LowerHook() {
    model::World& w = p_.world;
    w.LowerHook();
    const int n = w.column(w.CranePos()).Count() + (w.Carried() ? 1 : 0);
    const int base = p_.harbour.ColumnBase(w.CranePos());
    // Down to the floor, or to where the column's top brick stands, or, with a brick, to
    // just where that brick will stand when it is let go.
    const int target =
        n == 0 ? base - p_.scene.ImgHook.height()
               : base - Harbour::kSlotPitch * (n - 1) - p_.scene.ImgBrick.height() - Hook::kCarryY;
    p_.hook.TravelHook(tdDown, p_.scene.ImgHook.left(), target);
    rebalance();
}

void Crane::RaiseHook() {
    p_.world.RaiseHook();
    if (model::isHold(p_.world.CranePos())) {
        rebalance(); // a brick just taken out lightens the ship before the hook starts up
    }
    p_.hook.TravelHook(tdUp, p_.scene.ImgHook.left(), p_.places.HookOriginTop);
}

void Crane::GrabBrick() {
    p_.hook.AnimateGrip(true);
    if (!model::isQuay(p_.world.CranePos()) && !p_.state.InPort) {
        return; // the ship set off meanwhile, and the crate went with it
    }
    p_.world.GrabBrick();
    p_.harbour.BringCraneToFront();
}

void Crane::ReleaseBrick() {
    if (!p_.world.Carried()) {
        return;
    }
    try {
        p_.hook.AnimateGrip(false);
        placeReleasedBrick();
    } catch (...) {
        // Cut short: the brick leaves the hook all the same, and the scene is laid out anew.
        if (p_.world.Carried()) {
            p_.world.loseCarried();
        }
        throw;
    }
}

void Crane::placeReleasedBrick() {
    model::World& w = p_.world;
    if (!w.HookLowered() || model::isSea(w.CranePos())) {
        p_.mishaps.DropIntoSea(0, 0); // let go in the air: lost, wherever the crane stands
    } else if (model::isFunnel(w.CranePos())) {
        p_.mishaps.DropIntoFunnel();
    } else {
        w.putDownCarried();
        p_.moments.happened(CraneMoments::Moment::CrateSetDown);
        if (model::isHold(w.CranePos())) {
            rebalance();
        }
    }
}

void Crane::rebalance() {
    // Once a voyage has begun, the ship, its crates and its heel are the voyage's until the
    // next reset: a command that ends afterwards changes none of them.
    if (!p_.state.InPort) {
        return;
    }
    p_.world.Rebalance();
    p_.harbour.Rebalance();
}

} // namespace crane
