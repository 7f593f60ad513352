#pragma once
// The lights at the city's lit junctions: one light for each road through a junction, the crossing roads taking
// turns, each with lamps on the poles and a stop box across every lane that enters the junction.
#include "content/city/city_layout.h"
#include "content/city/road_graph.h"

namespace engine {
class SceneObject;
}

namespace Content::Traffic {

inline constexpr float RedTime = 20;    ///< s
inline constexpr float YellowTime = 4;  ///< s
inline constexpr float GreenTime = 20;  ///< s

/// Builds "Traffic Lights" under the parent, from the road-map text of the city's roads.
void BuildTrafficLights(engine::SceneObject& parent, const City::Layout& layout, const City::Graph& roads);

}  // namespace Content::Traffic
