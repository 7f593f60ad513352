/*
 * Moves road data between scene objects, a map file and the traffic manager's lists. Exporting
 * copies the nodes under a container, redirects their links to the copies and has the preprocessor
 * turn them into text, which WriteRoadMap saves. ReadRoadMap parses such a file and returns only
 * counts of its points and junctions. Filling the lists is a separate path that gathers authored
 * points from the scene, and it has to happen before the manager loads its graphs.
 */
#include "game/tools/road_map_tools.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/road_node_holder.h"
#include "game/traffic/road_point_authoring.h"
#include "game/traffic/traffic_manager.h"

namespace Game::Tools {

namespace {
namespace T = Game::Traffic;

// Looks only at direct children and skips those without a holder. The pointers lead into the scene
// objects, so they hold only while those objects exist.
std::vector<const T::Node*> LiveNodes(const engine::SceneObject& container) {
    std::vector<const T::Node*> nodes;
    for (const engine::SceneObject* child : container.Children())
        if (auto* holder = child->Get<RoadNodeHolder>()) nodes.push_back(&holder->node);
    return nodes;
}

/// The records of the points under the first active object of that name, when there is one.
void FillFrom(const engine::Scene& scene, const char* name, T::RoadPointList& list) {
    // The search stops at the first match, even if it has no points below it. When no root has a
    // match, the list keeps its former content.
    for (engine::SceneObject* root : scene.Roots())
        if (engine::SceneObject* holder = root->FindDeep(name, false)) {
            const auto points = holder->GetAllInChildren<T::Authoring::RoadPoint>();
            // An editor keeps each point on its object as it moves; here they catch up when the lists are filled.
            for (T::Authoring::RoadPoint* point : points) point->Edited();
            list = T::Authoring::Records(points);
            return;
        }
}
}  // namespace

std::string ExportRoadNodes(const engine::SceneObject& container) {
    const std::vector<const T::Node*> live = LiveNodes(container);
    std::vector<T::Node> copies;  // their links still name the live nodes until remapped below
    for (const T::Node* node : live) copies.push_back(*node);
    // Addresses are taken only after the copies are complete, since a growing vector could move
    // its elements and leave these pointers dangling.
    std::map<const T::Node*, T::Node*> copyOf;
    for (size_t i = 0; i < live.size(); ++i) copyOf[live[i]] = &copies[i];
    std::vector<T::Node*> order;
    for (T::Node& node : copies) {
        node.Links.clear();  // the older form is not exported
        // If A links to B and to a node elsewhere, A's copy ends up with a link to B's copy and
        // one that is null. Without this step the copies would still lead into the live scene.
        for (T::NodeLink& link : node.NodeLinks) {
            auto found = copyOf.find(link.Link);
            link.Link = found == copyOf.end() ? nullptr : found->second;  // a node outside the container is none
        }
        order.push_back(&node);
    }
    // Works on the copies, so whatever it changes in them leaves the nodes in the scene as they
    // were.
    T::RoadMapPreprocessor::CureNodes(order);
    T::RoadMapPreprocessor preprocessor;
    return preprocessor.PrebuildRoadPoints(&order);
}

bool WriteRoadMap(const engine::SceneObject& container, const std::filesystem::path& file, std::string& message) {
    const std::string text = ExportRoadNodes(container);
    // Tested before the file is opened, because opening truncates it: an empty export leaves an
    // existing map untouched.
    if (text.empty()) {
        message = "no road nodes to export under " + container.Path();
        return false;
    }
    std::error_code made;
    // With the error code this reports failure without throwing. The code is not examined, because
    // a folder that could not be made shows up as a failed stream below.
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

// The message holds the file's path on success and the reason on failure, so the caller tells the
// two apart by the returned optional.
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

void FillRoadPointsLists(Traffic::TrafficManager& manager) {
    // The manager's buckets point into the lists once it has read them.
    if (manager.GraphsLoaded()) {
        engine::Log::Warning("{}: the traffic has read its points already", manager.Owner().Path());
        return;
    }
    const engine::Scene& scene = manager.Owner().OwnerScene();
    // The two lists are filled independently, so a scene with only one of the named objects
    // changes only that list.
    FillFrom(scene, kRoadPointsObject, manager.roadPointsList);
    FillFrom(scene, kSidewalkPointsObject, manager.PedestrainPointsList);
}

}  // namespace Game::Tools
