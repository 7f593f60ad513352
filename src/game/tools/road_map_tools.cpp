#include "game/tools/road_map_tools.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/road_node_holder.h"

namespace Game::Tools {

namespace {
namespace T = Game::Traffic;

std::vector<const T::Node*> LiveNodes(const engine::SceneObject& container) {
    std::vector<const T::Node*> nodes;
    for (const engine::SceneObject* child : container.Children())
        if (auto* holder = child->Get<RoadNodeHolder>()) nodes.push_back(&holder->node);
    return nodes;
}
}  // namespace

std::string ExportRoadNodes(const engine::SceneObject& container) {
    const std::vector<const T::Node*> live = LiveNodes(container);
    std::vector<T::Node> copies;  // their links still name the live nodes until remapped below
    for (const T::Node* node : live) copies.push_back(*node);
    std::map<const T::Node*, T::Node*> copyOf;
    for (size_t i = 0; i < live.size(); ++i) copyOf[live[i]] = &copies[i];
    std::vector<T::Node*> order;
    for (T::Node& node : copies) {
        node.Links.clear();  // the older form is not exported
        for (T::NodeLink& link : node.NodeLinks) {
            auto found = copyOf.find(link.Link);
            link.Link = found == copyOf.end() ? nullptr : found->second;  // a node outside the container is none
        }
        order.push_back(&node);
    }
    T::RoadMapPreprocessor::CureNodes(order);
    T::RoadMapPreprocessor preprocessor;
    return preprocessor.PrebuildRoadPoints(&order);
}

bool WriteRoadMap(const engine::SceneObject& container, const std::filesystem::path& file, std::string& message) {
    const std::string text = ExportRoadNodes(container);
    if (text.empty()) {
        message = "no road nodes to export under " + container.Path();
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        message = "cannot write " + file.string();
        return false;
    }
    message = file.string();
    return true;
}

std::optional<RoadMapSummary> ReadRoadMap(const std::filesystem::path& file, std::string& message) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "no file " + file.string();
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto points = T::RoadMapText::Read(text, &error);
    if (!points) {
        message = file.string() + ": " + error;
        return std::nullopt;
    }
    RoadMapSummary summary;
    summary.Points = points->Size();
    for (const auto& point : points->Points()) summary.Junctions += point->IsJunction() ? 1 : 0;
    message = file.string();
    return summary;
}

}  // namespace Game::Tools
