#pragma once

#include "TMySpeedButton.h"
#include "platform/ImageControl.h"
#include "platform/LabelControl.h"

#include <vector>

class QToolButton;

namespace controls {

class Artwork;

// The elements of the main window's harbour scene and control panel, declared in the
// order in which they are created: that order is the initial stacking, a later element
// drawn over an earlier one.
struct Scene {
    Scene(platform::ControlHost& host, const Artwork& artwork);

    platform::ControlHost& host;

    platform::ImageControl ImgBk{host};
    platform::ImageControl ImgRing{host};
    platform::ImageControl ImgBoat{host};
    platform::ImageControl ImgHook{host};
    platform::ImageControl ImgCarriage{host};
    TMySpeedButton btMode{host};
    TMySpeedButton btExecScript{host};
    QToolButton* btClose; // a windowed flat button, owned by the host
    // The sound switch beside it, in the gantry strip's free end; its glyph and words say
    // whether the game is heard, and are the game's to set.
    QToolButton* btSound;
    TMySpeedButton btCmdDown{host};
    TMySpeedButton btCmdUp{host};
    TMySpeedButton btCmdHook{host};
    TMySpeedButton btCmdUnhook{host};
    TMySpeedButton btCmdRight{host};
    TMySpeedButton btCmdLeft{host};
    TMySpeedButton btIncRStep{host};
    TMySpeedButton btDecRStep{host};
    TMySpeedButton btIncLStep{host};
    TMySpeedButton btDecLStep{host};
    platform::ImageControl ImgWaves{host};
    platform::ImageControl ImgSnubber{host};
    platform::ImageControl ImgTube{host};
    platform::ImageControl ImgScriptEdgeL{host};
    platform::ImageControl ImgSplash{host};
    platform::ImageControl ImgBrick{host};
    TMySpeedButton ImgMessage{host};
    platform::LabelControl LblMessage{host};
    platform::LabelControl lblWeight{host};
    TMySpeedButton btRestart{host};
    TMySpeedButton btParams{host};
};

} // namespace controls
