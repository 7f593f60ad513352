/*
 * Repairs an authored graph of nodes and exports it as text. ProblemFixer turns the older links
 * into the current form, CureNodes then makes links mutual, and PrebuildRoadPoints walks the nodes
 * into road points, splits long links and hands the list to RoadMapText. The export works on
 * member sets and maps that PrebuildRoadPoints clears first, and it gives up if a link leads to a
 * node that got no point.
 */
#include "game/traffic/road_map_preprocessor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/traffic_manager.h"

namespace Game::Traffic {

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> out;
    out.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) out.push_back(link.Link);
    return out;
}

float Node::GetSpaceLineWidthToNode(const Node* node) const {
    for (const NodeLink& link : NodeLinks)
        if (link.Link == node) return link.SpacerLineWidth;
    return 0;
}

const NodeLink* NodeHelper::FindLink(const std::vector<NodeLink>& links, const Node* node) {
    const NodeLink* found = nullptr;
    // Runs to the end of the list so that the last duplicate wins, while GetSpaceLineWidthToNode
    // stops at the first one.
    for (const NodeLink& link : links)
        if (link.Link == node) found = &link;
    return found;
}

void RoadMapPreprocessor::CureNodes(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        std::vector<size_t> broken;
        // The neighbour's list may grow while we walk ours (a node linking to itself never reaches here).
        for (size_t i = 0; i < node->NodeLinks.size(); ++i) {
            Node* neighbour = node->NodeLinks[i].Link;
            if (!neighbour || neighbour == node) {
                broken.push_back(i);
                continue;
            }
            const auto linked = neighbour->GetLinkedNodesList();
            // A link back of any width counts, so an existing one keeps its own width. The
            // neighbour gets one even when it is not among the nodes passed in.
            if (std::find(linked.begin(), linked.end(), node) == linked.end())
                neighbour->NodeLinks.push_back({node, node->NodeLinks[i].SpacerLineWidth});
        }
        // Erases from the highest index down, since removing entry 1 first would shift entry 3 to
        // 2.
        for (auto it = broken.rbegin(); it != broken.rend(); ++it) node->NodeLinks.erase(node->NodeLinks.begin() + *it);
    }
}

void RoadMapPreprocessor::ProblemFixer(std::span<Node* const> nodes) {
    for (Node* node : nodes)
        if (node)
            for (Node* old : node->Links) node->NodeLinks.push_back({old, 0});
}

RoadPoint& RoadMapPreprocessor::MakePoint() {
    RoadPoint& p = storage.Add();
    points.push_back(&p);
    return p;
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Node*>* nodes) {
    if (!nodes) return {};
    usedNodes.clear();
    nodeToPoints.clear();
    pointOfNode.clear();
    points.clear();
    // Destroys the points of the previous export, so pointers taken earlier from Points() are dead
    // from here on.
    storage = {};
    missingKey = false;
    for (Node* node : *nodes)
        if (node) NodeBypass(*node);
    if (missingKey) {
        engine::Log::Error("Road map export: a link names a node without links; cure the nodes first");
        return {};
    }
    usedRPs.clear();
    // Walks nodeToPoints because the splitting appends to points, which would invalidate an
    // iteration over it.
    for (const auto& [node, rp] : nodeToPoints) RoadPointDistanceBypass(*rp);
    serializedMap = RoadMapText::Write(points);
    return serializedMap;
}

// Depth first in the order the links are listed, on a stack of our own: a long street is a chain thousands of
// nodes deep, too deep for the call stack.
void RoadMapPreprocessor::NodeBypass(Node& start) {
    struct Visit {
        Node* node;
        RoadPoint* rp;
        size_t next = 0;  ///< the link to resolve next
    };
    std::vector<Visit> stack;
    auto enter = [&](Node& node) {
        if (usedNodes.contains(&node) || node.NodeLinks.empty()) return false;
        usedNodes.insert(&node);
        RoadPoint& rp = MakePoint();
        rp.Point = node.Position;
        rp.LineCount = node.LineCount;
        rp.SpeedLimit = std::isinf(node.SpeedLimit) ? kNoSpeedLimit : node.SpeedLimit;
        // One slot per node link up front, so index i means the same link in both lists whatever
        // order they are resolved in.
        rp.RoadLinks.resize(node.NodeLinks.size());
        nodeToPoints.emplace_back(&node, &rp);
        pointOfNode[&node] = &rp;
        stack.push_back({&node, &rp});
        return true;
    };
    enter(start);
    while (!stack.empty()) {
        Visit& top = stack.back();
        if (top.next == top.node->NodeLinks.size()) {
            stack.pop_back();
            continue;
        }
        // next stays put while the linked node is walked; on return that node is in usedNodes, so
        // the same link falls through to be resolved. top must not be used once enter succeeds, as
        // the push may move the frames.
        const size_t i = top.next;
        Node* linked = top.node->NodeLinks[i].Link;
        // The linked node is exported first; this link is resolved when the walk comes back here.
        if (linked && !usedNodes.contains(linked) && enter(*linked)) continue;
        Visit& back = stack.back();
        ++back.next;
        const auto found = pointOfNode.find(linked);
        // A linked node without links, or a null link, never got a point. The walk goes on, and
        // PrebuildRoadPoints discards the result.
        if (found == pointOfNode.end()) {
            missingKey = true;
            continue;
        }
        back.rp->RoadLinks[i] = {found->second, back.node->GetSpaceLineWidthToNode(linked)};
    }
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& rp) {
    if (!usedRPs.insert(&rp).second) return;
    for (size_t i = 0; i < rp.RoadLinks.size(); ++i) {
        RoadPoint* b = rp.RoadLinks[i].Link;
        if (!b || usedRPs.contains(b)) continue;
        const float d = glm::length(b->Point - rp.Point);
        if (d <= TrafficManager::NodesMaxDistance) continue;
        // n points make n + 1 equal pieces, each shorter than the limit: with a limit of 10, d =
        // 25 gives n = 2 and a step of 8.33.
        const int n = static_cast<int>(d / TrafficManager::NodesMaxDistance);
        const float step = d / static_cast<float>(n + 1);
        const engine::Vec3 u = (b->Point - rp.Point) / d;
        const float w = (b->GetSpaceLineWidthToNode(&rp) + rp.GetSpaceLineWidthToNode(b)) / 2;
        RoadPoint* previous = &rp;
        for (int j = 1; j <= n; ++j) {
            RoadPoint& p = MakePoint();
            p.Point = rp.Point + u * (step * static_cast<float>(j));
            p.LineCount = rp.LineCount;
            p.SpeedLimit = kNoSpeedLimit;
            // Slot 0 leads back and slot 1 forward; the forward one stays empty until the next
            // point or the far end fills it.
            p.RoadLinks = {{previous, w}, {}};
            usedRPs.insert(&p);
            if (j == 1)
                rp.RoadLinks[i] = {&p, w};
            else
                previous->RoadLinks[1] = {&p, w};
            previous = &p;
        }
        for (RoadLink& back : b->RoadLinks)
            if (back.Link == &rp) {
                back = {previous, w};
                // Only a far end that links back closes the chain; an uncured one-way link leaves it open.
                previous->RoadLinks[1] = {b, w};
                break;
            }
    }
}

}  // namespace Game::Traffic
