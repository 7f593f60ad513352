#pragma once
// Hand editing of the road graph in a tools scene: nodes are scene objects carrying a graph node; links are made
// between a chosen source and target, and points laid while editing can be taken back. Road points laid as
// objects are chained along their parent's children.
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/road_node_holder.h"
#include "game/traffic/road_point_authoring.h"

namespace Game {

class TrafficNodeClick : public engine::Component {
public:
    engine::Ref<RoadNodeHolder> sourceNode;
    engine::Ref<RoadNodeHolder> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    Traffic::NodeLink newLink;

    void SetSource(RoadNodeHolder& n) { sourceNode = n, sourceNodeIsSet = true; }
    void SetLinked(RoadNodeHolder& n) { linkedNode = n, linkedNodeIsSet = true; }
    void CreateLink();
    void ClearSources();
    void DeleteLink();
};

/// One per scene: the points laid while editing, oldest first, and the current vehicle and pedestrian points.
class TrafficPointClick : public engine::Component {
public:
    static constexpr const char* kVehicleParent = "VehicleNodes";
    static constexpr const char* kPedestrianParent = "PedestrianNodes";

    std::vector<engine::Ref<engine::SceneObject>> tmpArray;
    engine::Ref<engine::SceneObject> CarsNode;
    engine::Ref<engine::SceneObject> PedestrainNode;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;  ///< m
    bool ConnectNextNode = true;
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10;  ///< m
    static inline bool connectNextNode = true;

    /// The scene's one; logs an error and gives null when there is none.
    static TrafficPointClick* Instance();
    /// Lays a point under `parent` ("VehicleNodes" or "PedestrianNodes"), linked from the current one of its kind.
    engine::SceneObject& AddPoint(engine::SceneObject& parent, const engine::Vec3& position);
    /// Takes back the last laid point.
    void CtrlZ();
    /// Removes every link of the last laid point.
    void ClearLastLinks();
};

/// Sits on the parent of a row of road points, each child carrying a point and a link: chains them both ways in
/// child order, the ends left empty.
class AttachRoadLinks : public engine::Component {
public:
    /// Our engine has no editor: the tools call this where an editor would after each change of the row.
    void Edited();
};

}  // namespace Game
