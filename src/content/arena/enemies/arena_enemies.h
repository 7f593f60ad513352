#pragma once
// What the enemies need of the city scene: the hero as a target of their attacks, and a zombie in the arena's
// forecourt that a passer-by meets before he ever goes in.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Arena::Enemies {

/// Call after the core objects, whose pool the forecourt's zombie comes from.
void PlaceArenaEnemies(engine::Scene& scene, engine::SceneObject& hero);

}  // namespace Content::Arena::Enemies
