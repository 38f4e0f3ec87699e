/*
 * Hides the balloon's picture and label together; the picture's visibility answers for both.
 */
#include "Balloon.h"

#include "controls/Scene.h"

namespace app {

bool Balloon::IsShown() const { return scene_.ImgMessage.isVisible(); }

void Balloon::HideBalloon() {
    scene_.ImgMessage.hide();
    scene_.LblMessage.hide();
}

} // namespace app
