#pragma once
// A race's track: its checkpoint objects in driving order, each a road-graph node, with the editing operations
// the track tools use to build it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/traffic/road_map_preprocessor.h"

namespace engine {
class SceneObject;
}

namespace Game::Racing {

/// The road-graph node a checkpoint object carries.
class RaceTrackNode : public engine::Component {
public:
    Traffic::Node Node;
};

class RaceTrackPointClick : public engine::Component {
public:
    static constexpr const char* NodesParentName = "RaceNodes";

    std::vector<engine::Ref<engine::SceneObject>> raceNodesList;
    engine::Ref<engine::SceneObject> raceNode;  ///< the node being edited
    static bool selectRaceTraffic;

    /// The one in the scene, found on first use; logs an error and gives null when there is none.
    static RaceTrackPointClick* Instance();
    static bool IsSelectedRaceTraffic() { return selectRaceTraffic; }

    std::vector<engine::Ref<engine::SceneObject>>& GetRaceNodesList() { return raceNodesList; }
    engine::SceneObject* GetRaceNode() const { return raceNode.TryGet(); }
    void SetRaceNode(engine::SceneObject* node) { raceNode = node; }
    /// A checkpoint object under this track's "RaceNodes" at `position`, appended and made the edited node.
    engine::SceneObject& AddNode(const engine::Vec3& position);
    /// Undoes the last node: destroys it and edits the one before when it belongs to this kind of track.
    void CtrlZ();
    /// Empties the road-graph links of the last node.
    void ClearLastLinks();

protected:
    void OnDestroy() override;
};

class RaceNodeHelper {
public:
    /// The last link that leads to `exampleNode`, or null.
    static const Traffic::NodeLink* FindLink(const std::vector<Traffic::NodeLink>& linkList,
                                             const Traffic::Node* exampleNode) {
        return Traffic::NodeHelper::FindLink(linkList, exampleNode);
    }
};

}  // namespace Game::Racing
