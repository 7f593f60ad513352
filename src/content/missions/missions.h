#pragma once
// The quests in the game scene: the quest manager with its start places and map marks, the countdown, the
// conversation panel, the quest list and the reward panel.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Missions {

/// `canvasGame` is the HUD's "Canvas/Game"; call after the core objects (the pools) exist.
void BuildMissions(engine::Scene& scene, engine::SceneObject& canvasGame);

}  // namespace Content::Missions
