#pragma once
// The road graph as authored (nodes linked to neighbours) and its export: the cure makes every link two-way, the
// export turns nodes into road points, splits links longer than the longest one kept whole and writes the
// road-map text.
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "game/traffic/road_point.h"

namespace Game::Traffic {

struct Node;

struct NodeLink {
    Node* Link = nullptr;
    float SpacerLineWidth = 0;  ///< m from the centre line to the first lane on this link (half the median)
};

struct Node {
    engine::Vec3 Position{0};
    int LineCount = 1;                                          ///< lanes each way
    float SpeedLimit = std::numeric_limits<float>::infinity();  ///< km/h; infinity is none
    std::vector<Node*> Links;                                   ///< the older form, converted by ProblemFixer
    std::vector<NodeLink> NodeLinks;                            ///< in authoring order

    /// The neighbour of every link, in order, empty ones included.
    std::vector<Node*> GetLinkedNodesList() const;
    /// The width of the first link to that node; 0 when there is none.
    float GetSpaceLineWidthToNode(const Node* node) const;
};

struct NodeHelper {
    /// The last link to that node, or null.
    static const NodeLink* FindLink(const std::vector<NodeLink>& links, const Node* node);
};

class RoadMapPreprocessor {
public:
    /// Makes every link two-way and drops links to nothing or to the node itself.
    static void CureNodes(std::span<Node* const> nodes);
    /// Appends a width-0 link for every entry of each node's older `Links`; duplicates are kept.
    static void ProblemFixer(std::span<Node* const> nodes);

    /// The road-map text of the nodes; empty without nodes, or when a link names a node that has no links.
    std::string PrebuildRoadPoints(const std::vector<Node*>* nodes);
    /// The points of the last export, in the order they were made.
    const std::vector<RoadPoint*>& Points() const { return points; }
    /// The text of the last export that succeeded.
    const std::string& SerializedMap() const { return serializedMap; }

private:
    void NodeBypass(Node& node);
    void RoadPointDistanceBypass(RoadPoint& rp);
    RoadPoint& MakePoint();

    RoadPointList storage;
    std::vector<RoadPoint*> points;
    std::set<const Node*> usedNodes;
    std::set<const RoadPoint*> usedRPs;
    std::vector<std::pair<const Node*, RoadPoint*>> nodeToPoints;  ///< in insertion order
    std::map<const Node*, RoadPoint*> pointOfNode;
    bool missingKey = false;
    std::string serializedMap;
};

}  // namespace Game::Traffic
