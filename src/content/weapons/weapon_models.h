#pragma once
// The weapons' own shapes, built once. Every model lies along +z (the barrel or blade) with the grip at the origin
// running down -y, as the hand's placeholder holds it.
#include "content/kit/model.h"

namespace Content::Weapons {

/// Where the pistol's barrel ends, in the model's space.
inline const engine::Vec3 kPistolMuzzle{0, 0.055f, 0.2f};
/// Where the bat's hurting end is, and its reach around that point.
inline const engine::Vec3 kBatSweetSpot{0, 0, 0.62f};
inline constexpr float kBatSweetRadius = 0.2f;  ///< m

const Kit::Model& PistolModel();
const Kit::Model& BatModel();
/// Wraps over the knuckles, so the fists have a look of their own in the choice panel.
const Kit::Model& KnuckleWrapModel();

}  // namespace Content::Weapons
