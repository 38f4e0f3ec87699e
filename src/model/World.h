#pragma once

#include "CraneSituation.h"
#include "TTask.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// A crate of cargo. Its id stays with it wherever it goes, so that a view can keep one
// picture for each crate.
struct Crate {
    int id = 0;
    std::uint8_t weight = 0;

    friend bool operator==(const Crate&, const Crate&) = default;
};

// One of the fourteen columns; Bricks[0] is the bottom crate.
struct TColumn {
    std::vector<Crate> Bricks;
    [[nodiscard]] int Count() const { return static_cast<int>(Bricks.size()); }
};

// The harbour without its pictures: the crates in the columns, on the hook and lost at sea,
// the crane's place and hook, and the ship's heel. It keeps its own rules: every crate of the
// task is in exactly one place, crates stand only on the quay and in the holds, the crane
// stays on its gantry and the heel within capsizing. An operation that would break a rule
// throws std::logic_error and changes nothing.
class World {
public:
    // Columns are numbered 1 to 14 from left to right.
    [[nodiscard]] const TColumn& column(int position) const;
    [[nodiscard]] int CranePos() const { return cranePos_; }
    [[nodiscard]] bool HookLowered() const { return hookLowered_; }
    [[nodiscard]] const std::optional<Crate>& Carried() const { return carried_; }
    [[nodiscard]] const std::vector<Crate>& LostBricks() const { return lost_; }
    [[nodiscard]] int TotalBricks() const { return totalBricks_; }
    // The ship's heel: −1, 0 or 1 in play, ±2 when capsizing; negative is to the left.
    [[nodiscard]] int Tilt() const { return tilt_; }
    // What the crane's commands depend on, for the refusal rule.
    [[nodiscard]] CraneSituation situation() const;

    [[nodiscard]] int WeightSum(int first, int last) const;
    [[nodiscard]] int CountBricks(int first, int last) const;
    // The crates in the two holds, and what each hold weighs.
    [[nodiscard]] int cratesAboard() const;
    [[nodiscard]] int leftHoldWeight() const;
    [[nodiscard]] int rightHoldWeight() const;
    [[nodiscard]] bool AllLoaded() const;
    [[nodiscard]] bool Balanced() const;

    // No crates anywhere, the crane over column 1 with its hook up, the ship upright.
    void ClearScene();
    // As ClearScene, then the task's piles on the quay, each crate with a new id.
    void PlaceTask(const TTask& task);

    // By `n` columns, to the right when positive; only with the hook up.
    void MoveCrane(int n);
    void LowerHook();
    void RaiseHook();
    // The top crate under the lowered hook onto the hook; false when there is none to take
    // or the hook already carries one.
    bool GrabBrick();
    // The carried crate stands on the column under the lowered hook, a quay pile or a hold.
    void putDownCarried();
    // The carried crate is lost at sea.
    void loseCarried();

    // The ship heels toward its heavier hold.
    void Rebalance();
    // The heel doubles as the ship goes over, once.
    void Capsize();

private:
    TColumn& columnAt(int position);

    std::array<TColumn, 14> columns_;
    int cranePos_ = 1;
    bool hookLowered_ = false;
    std::optional<Crate> carried_;
    std::vector<Crate> lost_;
    int totalBricks_ = 0;
    int tilt_ = 0;
    int nextId_ = 1;
};

} // namespace model
