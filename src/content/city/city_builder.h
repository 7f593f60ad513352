#pragma once
// Puts the city into a scene: drawn sectors, static colliders, the water and the world's walls.
namespace engine {
class SceneObject;
class Scene;
}  // namespace engine

namespace Content::City {

/// Name of the object all the city's static objects hang under (the stash's root).
inline constexpr const char* RootName = "City";

/// Builds the whole city under a new child "City" of `parent`; returns it.
engine::SceneObject& BuildCity(engine::SceneObject& parent);

/// Only what is drawn, for pictures and benchmarks that need no physics.
engine::SceneObject& BuildCityLooks(engine::SceneObject& parent);

}  // namespace Content::City
