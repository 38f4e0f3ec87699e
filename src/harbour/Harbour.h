#pragma once

#include "RecordedPlaces.h"
#include "TBrick.h"
#include "model/Columns.h"
#include "model/TTask.h"

#include <memory>
#include <vector>

class QImage;

namespace model {
struct GameState;
}
namespace controls {
struct Scene;
}
namespace platform {
class PeriodicTimer;
}

namespace harbour {

// One of the fourteen scene columns; Bricks[0] is the bottom brick.
struct TColumn {
    std::vector<std::unique_ptr<TBrick>> Bricks;
    [[nodiscard]] int Count() const { return static_cast<int>(Bricks.size()); }
};

// The state of the harbour world and its placement on the scene: the columns and their
// bricks, the crane's position and load, the lost bricks, and the ship's response to its
// load. Every brick is owned by exactly one of a column, the hook (Carried) or LostBricks.
class Harbour {
public:
    static constexpr int kColumnPitch = 50;
    static constexpr int kSlotPitch = 36;
    static constexpr int kQuayFloor = 387;
    static constexpr int kSeaFloor = 350;

    Harbour(controls::Scene& scene, platform::PeriodicTimer& snubberBlinkTimer,
            const model::GameState& state, const RecordedPlaces& places);
    ~Harbour();
    Harbour(const Harbour&) = delete;
    Harbour& operator=(const Harbour&) = delete;
    Harbour(Harbour&&) = delete;
    Harbour& operator=(Harbour&&) = delete;

    // Columns are numbered 1 to 14 from left to right.
    [[nodiscard]] TColumn& Column(int position);
    [[nodiscard]] const TColumn& Column(int position) const;

    std::int32_t CranePos = 1;
    bool HookLowered = false;
    std::unique_ptr<TBrick> Carried;
    std::vector<std::unique_ptr<TBrick>> LostBricks;
    std::int32_t TotalBricks = 0;

    // The ship's heel: −1, 0 or 1 in play, ±2 when capsizing; negative is to the left.
    [[nodiscard]] std::int32_t Tilt() const { return tilt_; }
    void SetTilt(std::int32_t t);

    void ClearColumns();
    void ClearScene();
    [[nodiscard]] std::unique_ptr<TBrick> NewBrick(int weight) const;
    // Makes `bitmap` a copy of the current frame of `picture`; white is its transparent colour.
    static void CopyPictureToBitmap(QImage& bitmap, const platform::ImageControl& picture);
    void PushBrick(std::unique_ptr<TBrick> brick, int position);
    void PlaceTask(const model::TTask& task);

    [[nodiscard]] int WeightSum(int first, int last) const;
    [[nodiscard]] int CountBricks(int first, int last) const;
    [[nodiscard]] bool AllLoaded() const;
    [[nodiscard]] bool Balanced() const;

    // The y of the bottom edge of the lowest brick the column can hold.
    [[nodiscard]] int ColumnBase(int position) const;
    // Where slot `slot` (0 at the bottom) of a column stands.
    [[nodiscard]] QPoint BrickPlace(int position, int slot) const;
    void LayoutBricks();
    void ShiftBricks(int dx, int dy);
    void Rebalance();
    void BringCraneToFront();

private:
    controls::Scene& scene_;
    platform::PeriodicTimer& snubberBlinkTimer_;
    const model::GameState& state_;
    const RecordedPlaces& places_;
    std::array<TColumn, model::kColumnCount> columns_;
    std::int32_t tilt_ = 0;
};

} // namespace harbour
