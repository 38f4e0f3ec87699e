#include "ControlPanel.h"

#include "controls/Scene.h"
#include "harbour/Harbour.h"
#include "script/Commands.h"

namespace app {

void ControlPanel::LabelCommandButtons() {
    const auto& names = script::CommandNames();
    scene_.btCmdDown.setCaption(names[script::cmdDown]);
    scene_.btCmdUp.setCaption(names[script::cmdUp]);
    scene_.btCmdHook.setCaption(names[script::cmdGrab]);
    scene_.btCmdUnhook.setCaption(names[script::cmdRelease]);
}

bool ControlPanel::SceneUntouched() const { return scene_.btRestart.tag() == 1; }

void ControlPanel::SetSceneUntouched(bool value) {
    scene_.btRestart.setTag(value ? 1 : 0);
    const int onScene = harbour_.CountBricks(1, 11) + (harbour_.Carried ? 1 : 0);
    QFont font = scene_.btRestart.font();
    font.setBold(onScene != harbour_.TotalBricks);
    scene_.btRestart.setFont(font);
}

} // namespace app
