#pragma once

#include <cstdint>

namespace controls {
struct Scene;
}

namespace harbour {

// Where the movable scene pictures stand in the designed layout, taken once when the main
// window is created so that the scene can be put back.
struct RecordedPlaces {
    std::int32_t BoatOriginLeft = 0;
    std::int32_t BoatOriginTop = 0;
    std::int32_t HookOriginLeft = 0; // the hook above column 1, raised
    std::int32_t HookOriginTop = 0;
    std::int32_t CarriageOffsetX = 0;
    std::int32_t FunnelOffsetX = 0;
    std::int32_t FunnelOffsetY = 0;

    static RecordedPlaces takeFrom(const controls::Scene& scene);
};

} // namespace harbour
