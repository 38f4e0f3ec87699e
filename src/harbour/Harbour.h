#pragma once

#include "RecordedPlaces.h"
#include "TBrick.h"

#include <QPoint>
#include <map>
#include <memory>

class QImage;

namespace model {
struct GameState;
class World;
} // namespace model
namespace controls {
struct Scene;
}
namespace platform {
class PeriodicTimer;
}

namespace harbour {

// The harbour as the pupil sees it: one picture for every crate of the world, where the
// world says the crate is, and the ship settling under its load. It reads the world and
// never changes it.
class Harbour {
public:
    static constexpr int kColumnPitch = 50;
    static constexpr int kSlotPitch = 36;
    static constexpr int kQuayFloor = 387;
    static constexpr int kSeaFloor = 350;
    // A crate stands in its column, and hangs from the hook, this far right of the hook.
    static constexpr int kCrateInset = 26;

    Harbour(controls::Scene& scene, platform::PeriodicTimer& snubberBlinkTimer,
            const model::GameState& state, const RecordedPlaces& places, const model::World& world);
    ~Harbour();
    Q_DISABLE_COPY_MOVE(Harbour)

    // Drops every crate picture.
    void ClearScene();
    // Drops every crate picture and makes one for each crate of the world, in the world's
    // order, so that crates higher in a pile are drawn over those below.
    void PlaceTask();

    // The picture of a crate of the world.
    [[nodiscard]] TBrick& picture(int crateId) const;
    // The picture of the crate on the hook, or none.
    [[nodiscard]] TBrick* carriedPicture() const;
    // How many crate pictures there are.
    [[nodiscard]] int pictureCount() const { return static_cast<int>(pictures_.size()); }

    [[nodiscard]] std::unique_ptr<TBrick> newBrick(int weight) const;
    // Makes `bitmap` a copy of the current frame of `picture`; white is its transparent colour.
    static void CopyPictureToBitmap(QImage& bitmap, const platform::ImageControl& picture);

    // The y of the bottom edge of the lowest brick the column can hold.
    [[nodiscard]] int ColumnBase(int position) const;
    // Where slot `slot` (0 at the bottom) of a column stands.
    [[nodiscard]] QPoint brickPlace(int position, int slot) const;
    void LayoutBricks();
    void ShiftBricks(int dx, int dy);
    // The ship shows the world's heel.
    void showTilt();
    // The ship settles under its load: it heels, sinks a little with every crate and the
    // bollard blinks once it may sail.
    void Rebalance();
    void BringCraneToFront();

private:
    controls::Scene& scene_;
    platform::PeriodicTimer& snubberBlinkTimer_;
    const model::GameState& state_;
    const RecordedPlaces& places_;
    const model::World& world_;
    std::map<int, std::unique_ptr<TBrick>> pictures_;
};

} // namespace harbour
