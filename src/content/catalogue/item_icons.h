#pragma once
// An icon for every item the shop lists, drawn from a small model of the item itself.
#include "content/kit/model.h"
#include "game/combat/ammo_types.h"

namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// Gives each item below the catalogue that has no icon yet one of its own look.
void AddIcons(engine::SceneObject& catalogue);
/// The pack of rounds the rounds' icon shows, for a counter to stack.
const Kit::Model& AmmoPackModel(Game::AmmoTypes kind);

}  // namespace Content::Catalogue
