/*
 * Compares the simulated harbour's model with what its windows hold and show, and turns each
 * disagreement into a line of text, so an empty list means that nothing was found. The function at
 * the bottom picks the checks: crates and script are compared at either kind of moment, leftovers
 * and drawing only when control is back at the top. A closing program gets a much shorter list.
 * The checks share the program and one growing message list, and a broken rule does not stop the
 * rules after it.
 */
#include "Invariants.h"

#include "crane/Hook.h"
#include "harbour/TBrick.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "support/TestProgram.h"

#include <set>
#include <stdexcept>

namespace {

// Every crate of the world has its one picture on the main window, and every crate picture
// there is a crate's.
void checkBricks(TestProgram& p, QStringList& broken) {
    const model::World& w = p.world();
    // Pictures are collected by address, so the same set can be compared further down with the
    // controls that really stand on the window.
    std::set<const harbour::TBrick*> pictures;
    // The lookup throws when the harbour has no picture under this id. Catching it here turns the
    // failure into a message and lets the remaining crates be looked at.
    const auto pictured = [&](const model::Crate& crate, const QString& where) {
        try {
            pictures.insert(&p.harbour().picture(crate.id));
        } catch (const std::out_of_range&) {
            broken << QStringLiteral("the crate of weight %1 %2 has no picture")
                          .arg(crate.weight)
                          .arg(where);
        }
    };
    for (int c = 1; c <= model::kColumnCount; ++c) {
        for (const model::Crate& crate : w.column(c).Bricks) {
            pictured(crate, QStringLiteral("in column %1").arg(c));
        }
    }
    // A crate on the hook or lost at sea is kept outside the columns, so it has to be visited
    // separately, or its picture would look like a surplus one.
    if (w.Carried()) {
        pictured(*w.Carried(), QStringLiteral("on the hook"));
    }
    for (const model::Crate& crate : w.LostBricks()) {
        pictured(crate, QStringLiteral("lost at sea"));
    }
    // A missing picture was reported above; this count finds the opposite, a picture kept for a
    // crate the world no longer has, such as 12 pictures where 11 were collected.
    if (p.harbour().pictureCount() != static_cast<int>(pictures.size())) {
        broken << QStringLiteral("the harbour keeps %1 crate pictures for %2 crates")
                      .arg(p.harbour().pictureCount())
                      .arg(pictures.size());
    }

    // The stacking order holds every kind of graphic control, so the cast picks out the crate
    // pictures and passes over the rest.
    std::set<const harbour::TBrick*> onScene;
    for (const platform::GraphicControl* control : p.fmMain().stackingOrder()) {
        if (const auto* brick = dynamic_cast<const harbour::TBrick*>(control)) {
            onScene.insert(brick);
        }
    }
    // Comparing the sets works in both directions: it finds a crate control that belongs to no
    // crate and a crate's picture that is not on the window. The two sizes in the message may be
    // equal even though the members differ.
    if (onScene != pictures) {
        broken << QStringLiteral("%1 brick controls on the main window are not the pictures of "
                                 "the %2 crates")
                      .arg(onScene.size())
                      .arg(pictures.size());
    }
}

// The stored script must be a header, a begin line, any number of crane commands and an end line,
// and the list in the script window must have as many lines as the store.
void checkScript(TestProgram& p, QStringList& broken) {
    const auto& entries = p.fmScript().store().entries();
    const int count = static_cast<int>(entries.size());
    // The length is tested first because the branch below reads the first, second and last
    // entries, which a shorter script may not have.
    if (count < 3) {
        broken << QStringLiteral("the script has %1 lines, fewer than its three fixed ones")
                      .arg(count);
    } else {
        if (entries.front().Code != model::cmdHeader) {
            broken << QStringLiteral("script line 0 has code %1, not the header")
                          .arg(entries.front().Code);
        }
        if (entries.at(1).Code != model::cmdBegin) {
            broken << QStringLiteral("script line 1 has code %1, not \"початок\"")
                          .arg(entries.at(1).Code);
        }
        if (entries.back().Code != model::cmdEnd) {
            broken << QStringLiteral("the last script line has code %1, not \"кінець\"")
                          .arg(entries.back().Code);
        }
        for (int i = 2; i < count - 1; ++i) {
            const int code = entries.at(static_cast<std::size_t>(i)).Code;
            // A code passes when it is not above cmdLeft, so a new crane command numbered beyond
            // it would be reported here until this bound is moved.
            if (code > model::cmdLeft) {
                broken << QStringLiteral("script line %1 has code %2, not a crane command")
                              .arg(i)
                              .arg(code);
            }
        }
    }
    const script::ScriptList& list = *p.fmScript().lbScript;
    if (list.count() != count) {
        broken << QStringLiteral("the script list shows %1 lines for %2 in the store")
                      .arg(list.count())
                      .arg(count);
    }
    // An index of -1 is accepted as no selection. For an empty list it is the only value that
    // passes, since 0 is already not below the count.
    if (list.itemIndex() < -1 || list.itemIndex() >= list.count()) {
        broken << QStringLiteral("the script list selects line %1 of %2")
                      .arg(list.itemIndex())
                      .arg(list.count());
    }
}

// Nothing that an action shows or switches off only for its own duration is left behind.
void checkNothingLeftOver(TestProgram& p, QStringList& broken) {
    // Only a positive depth is reported here, because the caller has already tested for a negative
    // one.
    if (p.state().BusyDepth > 0) {
        broken << QStringLiteral("BusyDepth is %1 with nothing under way").arg(p.state().BusyDepth);
    }
    // The busy depth and the hints are tested before the early return below, so they must be
    // restored even when the program is closing.
    if (!p.loop().hints().isOn()) {
        broken << QStringLiteral("the hints are still off with nothing under way");
    }
    // A closing program leaves a run where it was cut off.
    if (p.loop().isTerminating()) {
        return;
    }
    if (p.state().Running) {
        broken << QStringLiteral("a script run is still marked as running with nothing under way");
    }
    if (!p.fmScript().isEnabled()) {
        broken << QStringLiteral("the script window is still disabled with no run under way");
    }
    if (p.fmMain().scene.ImgSplash.isVisible()) {
        broken << QStringLiteral("the splash is still shown with nothing under way");
    }
    if (p.fmMain().scene.ImgBrick.isVisible()) {
        broken << QStringLiteral("the floating crate is still shown with nothing under way");
    }
}

// ---- What is drawn, compared with the model, while no action runs ----------------------

QString at(QPoint p) {
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// True while the lowered hook holds a crate over a hold. That covers a crate just gripped there
// and one lowered to be let go, and the two cannot be told apart from the model, so callers use
// this to allow a second state, not to demand it.
bool takenOutOfAHold(const model::World& w) {
    return w.HookLowered() && w.Carried() && model::isHold(w.CranePos());
}

// Maps the tilt to a picture of the ship: 0 gives frame 0, -1 and -2 give frames 1 and 2, and 1
// and 2 give frames 3 and 4.
int shipFrameFor(int tilt) {
    return tilt == 0 ? 0 : (tilt < 0 ? -tilt : tilt + 2);
}

void checkHook(TestProgram& p, QStringList& broken) {
    const model::World& h = p.world();
    const controls::Scene& scene = p.fmMain().scene;
    const auto& places = p.fmMain().places;
    const auto& hook = scene.ImgHook;
    // Crane positions count from 1, so position 1 is the hook's origin itself and position 3 lies
    // two column pitches to the right of it.
    const int left = (h.CranePos() - 1) * harbour::Harbour::kColumnPitch + places.HookOriginLeft;
    if (hook.left() != left) {
        broken << QStringLiteral("the hook is drawn at x %1, but CranePos %2 puts it at x %3")
                      .arg(hook.left())
                      .arg(h.CranePos())
                      .arg(left);
    }
    // A raised hook has one exact height. For a lowered one the test below asks only that it be
    // under that height, y growing downwards.
    if (!h.HookLowered() && hook.top() != places.HookOriginTop) {
        broken << QStringLiteral("the raised hook is drawn at y %1, not %2")
                      .arg(hook.top())
                      .arg(places.HookOriginTop);
    }
    if (h.HookLowered() && hook.top() <= places.HookOriginTop) {
        broken << QStringLiteral("the lowered hook is drawn raised, at y %1").arg(hook.top());
    }
    // The last frame of the hook's picture stands for a closed grip and frame 0 for an open one.
    const int frame = p.hook().Gripping() ? hook.frameCount() - 1 : 0;
    if (hook.currentFrame() != frame) {
        broken << QStringLiteral("the hook shows frame %1, but Gripping %2 asks for frame %3")
                      .arg(hook.currentFrame())
                      .arg(p.hook().Gripping())
                      .arg(frame);
    }
    // The carriage must keep its sideways offset from the hook, and its bottom edge must lie
    // exactly on the hook's top edge, so that no gap shows when the hook goes down.
    const auto& carriage = scene.ImgCarriage;
    if (carriage.left() != hook.left() + places.CarriageOffsetX ||
        carriage.top() + carriage.height() != hook.top()) {
        broken << QStringLiteral("the carriage and its cables do not meet the hook");
    }
    // A crate taken by the lowered hook stays where it stood until the hook moves: a ship
    // that settled under a crate let go just before may have carried it a little lower.
    const harbour::TBrick* carried = p.harbour().carriedPicture();
    // There is no carried picture when the hook is empty, and then nothing is compared. Otherwise
    // the crate must hang at a fixed offset from the hook's top left corner.
    if (carried != nullptr && !h.HookLowered()) {
        const QPoint place =
            hook.geometry().topLeft() + QPoint(crane::Hook::kCarryX, crane::Hook::kCarryY);
        if (carried->geometry().topLeft() != place || !carried->isVisible()) {
            broken << QStringLiteral(
                          "the carried crate is drawn at %1, not hanging from the hook at %2")
                          .arg(at(carried->geometry().topLeft()))
                          .arg(at(place));
        }
    }
}

// Places every crate in a column by its slot and then looks at the lost ones. The crate on the
// hook is left to the check of the hook.
void checkCrates(TestProgram& p, QStringList& broken) {
    const harbour::Harbour& h = p.harbour();
    const model::World& w = p.world();
    const controls::Scene& scene = p.fmMain().scene;
    const int waterline = scene.ImgWaves.top() + 20;
    // Crates in the holds sail with the ship; at the berth the shift is nothing.
    const int shipShift = scene.ImgBoat.left() - p.fmMain().places.BoatOriginLeft;
    for (int c = 1; c <= model::kColumnCount; ++c) {
        const auto& crates = w.column(c).Bricks;
        for (int slot = 0; slot < static_cast<int>(crates.size()); ++slot) {
            const harbour::TBrick* brick = &h.picture(crates.at(static_cast<std::size_t>(slot)).id);
            QPoint place = h.brickPlace(c, slot);
            // Only the holds move with the ship, and only sideways here; crates in the other
            // columns must stay where brickPlace puts them.
            if (model::isHold(c)) {
                place.rx() += shipShift;
            }
            if (brick->geometry().topLeft() != place) {
                broken << QStringLiteral(
                              "the crate in slot %1 of column %2 is drawn at %3, not at %4")
                              .arg(slot)
                              .arg(c)
                              .arg(at(brick->geometry().topLeft()))
                              .arg(at(h.brickPlace(c, slot)));
            }
            // Only a sunk ship takes its crates under water, where they vanish.
            if (brick->isVisible() != (place.y() <= waterline)) {
                broken << QStringLiteral("the crate in slot %1 of column %2 is %3")
                              .arg(slot)
                              .arg(c)
                              .arg(brick->isVisible() ? QStringLiteral("shown under water")
                                                      : QStringLiteral("hidden above the water"));
            }
        }
    }
    for (const model::Crate& crate : w.LostBricks()) {
        const harbour::TBrick& brick = h.picture(crate.id);
        const int bottom = brick.top() + brick.height();
        // A lost crate must be visible with its bottom edge from y 485 to 514, both included. With
        // its top at 470 and a height of 30 the bottom is 500, which passes.
        if (!brick.isVisible() || bottom < 485 || bottom > 514) {
            broken << QStringLiteral("a lost crate is not floating: its bottom at y %1, %2")
                          .arg(bottom)
                          .arg(brick.isVisible() ? QStringLiteral("shown")
                                                 : QStringLiteral("hidden"));
        }
    }
}

// The ship has three valid situations, each with its own place: in port at a depth set by its
// load, capsized at the berth, or sailed out of the window.
void checkShip(TestProgram& p, QStringList& broken) {
    const model::World& h = p.world();
    const controls::Scene& scene = p.fmMain().scene;
    const auto& places = p.fmMain().places;
    const auto& boat = scene.ImgBoat;
    if (!boat.isVisible() || !scene.ImgTube.isVisible() || !scene.ImgWaves.isVisible()) {
        broken << QStringLiteral("the ship, its funnel or its waterline is hidden");
    }
    if (boat.currentFrame() != shipFrameFor(h.Tilt())) {
        broken << QStringLiteral("the ship shows frame %1 for Tilt %2")
                      .arg(boat.currentFrame())
                      .arg(h.Tilt());
    }
    // The funnel is tied to the ship in both directions, the waterline only by its left edge, so
    // the ship can settle without the waterline being expected to go down with it.
    if (scene.ImgTube.geometry().topLeft() !=
            boat.geometry().topLeft() + QPoint(places.FunnelOffsetX, places.FunnelOffsetY) ||
        scene.ImgWaves.left() != boat.left()) {
        broken << QStringLiteral("the funnel or the waterline has parted from the ship");
    }
    // A tilt of 2 to either side means that the ship has gone down.
    const bool sunk = std::abs(h.Tilt()) == 2;
    if (p.state().InPort) {
        // A crate just taken out of a hold weighs on the ship until the hook rises; one
        // lowered to be let go there does not yet.
        const int aboard = h.CountBricks(5, 11);
        // Each crate aboard lowers the ship by 4 pixels, so with 3 crates its top belongs 12 below
        // the origin.
        const QPoint berth(places.BoatOriginLeft, places.BoatOriginTop + 4 * aboard);
        // When one of 3 crates is gripped, the count falls to 2 and asks for 8 pixels, while the
        // ship may still lie at 12. One crate's depth more is therefore accepted until the hook
        // rises.
        const bool orTakenOut = takenOutOfAHold(h) && boat.top() == berth.y() + 4;
        // A sunk ship that still counts as being in port is reported wherever it is drawn.
        if (sunk || (boat.geometry().topLeft() != berth && !orTakenOut)) {
            broken << QStringLiteral(
                          "the ship in port is drawn at %1 with Tilt %2; its load puts it at %3")
                          .arg(at(boat.geometry().topLeft()))
                          .arg(h.Tilt())
                          .arg(at(berth));
        }
    } else if (sunk) {
        // A capsized ship must reach at least as far down as the bottom of the waves picture and
        // must not have left the berth sideways.
        if (boat.top() + boat.height() < scene.ImgWaves.top() + scene.ImgWaves.height() ||
            boat.left() != places.BoatOriginLeft) {
            broken << QStringLiteral("the capsized ship is drawn afloat at %1")
                          .arg(at(boat.geometry().topLeft()));
        }
    } else if (boat.left() < p.fmMain().width()) {
        broken << QStringLiteral("the ship has sailed, but is drawn at %1 with Tilt %2")
                      .arg(at(boat.geometry().topLeft()))
                      .arg(h.Tilt());
    }
}

// The bollard and the ring: blinking, cast off, lit only under the pointer, or at rest.
void checkLights(TestProgram& p, QStringList& broken) {
    const model::World& h = p.world();
    const controls::Scene& scene = p.fmMain().scene;
    // Whether a light blinks is read from its timer, since a single frame cannot tell a blinking
    // light from one lit by the pointer.
    const bool snubberBlinks = p.fmMain().SnubberBlinkTimer.isEnabled();
    const bool ringBlinks = p.fmMain().RingBlinkTimer.isEnabled();
    const platform::GraphicControl* under = p.fmMain().hoveredControl();
    const int bollard = scene.ImgSnubber.currentFrame();
    if (!p.state().InPort) {
        // Once the ship is out of port the bollard must show frame 2, take no clicks and stand
        // still, whether the ship sailed or sank.
        if (bollard != 2 || scene.ImgSnubber.isEnabled() || snubberBlinks) {
            broken << QStringLiteral("after the voyage the bollard shows frame %1, %2, %3")
                          .arg(bollard)
                          .arg(scene.ImgSnubber.isEnabled() ? "enabled" : "disabled")
                          .arg(snubberBlinks ? "blinking" : "still");
        }
    } else {
        if (bollard != 0 && bollard != 1) {
            broken << QStringLiteral("the bollard in port shows frame %1").arg(bollard);
        }
        // A blinking bollard requires an even load. Gripping a crate in a hold upsets the model's
        // balance while the hook is still down, so that moment is let through.
        if (snubberBlinks && !h.Balanced() && !takenOutOfAHold(h)) {
            broken << QStringLiteral("the bollard blinks for a ship that is not loaded evenly");
        }
        // Frame 1 is the lit one. While blinking either frame is right; without blinking only the
        // pointer over the bollard explains it.
        if (!snubberBlinks && bollard == 1 && under != &scene.ImgSnubber) {
            broken << QStringLiteral(
                "the bollard is lit without blinking, with the pointer away from it");
        }
    }
    const int ring = scene.ImgRing.currentFrame();
    if (ring != 0 && ring != 1) {
        broken << QStringLiteral("the ring shows frame %1").arg(ring);
    }
    // The ring may blink only after a ship has left port without sinking.
    if (ringBlinks && (p.state().InPort || std::abs(h.Tilt()) == 2)) {
        broken << QStringLiteral("the ring blinks with no departed ship");
    }
    // A steadily lit ring needs three things together: the pointer over it, the ship in port and a
    // bollard that is not blinking.
    if (!ringBlinks && ring == 1 &&
        (under != &scene.ImgRing || !p.state().InPort || snubberBlinks)) {
        broken << QStringLiteral(
            "the ring is lit without blinking and without the pointer lighting it");
    }
}

// The control panel as the game state enables it, with no run under way.
void checkControlPanel(TestProgram& p, QStringList& broken) {
    const controls::Scene& s = p.fmMain().scene;
    const bool commands = p.state().InPort;
    // Compares one button with its expected state and names it in the message, so a failure points
    // at the control itself.
    const auto expect = [&](const platform::GraphicControl& button, const char* name,
                            bool enabled) {
        if (button.isEnabled() != enabled) {
            broken << QStringLiteral("%1 is %2 with the ship %3 and no run")
                          .arg(QLatin1String(name))
                          .arg(button.isEnabled() ? "enabled" : "disabled")
                          .arg(p.state().InPort ? "in port" : "gone");
        }
    };
    expect(s.btCmdDown, "btCmdDown", commands);
    expect(s.btCmdUp, "btCmdUp", commands);
    expect(s.btCmdHook, "btCmdHook", commands);
    expect(s.btCmdUnhook, "btCmdUnhook", commands);
    expect(s.btCmdRight, "btCmdRight", commands);
    expect(s.btCmdLeft, "btCmdLeft", commands);
    expect(s.btIncRStep, "btIncRStep", commands);
    expect(s.btDecRStep, "btDecRStep", commands);
    expect(s.btIncLStep, "btIncLStep", commands);
    expect(s.btDecLStep, "btDecLStep", commands);
    expect(s.btMode, "btMode", commands);
    expect(s.btExecScript, "btExecScript", commands);
    // These two must work even when the ship is gone, so that a new attempt can be started; the
    // buttons above follow the ship.
    expect(s.btParams, "btParams", true);
    expect(s.btRestart, "btRestart", true);
    // "Почати з початку" is bold exactly when a crate of the task is lost.
    if (const bool lost = !p.world().LostBricks().empty(); s.btRestart.font().bold() != lost) {
        broken << QStringLiteral("the restart button is %1 with %2 crate(s) lost")
                      .arg(s.btRestart.font().bold() ? "bold" : "plain")
                      .arg(p.world().LostBricks().size());
    }
    // The caption is compared as exact text, so a change of wording in the window has to be made
    // here too.
    if (s.btExecScript.caption() != QStringLiteral("Виконати програму")) {
        broken << QStringLiteral("with no run the Execute button reads \"%1\"")
                      .arg(s.btExecScript.caption());
    }
}

// After every input that has come back to the top: what the pupil sees is what the model
// says, and no request is left parked for a later command.
void checkPicture(TestProgram& p, QStringList& broken) {
    if (p.state().AbortRequested) {
        broken << QStringLiteral("a restart or new task is still pending with nothing under way");
    }
    // These checks only read the program and append to the list, so their order decides nothing
    // but the order of the messages.
    checkHook(p, broken);
    checkCrates(p, broken);
    checkShip(p, broken);
    checkLights(p, broken);
    checkControlPanel(p, broken);
}

} // namespace

QStringList brokenInvariants(TestProgram& p, Moment moment) {
    QStringList broken;
    // This is tested at every moment, even while closing, because a depth below zero means that
    // more actions were ended than begun.
    if (p.state().BusyDepth < 0) {
        broken << QStringLiteral("BusyDepth is negative: %1").arg(p.state().BusyDepth);
    }
    if (p.loop().isTerminating()) {
        // A closing program drops its actions where they stand; only what the guards put
        // back on the way out is still owed.
        if (moment == Moment::AtTop) {
            checkNothingLeftOver(p, broken);
        }
        return broken;
    }
    // Both of these run in the middle of an action as well, so code that changes crates or the
    // script must keep model and window in step before control can get here.
    checkBricks(p, broken);
    checkScript(p, broken);
    if (moment == Moment::AtTop) {
        checkNothingLeftOver(p, broken);
        // A run still marked at the top has just been reported as left over. Comparing the picture
        // then would judge a half-finished run by the rules for a resting harbour.
        if (!p.state().Running) {
            checkPicture(p, broken);
        }
    }
    return broken;
}
