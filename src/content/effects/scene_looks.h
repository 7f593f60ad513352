#pragma once
// The looks that follow the hero about the city: speed lines before the camera, the glow of super-flight, a charm
// that swings from his belt, clouds that drift round the sky, and the pen-stroke pass the camera keeps ready.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Effects {

/// `camera` is the game camera's view object.
void BuildSceneLooks(engine::Scene& scene, engine::SceneObject& hero, engine::SceneObject& camera);

/// The pen-stroke program the crosshatch pass looks up by name.
void RegisterCrosshatchShader();

}  // namespace Content::Effects
