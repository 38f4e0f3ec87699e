#pragma once

#include "controls/Scene.h"

#include <vector>

// A windowless element of the scene and the name it has in the window's design.
struct SceneElement {
    const char* name;
    platform::GraphicControl* control;
};

// Every windowless element of the scene by name, in the order of creation.
std::vector<SceneElement> sceneElements(controls::Scene& scene);
