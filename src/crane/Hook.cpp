#include "Hook.h"

#include "Frames.h"
#include "controls/Scene.h"
#include "harbour/RecordedPlaces.h"

namespace crane {

void Hook::FollowHook() {
    auto& carriage = scene_.ImgCarriage;
    carriage.setGeometry({scene_.ImgHook.left() + places_.CarriageOffsetX, carriage.top(),
                          carriage.width(), scene_.ImgHook.top() - carriage.top()});
}

void Hook::SetGrip(bool closed) {
    if (closed == gripping_) {
        return;
    }
    gripping_ = closed;
    SetFrame(scene_.ImgHook, closed ? frLast : 0);
}

} // namespace crane
