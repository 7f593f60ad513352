#pragma once
// The hero's weapon holder: his slots, with the fists in hand and a bat and a pistol to choose.
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Weapons {

/// Catalogue ids the hero's starting weapons are stored under.
inline constexpr int kBatItemId = 101;
inline constexpr int kPistolItemId = 108;
inline constexpr int kUniversalSlotItemId = 4201;  ///< the item that unlocks the hero's slot for any weapon

/// Slot order: 0 fists, 1 melee, 2 additional, 3 main, 4 heavy, 5 universal.
enum HeroSlot : int { Fists = 0, Melee = 1, Additional = 2, Main = 3, Heavy = 4, Universal = 5 };

const engine::Template& FistsTemplate();
const engine::Template& BatTemplate();
const engine::Template& PistolTemplate();

/// Gives the hero's body its holder, slots and weapons; the fists' volumes ride on his hands.
void AddHeroWeaponSet(engine::SceneObject& hero);

}  // namespace Content::Weapons
