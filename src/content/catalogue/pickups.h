#pragma once
// The pickups of the city: their spinning models, the pickup service with every drop template, the three hidden
// collectible sets spread over sidewalks, roofs and yards, and a few kept pickups round the start.
#include <vector>

#include "engine/math/math.h"
#include "game/items/collections.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Catalogue {

inline constexpr int kCollectiblesPerSet = 10;

/// Where a set's elements lie: up to `kCollectiblesPerSet` places a figure can stand on.
std::vector<engine::Vec3> CollectibleSpots(Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes set);

/// "PickUps" and "Collections" at the scene's root. `items` is the catalogue root (its kits are the service's).
void BuildPickups(engine::Scene& scene, engine::SceneObject& items);

}  // namespace Content::Catalogue
