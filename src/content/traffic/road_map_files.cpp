/*
 * Turns a road graph into traffic nodes and then into text, which the bake writes to files and the
 * loader reads back. The two city accessors keep their text from the first call on, so files baked
 * later in the same run go unnoticed by them.
 */
#include "content/traffic/road_map_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/city/city_bake.h"
#include "game/traffic/road_map_preprocessor.h"

namespace Content::Traffic {

namespace T = Game::Traffic;

void FillNodes(const City::Graph& graph, std::span<T::Node* const> nodes) {
    // Links are found by index in nodes, so each link.To must lie below nodes.size(), even though
    // the loop itself stops at the shorter list.
    for (size_t i = 0; i < graph.Nodes.size() && i < nodes.size(); ++i) {
        const City::GraphNode& from = graph.Nodes[i];
        T::Node& node = *nodes[i];
        node.Position = from.Point;
        node.LineCount = from.LineCount;
        node.SpeedLimit = from.SpeedLimit;
        node.NodeLinks.clear();
        for (const City::GraphLink& link : from.Links)
            node.NodeLinks.push_back({nodes[size_t(link.To)], link.SpacerLineWidth});
    }
}

std::string ExportRoadMap(const City::Graph& graph) {
    std::vector<T::Node> nodes(graph.Nodes.size());
    // These pointers, and those in the links, stay valid because the vector has its full size from
    // the start and never grows.
    std::vector<T::Node*> order;
    for (T::Node& node : nodes) order.push_back(&node);
    FillNodes(graph, order);
    T::RoadMapPreprocessor::CureNodes(order);
    T::RoadMapPreprocessor preprocessor;
    return preprocessor.PrebuildRoadPoints(&order);
}

bool BakeRoadMaps(const std::string& folder, std::string* message) {
    namespace fs = std::filesystem;
    std::error_code made;
    fs::create_directories(folder, made);
    for (auto [file, graph] : {std::pair{RoadMapFile, &City::CityRoads()}, {SidewalkMapFile, &City::CitySidewalks()}}) {
        const fs::path path = fs::path(folder) / file;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << ExportRoadMap(*graph);
        // A folder that could not be made shows up here: the file then fails to open, and the
        // stream stays failed through the write.
        if (!out) {
            if (message) *message = "cannot write " + path.string();
            return false;
        }
    }
    if (message) *message = "road maps written";
    return true;
}

std::string StoredRoadMap(const std::string& file, const City::Graph& graph) {
    std::ifstream in(file, std::ios::binary);
    // Only a file that fails to open falls back to the export; an empty one gives an empty text.
    if (!in) return ExportRoadMap(graph);
    // A damaged file is passed on as it stands: the traffic manager names it and the city goes on without traffic.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& CityRoadMapText() {
    static const std::string text =
        StoredRoadMap((std::filesystem::path(City::BakedFolder()) / RoadMapFile).string(), City::CityRoads());
    return text;
}

const std::string& CitySidewalkMapText() {
    static const std::string text =
        StoredRoadMap((std::filesystem::path(City::BakedFolder()) / SidewalkMapFile).string(), City::CitySidewalks());
    return text;
}

}  // namespace Content::Traffic
