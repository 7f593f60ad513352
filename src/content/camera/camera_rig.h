#pragma once
// The game camera as the scene holds it: the root "GameCamera" with the collision service, the input manager and
// its preset, one object per camera mode, and the camera with its manager.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content {

/// Builds the rig; `target` is what the camera follows (the player set-up replaces it).
engine::SceneObject& BuildCameraRig(engine::Scene& scene, engine::SceneObject* target);

/// The packaged parameter texts: the built-in sets aim at the feet from 2 m, so the game ships its framing.
void RegisterCameraParameterTexts();

}  // namespace Content
