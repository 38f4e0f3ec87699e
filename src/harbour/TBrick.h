#pragma once

#include "platform/ImageControl.h"

#include <cstdint>

namespace harbour {

// A cargo brick on the scene, labelled with its weight.
class TBrick : public platform::ImageControl {
public:
    TBrick(platform::ControlHost& host, std::uint8_t weight) : ImageControl(host), Weight(weight) {}

    std::uint8_t Weight;
};

} // namespace harbour
