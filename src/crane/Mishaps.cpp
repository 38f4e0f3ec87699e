/*
 * Plays the falls and the voyages as blocking loops: move the pictures one step, then wait in
 * Motion::Pause, which keeps the event loop running. That wait can throw the silent abort, so what
 * must be undone is held in scope objects, and what stands after a loop happens only if the loop
 * ran to its end. Both falls need a carried crate, and the funnel's fall ends by handing its crate
 * to the sea's. The voyages clear InPort before they tell the game that the controls changed.
 */
#include "Mishaps.h"

#include "CraneMoments.h"
#include "CraneReports.h"
#include "CraneTexts.h"
#include "Motion.h"
#include "controls/Frames.h"
#include "controls/Scene.h"
#include "harbour/Harbour.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/World.h"
#include "platform/HintSwitch.h"
#include "platform/PeriodicTimer.h"
#include "rules/Timings.h"

#include <QScopeGuard>

namespace crane {

void Mishaps::DropIntoSea(int dx, int dy) {
    const model::BusyScope busy(p_.state);
    auto& scene = p_.scene;
    harbour::TBrick& brick = *p_.harbour.carriedPicture();
    brick.show();
    brick.bringToFront();
    const int seaBottom = scene.ImgSplash.top() + scene.ImgSplash.height();
    // dy grows by 2 a step, so a crate thrown upwards slows, turns and falls. Starting at -25, as
    // from the funnel, it first climbs 25 + 23 + ... + 1 = 169 pixels in 13 steps.
    while (brick.top() + brick.height() < seaBottom) {
        brick.move(brick.left() + dx, brick.top() + dy);
        dy += 2;
        p_.motion.Pause(rules::timings::kFallStep);
    }

    scene.ImgSplash.setLeft(brick.left() - 82);
    brick.hide();
    p_.moments.happened(CraneMoments::Moment::CrateInSea);
    PlaySplash();
    p_.motion.Pause(rules::timings::kAfterImpact);

    auto& floating = scene.ImgBrick;
    // Harbour::newBrick copies this picture's current frame for a new crate, so frame 0 must be
    // back even after an abort. The guard runs when the method ends, after the last frame has been
    // copied below.
    const auto backToCrate = qScopeGuard([&floating] {
        floating.hide();
        controls::SetFrame(floating, 0);
    });
    floating.move(brick.left(), 485 + p_.random.below(30) - floating.height());
    floating.show();
    p_.motion.ShowFrameThenPlay(floating, 1, controls::frLast, pdToward);

    // The lost brick keeps the look of the floating top, without its weight.
    QImage bitmap;
    harbour::Harbour::CopyPictureToBitmap(bitmap, floating);
    brick.setBitmap(bitmap, QColor(Qt::white));
    brick.move(floating.left(), floating.top());
    brick.show();
    // The world learns of the loss only here: an abort earlier in the fall leaves the crate
    // carried.
    p_.world.loseCarried();
}

void Mishaps::PlaySplash() {
    auto& splash = p_.scene.ImgSplash;
    const auto hideSplash = qScopeGuard([&splash] { splash.hide(); });
    splash.show();
    splash.bringToFront();
    p_.scene.ImgSnubber.bringToFront();
    p_.motion.ShowFrameThenPlay(splash, 0, controls::frLast, pdToward);
}

void Mishaps::DropIntoFunnel() {
    const model::BusyScope busy(p_.state);
    auto& tube = p_.scene.ImgTube;
    harbour::TBrick& brick = *p_.harbour.carriedPicture();
    int v = 0;
    // The fall starts from rest and gains 2 pixels a step: 2, 4, 6, so 12 pixels after three
    // steps.
    while (brick.top() < tube.top()) {
        v += 2;
        brick.setTop(brick.top() + v);
        p_.motion.Pause(rules::timings::kFallStep);
    }
    brick.hide();
    p_.moments.happened(CraneMoments::Moment::CrateInFunnel);
    {
        // This block closes before the crate shows again, so the tube is back at frame 0 when the
        // crate flies out.
        const auto atRest = qScopeGuard([&tube] { controls::SetFrame(tube, 0); });
        p_.motion.ShowFrameThenPlay(tube, 1, controls::frLast, pdToward);
        p_.motion.Pause(rules::timings::kAfterImpact);
    }
    brick.show();
    // A draw of 0 or 1 becomes -1 or 1, and the speed starts at 1, so the crate never goes
    // straight up.
    const int side = 2 * p_.random.below(2) - 1;
    const int speed = p_.random.below(4) + 1;
    DropIntoSea(side * speed, -25);
}

void Mishaps::Capsize() {
    const model::BusyScope busy(p_.state);
    const platform::HintsOff noHints(p_.hints);
    p_.state.InPort = false;
    p_.reports.controlsChanged();

    auto& scene = p_.scene;
    p_.world.Capsize();
    p_.harbour.showTilt();
    p_.moments.happened(CraneMoments::Moment::ShipHeels);
    controls::SetFrame(scene.ImgSnubber, 2);
    scene.ImgBoat.setAutoSize(false);
    scene.ImgTube.setAutoSize(false);
    const int wavesBottom = scene.ImgWaves.top() + scene.ImgWaves.height();
    while (scene.ImgBoat.top() + scene.ImgBoat.height() < wavesBottom) {
        // The boat moves first, since the tube and the crates in the holds are placed from its new
        // top.
        scene.ImgBoat.setTop(scene.ImgBoat.top() + 2);
        scene.ImgTube.setTop(scene.ImgBoat.top() + p_.places.FunnelOffsetY);
        p_.harbour.LayoutBricks();
        // A restart or new task asked for meanwhile ends the voyage here.
        p_.motion.Pause(rules::timings::kVoyageStep);
    }
    p_.moments.happened(CraneMoments::Moment::ShipSank);
    p_.reports.voyageEnded(texts::capsized());
}

void Mishaps::SailAway() {
    const model::BusyScope busy(p_.state);
    const platform::HintsOff noHints(p_.hints);
    p_.state.InPort = false;
    p_.reports.controlsChanged();

    auto& scene = p_.scene;
    controls::SetFrame(scene.ImgSnubber, 2);
    p_.moments.happened(CraneMoments::Moment::ShipSails);
    while (scene.ImgBoat.left() < p_.clientWidth()) {
        scene.ImgBoat.setLeft(scene.ImgBoat.left() + 5);
        scene.ImgTube.setLeft(scene.ImgBoat.left() + p_.places.FunnelOffsetX);
        scene.ImgWaves.setLeft(scene.ImgBoat.left());
        // Shifted, not laid out: LayoutBricks takes no account of the boat's left edge and would
        // put the crates back where they started.
        p_.harbour.ShiftBricks(5, 0);
        // A restart or new task asked for meanwhile ends the voyage here.
        p_.motion.Pause(rules::timings::kVoyageStep);
    }
    p_.moments.happened(CraneMoments::Moment::ShipSailedOff);
    p_.reports.voyageEnded(texts::sailedAway());
    p_.ringBlinkTimer.setEnabled(true);
}

} // namespace crane
