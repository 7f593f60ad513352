/*
 * Turns points laid as scene objects into the plain records the traffic reads. Each link must
 * first name the point on its own object, and each point must hold its object's position. Chaining
 * then puts the links of a point's hierarchy neighbours into its first two slots. Records comes
 * last, as it copies positions and follows links as they stand at that moment.
 */
#include "game/traffic/road_point_authoring.h"

#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"

namespace Game::Traffic::Authoring {

namespace {

constexpr int kCircleSegments = 16;

/// Three great circles, enough to read as a ball among lines.
void DrawSphere(const engine::Vec3& centre, float radius, const engine::Vec4& color) {
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [&](int i) {
            const float a = 2 * std::numbers::pi_v<float> * float(i) / kCircleSegments;
            engine::Vec3 p{0};
            p[axis] = radius * std::cos(a);
            p[(axis + 1) % 3] = radius * std::sin(a);
            return centre + p;
        };
        // The last step, from 15 to 16, ends at a full turn and closes the circle.
        for (int i = 0; i < kCircleSegments; ++i) engine::DebugLines::Line(at(i), at(i + 1), color);
    }
}

std::string NameOf(const engine::Ref<RoadLink>& link) { return link ? link->Owner().Name() : std::string(); }

RoadLink* LinkOfChild(const engine::SceneObject& parent, int index) {
    if (index < 0 || index >= parent.ChildCount()) return nullptr;
    return parent.Child(index).Get<RoadLink>();
}

}  // namespace

void RoadLink::setobject() { Link = Owner().Get<RoadPoint>(); }

void RoadLink::DrawGizmo() const { DrawSphere(Owner().Position(), kGizmoRadius, kGizmoColor); }

void RoadPoint::Edited() { Point = Owner().Position(); }

void RoadPoint::SetSize() {
    // Drops links past the two chain slots too; Ulbar alone keeps those.
    RoadLinks.assign(kChainSlots, {});
    Ulbar();
}

void RoadPoint::Ulbar() {
    parent = Owner().Parent();
    // A point at the top of the scene has no row of siblings to chain along.
    if (const engine::SceneObject* row = parent.TryGet()) {
        const int s = Owner().SiblingIndex();
        // In a row A, B, C, B takes the links of A and C. A asks for child -1 and C for child 3,
        // which give empty slots.
        SetChainSlots(*this, LinkOfChild(*row, s - 1), LinkOfChild(*row, s + 1));
    } else {
        SetChainSlots(*this, nullptr, nullptr);
    }
    // An end of the row has an empty slot: its line names nobody.
    engine::Log::Info("{}", NameOf(RoadLinks[0]));
    engine::Log::Info("{}", NameOf(RoadLinks[1]));
}

void RoadPoint::DrawGizmo() const {
    for (const engine::Ref<RoadLink>& link : RoadLinks)
        if (const RoadPoint* to = link ? link->Link.TryGet() : nullptr)
            engine::DebugLines::Line(Owner().Position(), to->Owner().Position(), kGizmoColor);
}

void SetChainSlots(RoadPoint& point, RoadLink* previous, RoadLink* next) {
    if (point.RoadLinks.size() < size_t(RoadPoint::kChainSlots)) point.RoadLinks.resize(RoadPoint::kChainSlots);
    point.RoadLinks[0] = previous;
    point.RoadLinks[1] = next;
}

RoadPointList Records(std::span<RoadPoint* const> points) {
    RoadPointList list;
    std::vector<const RoadPoint*> order;
    // Records are all made before any link, so a link may lead to a point later in the span. These
    // pointers hold because the list keeps its points' addresses.
    std::unordered_map<const RoadPoint*, Traffic::RoadPoint*> recordOf;
    for (const RoadPoint* p : points)
        if (p && !recordOf.contains(p)) {
            order.push_back(p);
            recordOf[p] =
                &list.Add({.Point = p->Point, .RoadLinks = {}, .LineCount = p->LineCount, .SpeedLimit = p->SpeedLimit});
        }
    // Goes over the points without repeats: a point listed twice in the span would otherwise get
    // its links twice.
    for (const RoadPoint* p : order)
        for (const engine::Ref<RoadLink>& link : p->RoadLinks) {
            const RoadPoint* to = link ? link->Link.TryGet() : nullptr;
            // The width is that of the link on the far object, so in a chain A to B takes B's
            // value and B to A takes A's.
            if (auto found = recordOf.find(to); to && found != recordOf.end())
                recordOf.at(p)->RoadLinks.push_back({found->second, link->SpacerLineWidth});
        }
    return list;
}

}  // namespace Game::Traffic::Authoring
