#pragma once
// The metro: a station at each of the city plan's metro places, the metro map panel and the HUD's metro button.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Vehicles {

/// After the HUD, the minimap and the hero: the stations' marks and the button hook onto them.
engine::SceneObject& PlaceMetro(engine::Scene& scene, engine::SceneObject& canvasGame);

}  // namespace Content::Vehicles
