#pragma once
// The city's arcade: a machine on the street by the arcade lot, and the runner it starts, built far above the
// city with its own camera, listener and screen.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Arcade {

/// What the arcade hides while a game runs.
struct MainGame {
    engine::SceneObject* city = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* cameraRig = nullptr;
};

/// Builds the arcade manager, the runner and its machine.
void PlaceArcadeMachines(engine::Scene& scene, const MainGame& main);

}  // namespace Content::Arcade
