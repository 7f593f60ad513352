#pragma once
// The arena in the game scene: its door on the sunken forecourt, the mode manager, the wheels, the tutorial and
// the screens. The pit itself is a scene of its own that a run loads.
namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Arena {

/// `canvasGame` is the HUD's "Canvas/Game"; call after the HUD and the missions (the conversation panel).
void BuildArena(engine::Scene& scene, engine::SceneObject& canvasGame);
/// Registers the pit's scene.
void RegisterArenaScene(engine::Engine& engine);

}  // namespace Content::Arena
