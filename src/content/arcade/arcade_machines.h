#pragma once
// The city's arcade: two machines on the street by the arcade lot, and the games they start, each built far
// above the city with its own camera, listener and screen.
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
    engine::SceneObject* devTools = nullptr;  ///< the development panel, when there is one
};

/// Builds the arcade manager, both games and their machines.
void PlaceArcadeMachines(engine::Scene& scene, const MainGame& main);

}  // namespace Content::Arcade
