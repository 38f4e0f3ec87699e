#pragma once

#include <QString>

namespace model {
struct GameState;
class World;
} // namespace model

// The harbour told in words, for a pupil who hears the game rather than sees it: short
// sentences in the game's language, read from the world alone. Columns are named by the
// numbers on the gantry, crates by their weights, piles from the bottom crate up.
namespace rules::words {

// Where the crane stands, what stands under it, the hook and the crate it carries:
// "Кран над стовпцем 6, лівий трюм: вантаж 2. Гак опущено, несе вантаж 3."
QString crane(const model::World& world);
// The three quay piles, each from its bottom crate up.
QString quay(const model::World& world);
// What each hold weighs.
QString holds(const model::World& world);
// What a crane command changed, from the world as last told to the world now: the crane
// always, then a crate lost at sea and the holds' weights when they changed.
QString change(const model::World& told, const model::World& now);
// The whole scene: the crane, the quay, the holds with their crates, the ship's heel, the
// crates lost and how the voyage stands.
QString whole(const model::World& world, const model::GameState& state);

} // namespace rules::words
