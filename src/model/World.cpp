/*
 * Moves crates between the columns, the hook and the lost list, and keeps the ship's heel. A carry
 * runs LowerHook, GrabBrick, RaiseHook, MoveCrane, LowerHook and putDownCarried, or ends in
 * loseCarried. Counts and weights are added up from the columns at each call, but the heel is
 * stored, so a changed load shows in it only after Rebalance.
 */
#include "World.h"

#include "Columns.h"

#include <stdexcept>
#include <utility>

namespace model {

// The array in the header has its size written out as 14, so changing kColumnCount alone stops the
// build here.
static_assert(kColumnCount == 14);

const TColumn& World::column(int position) const {
    if (position < 1 || position > kColumnCount) {
        throw std::out_of_range("column out of range");
    }
    return columns_.at(static_cast<std::size_t>(position - 1));
}

TColumn& World::columnAt(int position) {
    // Reuses the range check of column(); the cast is allowed because this method runs only on a
    // World that is not const.
    return const_cast<TColumn&>(std::as_const(*this).column(position));
}

CraneSituation World::situation() const {
    return {cranePos_, hookLowered_, carried_.has_value(), column(cranePos_).Count()};
}

int World::WeightSum(int first, int last) const {
    int sum = 0;
    for (int p = first; p <= last; ++p) {
        for (const Crate& crate : column(p).Bricks) {
            sum += crate.weight;
        }
    }
    return sum;
}

int World::CountBricks(int first, int last) const {
    int count = 0;
    for (int p = first; p <= last; ++p) {
        count += column(p).Count();
    }
    return count;
}

int World::cratesAboard() const {
    return CountBricks(kLeftHoldFirst, kLeftHoldLast) +
           CountBricks(kRightHoldFirst, kRightHoldLast);
}

int World::leftHoldWeight() const {
    return WeightSum(kLeftHoldFirst, kLeftHoldLast);
}

int World::rightHoldWeight() const {
    return WeightSum(kRightHoldFirst, kRightHoldLast);
}

// A crate on the hook or lost at sea still counts in totalBricks_, so either keeps this false.
// With no crates at all it is true.
bool World::AllLoaded() const {
    return cratesAboard() == totalBricks_;
}

bool World::Balanced() const {
    return AllLoaded() && leftHoldWeight() == rightHoldWeight();
}

// nextId_ is not reset, so a new task does not reuse the ids of the one before.
void World::ClearScene() {
    for (TColumn& c : columns_) {
        c.Bricks.clear();
    }
    carried_.reset();
    lost_.clear();
    totalBricks_ = 0;
    cranePos_ = 1;
    hookLowered_ = false;
    tilt_ = 0;
}

void World::PlaceTask(const TTask& task) {
    ClearScene();
    for (int k = 1; k <= 3; ++k) {
        for (const std::int32_t weight : task.Piles.at(static_cast<std::size_t>(k - 1))) {
            // Checked before the cast to a byte, which would turn 256 into 0.
            if (weight < 1 || weight > 255) {
                ClearScene();
                throw std::logic_error("a crate weighs 1 to 255");
            }
            columnAt(k).Bricks.push_back({nextId_++, static_cast<std::uint8_t>(weight)});
            ++totalBricks_;
        }
    }
}

void World::MoveCrane(int n) {
    const int to = cranePos_ + n;
    if (hookLowered_ || to < 1 || to > kColumnCount) {
        throw std::logic_error("the crane moves only along its gantry, with the hook up");
    }
    cranePos_ = to;
}

void World::LowerHook() {
    hookLowered_ = true;
}

void World::RaiseHook() {
    hookLowered_ = false;
}

bool World::GrabBrick() {
    auto& bricks = columnAt(cranePos_).Bricks;
    if (!hookLowered_ || carried_ || bricks.empty()) {
        return false;
    }
    // The crate is copied to the hook before pop_back destroys the original.
    carried_ = bricks.back();
    bricks.pop_back();
    return true;
}

void World::putDownCarried() {
    if (!carried_ || !hookLowered_ || !(isQuay(cranePos_) || isHold(cranePos_))) {
        throw std::logic_error("a carried crate stands only on the quay or in a hold");
    }
    columnAt(cranePos_).Bricks.push_back(*carried_);
    carried_.reset();
}

void World::loseCarried() {
    if (!carried_) {
        throw std::logic_error("no crate to lose");
    }
    lost_.push_back(*carried_);
    carried_.reset();
}

void World::Rebalance() {
    const int left = leftHoldWeight();
    const int right = rightHoldWeight();
    // Holds of 10 on the left and 12 on the right give 1 - 0 = 1; equal holds give 0.
    tilt_ = (right > left) - (right < left);
}

void World::Capsize() {
    // A ship that is over already stays as it is.
    if (tilt_ >= -1 && tilt_ <= 1) {
        // An upright ship stays at 0 here, so the heel must be set before the call.
        tilt_ *= 2;
    }
}

} // namespace model
