// A trigger against a body. Whether they overlap is all a trigger hears, so the pair is worked out here, shape
// against shape, instead of through the contact machinery, which builds and keeps points for the solver: a sight
// sphere over a square full of lying bodies met thousands of bones a step that way.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine::physics_detail {

namespace {

constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
constexpr float kFar = 1e30f;

/// Distance from a point to a segment.
float PointToSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const float len2 = ab.length2();
    const float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

/// Gap between a sphere and a convex shape, negative when they overlap; kFar when the shape has no exact form here.
float SphereGap(const btVector3& centre, float radius, const btCollisionShape& shape, const btTransform& at) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(shape).getRadius();
            return (centre - at.getOrigin()).length() - radius - r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            return PointToSegment(centre, at * -half, at * half) - radius - capsule.getRadius();
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 local = at.invXform(centre);
            const btVector3 nearest(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                                    std::clamp(local.z(), -h.z(), h.z()));
            return (local - nearest).length() - radius;
        }
        default:
            return kFar;
    }
}

/// Gap between two convex shapes, negative when they overlap.
float Gap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    if (a.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float gap = SphereGap(ta.getOrigin(), static_cast<const btSphereShape&>(a).getRadius(), b, tb);
        if (gap < kFar) return gap;
    }
    if (b.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float gap = SphereGap(tb.getOrigin(), static_cast<const btSphereShape&>(b).getRadius(), a, ta);
        if (gap < kFar) return gap;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(&a, &b, &simplex, &depth);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    return result.m_hasResult ? result.m_distance : kFar;
}

}  // namespace

bool World::SenseTriggerAgainstBody(btCollisionObject& o0, btCollisionObject& o1) {
    const bool first = o0.getUserIndex() == kColliderObject;
    btCollisionObject& own = first ? o0 : o1;
    btCollisionObject& other = first ? o1 : o0;
    if (own.getUserIndex() != kColliderObject || other.getUserIndex() != kBodyObject) return false;
    auto* trigger = static_cast<ColliderState*>(own.getUserPointer());
    if (!trigger || !trigger->trigger || !own.getCollisionShape()->isConvex()) return false;
    if (!other.getCollisionShape()->isCompound()) return false;
    const auto* compound = static_cast<const btCompoundShape*>(other.getCollisionShape());
    const int children = compound->getNumChildShapes();
    for (int i = 0; i < children; ++i)
        if (!compound->getChildShape(i)->isConvex()) return false;

    const auto& shape = *static_cast<const btConvexShape*>(own.getCollisionShape());
    const btTransform& at = own.getWorldTransform();
    btVector3 mn, mx;
    shape.getAabb(at, mn, mx);
    for (int i = 0; i < children; ++i) {
        const auto& part = *static_cast<const btConvexShape*>(compound->getChildShape(i));
        auto* cs = static_cast<ColliderState*>(part.getUserPointer());
        if (!cs || cs == trigger || !ShapesMayTouch(trigger, cs)) continue;
        const btTransform partAt = other.getWorldTransform() * compound->getChildTransform(i);
        btVector3 pmn, pmx;
        part.getAabb(partAt, pmn, pmx);
        if (!TestAabbAgainstAabb2(mn, mx, pmn, pmx)) continue;
        // A trigger riding on this body overlaps it for good: asked first, it spares the depth of that overlap.
        if (RidesOn(*trigger, *cs) || Gap(shape, at, part, partAt) > kTouchDistance) continue;
        m_sensed.emplace_back(std::min(trigger->serial, cs->serial), std::max(trigger->serial, cs->serial));
    }
    return true;
}

}  // namespace engine::physics_detail
