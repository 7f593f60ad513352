#pragma once
// The game scene's runtime services: pools, the sector grid and stash, quality, the start presets, the flags.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content {

/// Adds them to the game scene; `city` is the root of the city's static objects, `hudControls` the HUD's layer of
/// controls, which the radio's badge joins. Call after the city and the HUD are built.
void BuildCoreObjects(engine::Scene& scene, engine::SceneObject& city, engine::SceneObject& hudControls);

}  // namespace Content
