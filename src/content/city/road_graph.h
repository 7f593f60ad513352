#pragma once
// The road and sidewalk graphs the traffic reads, taken from the same layout as the streets' meshes.
#include <limits>
#include <vector>

#include "content/city/city_layout.h"

namespace Content::City {

struct GraphLink {
    int To = -1;
    float SpacerLineWidth = 0;  ///< m from the centre line to the first lane (half the median)
};

struct GraphNode {
    Vec3 Point;
    int LineCount = 1;                                          ///< lanes each way
    float SpeedLimit = std::numeric_limits<float>::infinity();  ///< km/h; infinity is none
    std::vector<GraphLink> Links;  ///< both ways: a link here has its twin at the other end
};

struct Graph {
    std::vector<GraphNode> Nodes;
    /// Index of the node at `p` (within 0.5 m), or -1.
    int Find(Vec3 p) const;
};

/// A junction with lights, and the lights' standing points.
struct LightedJunction {
    int Node = -1;
    std::vector<Vec3> Lights;
};

/// Every traffic street piece as links between its end nodes; the race-only loop is left out.
Graph BuildRoadGraph(const Layout& layout);
/// The sidewalks' centre lines round every block, joined across the streets at the junctions.
Graph BuildSidewalkGraph(const Layout& layout);
/// Junctions of the road graph that have lights, each with the lights round it.
std::vector<LightedJunction> LightedJunctions(const Layout& layout, const Graph& roads);

const Graph& CityRoads();
const Graph& CitySidewalks();

/// Sidewalk lanes sit this far apart from their centre line.
inline constexpr float SidewalkSpacer = 0.3f;

}  // namespace Content::City
