#pragma once
// What combos are worth in play: the hero's own buffs, carried for the combo manager, and the special melee
// weapons whose chains make their blows hit harder, each buff with its own look.
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace Content::Effects {

/// The hero's combo buffs on a carrier that joins the combo manager: speed, defence, fall immunity, health and
/// experience from the overall chain, and a fists finisher.
void AddHeroCombos(engine::SceneObject& hero);

/// A special melee weapon: its own chain raises its damage while a glowing trail follows the edge.
void AddWeaponCombo(engine::SceneObject& weapon, engine::SceneObject& edge, const engine::Vec3& edgePoint,
                    const engine::Vec4& glow);

}  // namespace Content::Effects
