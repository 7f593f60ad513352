#pragma once
// The city's traffic: the road-map texts exported from the city plan's graphs, the traffic manager with its
// drivers and car lists, the lights at the lit junctions and the markers of the pedestrian mixes.
#include <string>

#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Traffic {

/// The road graph's text: the city's road nodes cured and exported.
const std::string& CityRoadMapText();
/// The sidewalk graph's text.
const std::string& CitySidewalkMapText();

/// The civilian car's invisible driver.
const engine::Template& TrafficDriverTemplate();
/// The police car's invisible driver, with its sensors and navigator.
const engine::Template& PoliceAutopilotTemplate();

/// Puts the traffic into the scene. Call after the core objects, whose pools and sector grid it uses.
engine::SceneObject& BuildTraffic(engine::Scene& scene);

}  // namespace Content::Traffic
