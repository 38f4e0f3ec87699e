/*
 * Pairs names with pointers to the controls inside the given scene, so that a test can go through
 * them in a loop and name the one that fails. The pointers own nothing and hold only while the
 * scene lives.
 */
#include "SceneElements.h"

std::vector<SceneElement> sceneElements(controls::Scene& s) {
    // A control added to the scene has to be entered here too, at its place in the order.
    return {
        {"ImgBk", &s.ImgBk},
        {"ImgRing", &s.ImgRing},
        {"ImgBoat", &s.ImgBoat},
        {"ImgHook", &s.ImgHook},
        {"ImgCarriage", &s.ImgCarriage},
        {"btMode", &s.btMode},
        {"btExecScript", &s.btExecScript},
        {"btCmdDown", &s.btCmdDown},
        {"btCmdUp", &s.btCmdUp},
        {"btCmdHook", &s.btCmdHook},
        {"btCmdUnhook", &s.btCmdUnhook},
        {"btCmdRight", &s.btCmdRight},
        {"btCmdLeft", &s.btCmdLeft},
        {"btIncRStep", &s.btIncRStep},
        {"btDecRStep", &s.btDecRStep},
        {"btIncLStep", &s.btIncLStep},
        {"btDecLStep", &s.btDecLStep},
        {"ImgWaves", &s.ImgWaves},
        {"ImgSnubber", &s.ImgSnubber},
        {"ImgTube", &s.ImgTube},
        {"ImgScriptEdgeL", &s.ImgScriptEdgeL},
        {"ImgSplash", &s.ImgSplash},
        {"ImgBrick", &s.ImgBrick},
        {"ImgMessage", &s.ImgMessage},
        {"LblMessage", &s.LblMessage},
        {"lblWeight", &s.lblWeight},
        {"btRestart", &s.btRestart},
        {"btParams", &s.btParams},
    };
}
