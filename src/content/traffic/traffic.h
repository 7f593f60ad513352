#pragma once
// The city's traffic: the traffic manager with its drivers and car lists, reading the stored road-map texts,
// the lights at the lit junctions and the markers of the pedestrian mixes.
#include "engine/scene/template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Traffic {

/// The civilian car's invisible driver.
const engine::Template& TrafficDriverTemplate();
/// The police car's invisible driver, with its sensors and navigator.
const engine::Template& PoliceAutopilotTemplate();
/// The driver of a robot riding in traffic as a car, until it stands up.
const engine::Template& TransformerAutopilotTemplate();

/// Puts the traffic into the scene. Call after the core objects, whose pools and sector grid it uses.
engine::SceneObject& BuildTraffic(engine::Scene& scene);

}  // namespace Content::Traffic
