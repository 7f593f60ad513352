#pragma once
// The scene's combat services and the shared looks of a fight: aiming, reserves, muzzle flash, tracers,
// blood and sparks, and the HUD's ammunition count.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Effects {

/// Places the aiming, ammunition and shot-effect services; the hero's ammunition count goes on the game canvas.
void BuildCombatServices(engine::Scene& scene, engine::SceneObject* gameCanvas, engine::SceneObject* hero);

}  // namespace Content::Effects
