/*
 * Edits the links between road nodes held by scene objects, in three separate ways. One component
 * joins a chosen source to a chosen target, another lays points one after another and can take
 * them back, and the third rebuilds the chain along a row of children. Links are plain pointers to
 * nodes inside their holders, so removing a holder means removing the links to it first. The point
 * layer relies on its list being in laying order, since undoing and clearing work on the last
 * entry.
 */
#include "game/tools/road_graph_aids.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace Game {

// The link goes one way, from source to target; the opposite direction needs a second call with
// the two swapped. Whatever else was set in newLink is copied along with the target, and the
// selection is then reset for the next pair.
void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet || !sourceNode || !linkedNode) return;
    newLink.Link = &linkedNode->node;
    sourceNode->node.NodeLinks.push_back(newLink);
    engine::Log::Info("New link added in: {} to: {}", sourceNode->Owner().Name(), linkedNode->Owner().Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = nullptr;
    linkedNode = nullptr;
    sourceNodeIsSet = linkedNodeIsSet = false;
    newLink = {};
}

// Removes the most recently added link of the source, whatever the chosen target is. The selection
// is kept, so repeated calls peel off one link after another.
void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet || !sourceNode) return;
    auto& links = sourceNode->node.NodeLinks;
    const std::string& name = sourceNode->Owner().Name();
    if (links.empty()) {
        engine::Log::Info("{} don't have links.", name);
        return;
    }
    links.pop_back();
    engine::Log::Info("Last link in: {}was been deleted.", name);
}

TrafficPointClick* TrafficPointClick::Instance() {
    auto* found = engine::Engine::Current().FindObjectOfType<TrafficPointClick>();
    if (!found) engine::Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return found;
}

engine::SceneObject& TrafficPointClick::AddPoint(engine::SceneObject& parent, const engine::Vec3& position) {
    // Any parent not named "VehicleNodes" counts as a pedestrian one.
    const bool vehicle = parent.Name() == kVehicleParent;
    engine::Ref<engine::SceneObject>& current = vehicle ? CarsNode : PedestrainNode;
    // The number is the child count before the new one is added, so the first point under an empty
    // parent is Node0.
    engine::SceneObject& point = parent.AddChild("Node" + std::to_string(parent.ChildCount()));
    point.SetPosition(position);
    auto& holder = point.Add<RoadNodeHolder>();
    holder.node.Position = position;
    // Only the previous point of the same kind links forward to the new one; nothing links back.
    // The first point of a kind has no predecessor and stays unlinked.
    if (ConnectNextNode && current)
        if (auto* previous = current->Get<RoadNodeHolder>()) previous->node.NodeLinks.push_back({&holder.node, 0});
    current = point;
    tmpArray.push_back(point);
    return point;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    // Taken by value, because the list entry is gone after the pop. Popping first also keeps the
    // point itself out of the loop over the others.
    engine::Ref<engine::SceneObject> last = tmpArray.back();
    tmpArray.pop_back();
    if (last) {
        // Links into the taken-back point go with it, so none points at a freed node.
        if (auto* holder = last->Get<RoadNodeHolder>())
            for (const auto& other : tmpArray)
                if (auto* h = other ? other->Get<RoadNodeHolder>() : nullptr)
                    std::erase_if(h->node.NodeLinks,
                                  [&](const Traffic::NodeLink& l) { return l.Link == &holder->node; });
        engine::Engine::Current().DestroyImmediate(*last);
    }
    if (tmpArray.empty() || !tmpArray.back()) return;
    engine::SceneObject& before = *tmpArray.back();
    const engine::SceneObject* parent = before.Parent();
    if (!parent) return;
    if (parent->Name() == kVehicleParent) CarsNode = before;
    if (parent->Name() == kPedestrianParent) PedestrainNode = before;
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back()) return;
    // Empties the links this point holds; links from other points to it stay.
    if (auto* holder = tmpArray.back()->Get<RoadNodeHolder>()) holder->node.NodeLinks.clear();
}

void AttachRoadLinks::Edited() {
    using Traffic::Authoring::RoadLink;
    using Traffic::Authoring::RoadPoint;
    const engine::SceneObject& row = Owner();
    const int count = row.ChildCount();
    // A link is set up by the neighbour that takes it, so a lone child's link is left as it was.
    if (count > 1)
        for (int k = 0; k < count; ++k)
            if (auto* link = row.Child(k).Get<RoadLink>()) link->setobject();
    for (int k = 0; k < count; ++k) {
        auto* point = row.Child(k).Get<RoadPoint>();
        if (!point) continue;
        // In a row of three, the first point gets nothing and link 1, the middle one links 0 and
        // 2, the last link 1 and nothing. A neighbour without a link component counts as nothing
        // too.
        RoadLink* previous = k > 0 ? row.Child(k - 1).Get<RoadLink>() : nullptr;
        RoadLink* next = k + 1 < count ? row.Child(k + 1).Get<RoadLink>() : nullptr;
        Traffic::Authoring::SetChainSlots(*point, previous, next);
    }
}

}  // namespace Game
