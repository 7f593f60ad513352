#pragma once
// Road points laid as scene objects, for a level that brings its graph as lists in place of the road-map texts:
// each object carries a point and a link naming that point, and the chaining aids join the points along their
// order in the hierarchy. The traffic reads plain records, so the points are turned into a list before it starts.
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/traffic/road_point.h"

namespace engine {
class SceneObject;
}

namespace Game::Traffic::Authoring {

class RoadPoint;

/// One end of a link, sitting on the object of the point it leads to.
class RoadLink : public engine::Component {
public:
    static constexpr engine::Vec4 kGizmoColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr float kGizmoRadius = 1;  ///< m

    engine::Ref<RoadPoint> Link;
    float SpacerLineWidth = 0;  ///< m from the centre line to the first lane on this link (half the median)

    /// Leads to the point on this link's own object; none when the object carries no point.
    void setobject();
    /// A sphere round the link's object, for looking at a laid graph.
    void DrawGizmo() const;
};

class RoadPoint : public engine::Component {
public:
    static constexpr int kChainSlots = 2;  ///< [previous, next]
    static constexpr engine::Vec4 kGizmoColor{1, 0, 0, 1};

    engine::Vec3 Point{0};
    std::vector<engine::Ref<RoadLink>> RoadLinks;  ///< an empty slot leads nowhere
    int LineCount = 1;                             ///< lanes each way
    float SpeedLimit = kNoSpeedLimit;              ///< km/h

    /// Our engine has no editor: the tools call this where an editor would after each change of the point.
    /// It takes the object's position.
    void Edited();
    /// Two empty slots in place of the links, then chained to the siblings.
    void SetSize();
    /// Slot 0 takes the previous sibling's link, slot 1 the next one's; empty at either end of the row.
    void Ulbar();
    /// A line to the object of each linked point.
    void DrawGizmo() const;

private:
    engine::Ref<engine::SceneObject> parent;  ///< whose children Ulbar chained along
};

/// Both chain slots of a point, growing its links to two when it has fewer.
void SetChainSlots(RoadPoint& point, RoadLink* previous, RoadLink* next);
/// The records of those points, in that order. Empty slots and links to points outside the list are left out,
/// so the end of a chain reads as a dead end, as in the texts.
RoadPointList Records(std::span<RoadPoint* const> points);

}  // namespace Game::Traffic::Authoring
