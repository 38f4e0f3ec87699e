#pragma once

#include "platform/ImageControl.h"

namespace harbour {

// A cargo brick on the scene, its weight printed on its picture; the world keeps the weight.
class TBrick : public platform::ImageControl {
public:
    explicit TBrick(platform::ControlHost& host) : ImageControl(host) {}
};

} // namespace harbour
