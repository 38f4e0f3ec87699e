#include "Hook.h"

#include "CraneMoments.h"
#include "Motion.h"
#include "controls/Frames.h"
#include "controls/Scene.h"
#include "harbour/Harbour.h"
#include "model/GameState.h"
#include "rules/Timings.h"

#include <QScopeGuard>

namespace crane {

void Hook::TravelHook(int direction, int x, int y) {
    const model::BusyScope busy(p_.state);
    // Heard from the first step until the hook stands still, or at once silent when the
    // travel is cut short by a restart or the closing game.
    const CraneMoments::Travel travel = direction == tdDown || direction == tdUp
                                            ? CraneMoments::Travel::Cable
                                            : CraneMoments::Travel::Carriage;
    p_.moments.travelStarted(travel);
    const auto stopped = qScopeGuard([this, travel] { p_.moments.travelStopped(travel); });
    auto& hook = p_.scene.ImgHook;
    for (;;) {
        switch (direction) {
        case tdDown:
            hook.setTop(hook.top() + kStep);
            break;
        case tdUp:
            hook.setTop(hook.top() - kStep);
            break;
        case tdRight:
            hook.setLeft(hook.left() + kStep);
            break;
        default:
            hook.setLeft(hook.left() - kStep);
            break;
        }
        const bool over =
            (direction == tdDown && hook.top() >= y) || (direction == tdUp && hook.top() <= y) ||
            (direction == tdRight && hook.left() >= x) || (direction == tdLeft && hook.left() <= x);
        if (over) {
            break;
        }
        FollowHook();
        carryBrick();
        p_.motion.Pause(rules::timings::kHookStep);
    }
    // The last step may overshoot; the snap comes before anything is painted.
    hook.move(x, y);
    FollowHook();
    carryBrick();
}

void Hook::carryBrick() {
    if (harbour::TBrick* carried = p_.harbour.carriedPicture()) {
        carried->move(p_.scene.ImgHook.left() + kCarryX, p_.scene.ImgHook.top() + kCarryY);
    }
}

void Hook::FollowHook() {
    auto& carriage = p_.scene.ImgCarriage;
    carriage.setGeometry({p_.scene.ImgHook.left() + p_.places.CarriageOffsetX, carriage.top(),
                          carriage.width(), p_.scene.ImgHook.top() - carriage.top()});
}

void Hook::SetGrip(bool closed) {
    // The picture is set even when the flag already agrees: a grip cut short halfway shows
    // a frame between the two.
    gripping_ = closed;
    controls::SetFrame(p_.scene.ImgHook, closed ? controls::frLast : 0);
}

void Hook::AnimateGrip(bool closed) {
    const model::BusyScope busy(p_.state);
    if (closed == gripping_) {
        return;
    }
    gripping_ = closed;
    p_.moments.happened(closed ? CraneMoments::Moment::GripClosing
                               : CraneMoments::Moment::GripOpening);
    p_.motion.PlayToFrame(p_.scene.ImgHook, closed ? controls::frLast : 0, pdToward);
}

} // namespace crane
