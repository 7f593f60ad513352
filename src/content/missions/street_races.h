#pragma once
// The street races of the game scene: the race manager with the club's circuit and field, and the race screens.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Missions {

/// The countdown, the place and lap displays and the result table, on the HUD's "Canvas/Game".
void BuildRaceScreens(engine::SceneObject& canvasGame);
/// The race manager and race 0, the club's circuit, with its fades in and out.
void BuildStreetRaces(engine::Scene& scene);

}  // namespace Content::Missions
