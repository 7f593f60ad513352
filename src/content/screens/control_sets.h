#pragma once
// The game canvas's control sets: on foot (ground and super-fly sub-panels), car, motorcycle, bicycle, tank,
// helicopter and mech. Keys are extra fingers on these controls.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Screens {

/// Builds "UI/Canvas/Game/Controls" with every set; the on-foot set opens first.
engine::SceneObject& BuildGameControls(engine::Scene& scene);

}  // namespace Content::Screens
