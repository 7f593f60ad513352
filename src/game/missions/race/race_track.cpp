/*
 * Builds and edits the ordered checkpoint list of a race track. AddNode and CtrlZ work on the end
 * of raceNodesList like a stack and move raceNode, the node being edited, along with it.
 */
#include "game/missions/race/race_track.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Game::Racing {

bool RaceTrackPointClick::selectRaceTraffic = false;

namespace {
engine::Ref<RaceTrackPointClick> instance;
}

RaceTrackPointClick* RaceTrackPointClick::Instance() {
    if (!instance)
        if (auto* engine = engine::Engine::TryCurrent()) instance = engine->FindObjectOfType<RaceTrackPointClick>(true);
    if (!instance) engine::Log::Error("RaceTrackPointClick отсутствует на сцене");
    return instance.TryGet();
}

engine::SceneObject& RaceTrackPointClick::AddNode(const engine::Vec3& position) {
    engine::SceneObject* parent = Owner().Find(NodesParentName);
    if (!parent) parent = &Owner().AddChild(NodesParentName);
    // Numbered by the list size before the append, so the first is "Node0"; after an undo the
    // number is used again.
    engine::SceneObject& node = parent->AddChild("Node" + std::to_string(raceNodesList.size()));
    node.SetPosition(position);
    // The position is kept twice, on the object and in its graph node, and both are set here.
    node.Add<RaceTrackNode>().Node.Position = position;
    raceNodesList.emplace_back(&node);
    raceNode = &node;
    return node;
}

void RaceTrackPointClick::CtrlZ() {
    if (raceNodesList.empty()) return;
    if (auto* last = raceNodesList.back().TryGet()) engine::Engine::Current().DestroyImmediate(*last);
    raceNodesList.pop_back();
    if (raceNodesList.empty()) return;
    auto* now = raceNodesList.back().TryGet();
    // A node parented elsewhere stays in the list but does not become the edited one.
    if (now && now->Parent() && now->Parent()->Name() == NodesParentName) raceNode = now;
}

void RaceTrackPointClick::ClearLastLinks() {
    if (raceNodesList.empty()) return;
    // Only links leaving the last node go; links from other nodes to it remain.
    if (auto* last = raceNodesList.back().TryGet())
        if (auto* node = last->Get<RaceTrackNode>()) node->Node.NodeLinks.clear();
}

void RaceTrackPointClick::OnDestroy() {
    if (instance.TryGet() == this) instance = nullptr;
}

}  // namespace Game::Racing
