#pragma once
// The minimap: its camera over a plane with the city map, and the small map's frame on the HUD.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Screens {

/// Builds the map camera and plane in the scene and the frame under `hud` (a UI object); `target` is followed.
engine::SceneObject& BuildMiniMap(engine::Scene& scene, engine::SceneObject& hud, engine::SceneObject* target,
                                  engine::SceneObject* gameCamera);

}  // namespace Content::Screens
