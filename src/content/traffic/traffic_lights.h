#pragma once
// The lights at the city's lit junctions: one light for each road through a junction, the crossing roads taking
// turns, each with lamps on the poles and a stop box across every lane that enters the junction. A generator
// places the packs at the junctions of the road nodes.
#include "content/city/city_layout.h"
#include "content/city/road_graph.h"

#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Game::Traffic {
class TrafficLightsGenerator;
}

namespace Content::Traffic {

inline constexpr float RedTime = 20;    ///< s
inline constexpr float YellowTime = 4;  ///< s
inline constexpr float GreenTime = 20;  ///< s

/// The packs for three-way and larger junctions; each fits itself to the city junction it is placed on.
const engine::Template& TripleTrafficLightsTemplate();
const engine::Template& FourthTrafficLightsTemplate();

/// A child per road node under the container, linked as the graph is.
void PlaceRoadNodes(engine::SceneObject& container, const City::Graph& roads);

/// The road nodes ("VehicleNodes") and the lights generator under the parent, which fills "Traffic Lights".
Game::Traffic::TrafficLightsGenerator& BuildTrafficLights(engine::SceneObject& parent);

}  // namespace Content::Traffic
