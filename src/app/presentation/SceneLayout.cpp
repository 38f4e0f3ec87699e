/*
 * Brings the whole scene back to the start of a task in one pass: blinking stops, the crates are
 * laid out, then the hook, the ship and the bollard return to their places and first frames.
 */
#include "SceneLayout.h"

#include "TfmMain.h"
#include "controls/Frames.h"
#include "crane/Hook.h"
#include "harbour/Harbour.h"

namespace app {

void SceneLayout::layOutTask() {
    controls::Scene& scene = p_.fmMain.scene;
    const harbour::RecordedPlaces& places = p_.fmMain.places;

    scene.ImgSnubber.setEnabled(true);
    // Stopped first, so that no later tick flips the bollard away from the frame 0 set at the end.
    p_.fmMain.SnubberBlinkTimer.setEnabled(false);
    p_.fmMain.RingBlinkTimer.setEnabled(false);

    p_.hook.SetGrip(false);
    p_.harbour.PlaceTask();
    p_.harbour.LayoutBricks();

    scene.ImgHook.move(places.HookOriginLeft, places.HookOriginTop);
    p_.hook.FollowHook();
    scene.ImgHook.bringToFront();

    scene.ImgBoat.setAutoSize(true);
    scene.ImgTube.setAutoSize(true);
    scene.ImgBoat.move(places.BoatOriginLeft, places.BoatOriginTop);
    // The waves and the funnel take their positions from the boat, so it has to be moved before
    // them.
    scene.ImgWaves.setLeft(scene.ImgBoat.left());
    scene.ImgTube.move(scene.ImgBoat.left() + places.FunnelOffsetX,
                       scene.ImgBoat.top() + places.FunnelOffsetY);

    controls::SetFrame(scene.ImgBoat, 0);
    scene.ImgBoat.show();
    scene.ImgTube.show();
    scene.ImgWaves.show();

    scene.ImgSnubber.bringToFront();
    controls::SetFrame(scene.ImgSnubber, 0);
}

} // namespace app
