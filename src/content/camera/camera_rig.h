#pragma once
// The game camera as the scene holds it: the root "GameCamera" with the collision service, the input manager and
// its preset, one object per camera mode, and the camera with its manager.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content {

/// Which modes the rig offers: the game's, or also the framework's samples with their input presets (the demos).
enum class CameraRigModes { Game, WithSamples };

/// Builds the rig; `target` is what the camera follows (the player set-up replaces it).
engine::SceneObject& BuildCameraRig(engine::Scene& scene, engine::SceneObject* target,
                                    CameraRigModes modes = CameraRigModes::Game);

/// The packaged parameter texts: the built-in sets aim at the feet from 2 m, so the game ships its framing.
void RegisterCameraParameterTexts();

}  // namespace Content
