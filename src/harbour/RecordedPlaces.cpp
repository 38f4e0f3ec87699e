/*
 * Copies the boat's and hook's corners from the scene and reduces the carriage and tube to offsets
 * from them.
 */
#include "RecordedPlaces.h"

#include "controls/Scene.h"

namespace harbour {

RecordedPlaces RecordedPlaces::takeFrom(const controls::Scene& scene) {
    RecordedPlaces places;
    places.BoatOriginLeft = scene.ImgBoat.left();
    places.BoatOriginTop = scene.ImgBoat.top();
    places.HookOriginLeft = scene.ImgHook.left();
    places.HookOriginTop = scene.ImgHook.top();
    // A carriage at 120 with the hook at 100 gives 20.
    places.CarriageOffsetX = scene.ImgCarriage.left() - scene.ImgHook.left();
    places.FunnelOffsetX = scene.ImgTube.left() - scene.ImgBoat.left();
    places.FunnelOffsetY = scene.ImgTube.top() - scene.ImgBoat.top();
    return places;
}

} // namespace harbour
