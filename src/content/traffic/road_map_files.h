#pragma once
// The stored road-map texts. The bake exports the city's road and sidewalk graphs into files beside the program;
// the game reads them back at load. Without the files (a test, a fresh checkout) the graphs are exported in
// memory, the same text either way.
#include <span>
#include <string>

#include "content/city/road_graph.h"

namespace Game::Traffic {
struct Node;
}

namespace Content::Traffic {

inline constexpr const char* RoadMapFile = "city_roads.json";
inline constexpr const char* SidewalkMapFile = "city_sidewalks.json";

/// Gives the nodes, one per graph node in order, the graph's positions, lanes, limits and links.
void FillNodes(const City::Graph& graph, std::span<Game::Traffic::Node* const> nodes);
/// The graph's nodes cured and exported as a road-map text.
std::string ExportRoadMap(const City::Graph& graph);

/// Writes both texts into the folder; false with the reason when a file cannot be written.
bool BakeRoadMaps(const std::string& folder, std::string* message);
/// The text stored in that file; the graph exported now when there is no such file.
std::string StoredRoadMap(const std::string& file, const City::Graph& graph);

/// The road graph's text, as stored in the baked folder.
const std::string& CityRoadMapText();
/// The sidewalk graph's text, as stored in the baked folder.
const std::string& CitySidewalkMapText();

}  // namespace Content::Traffic
