// A trigger against a body or another collider without one. Whether they overlap is all a trigger hears, so the
// pair is worked out here, shape against shape, instead of through the contact machinery, which builds and keeps
// points for the solver: a sight sphere over a square full of lying bodies met thousands of bones a step that way,
// and the feelers of a crowd met each other hundreds of times a step.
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

/// Whether two boxes come within `slack` of each other, by the separating axis test: their faces' nine and
/// their edges' nine crossings. At a corner it takes them as touching up to a few millimetres farther than the
/// true gap, which is all a sensor needs, and it spares the depth solver.
bool BoxesTouch(const btVector3& ha, const btTransform& ta, const btVector3& hb, const btTransform& tb, float slack) {
    constexpr float kParallel = 1e-6f;  ///< keeps the edge crossings of parallel edges from reading as axes
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    const btMatrix3x3 R = A.transposeTimes(B);  // B's axes in A's frame
    btMatrix3x3 absR;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) absR[i][k] = std::abs(R[i][k]) + kParallel;
    const btVector3 t = A.transpose() * (tb.getOrigin() - ta.getOrigin());
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) > ha[i] + rb + slack) return false;
    }
    for (int k = 0; k < 3; ++k) {
        const float ra = ha[0] * absR[0][k] + ha[1] * absR[1][k] + ha[2] * absR[2][k];
        if (std::abs(t[0] * R[0][k] + t[1] * R[1][k] + t[2] * R[2][k]) > ra + hb[k] + slack) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int k = 0; k < 3; ++k) {
            const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
            // The axis A_i x B_k, in A's frame; its length scales the slack.
            const float length = std::sqrt(std::max(1.0f - R[i][k] * R[i][k], 0.0f));
            const float ra = ha[i1] * absR[i2][k] + ha[i2] * absR[i1][k];
            const float rb = hb[k1] * absR[i][k2] + hb[k2] * absR[i][k1];
            const float d = t[i2] * R[i1][k] - t[i1] * R[i2][k];
            if (std::abs(d) > ra + rb + slack * length) return false;
        }
    }
    return true;
}

/// Whether two convex shapes touch, as a sensor hears it.
bool ShapesTouch(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return BoxesTouch(static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), ta,
                          static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin(), tb, kTouchDistance);
    return Gap(a, ta, b, tb) <= kTouchDistance;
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

    // A trigger riding on this body senses none of its parts: found once, that holds until it moves off it. A
    // person's feelers, blockers, water sensor and hit boxes were refused part by part against his capsule.
    const auto& body = *static_cast<const BodyState*>(other.getUserPointer());
    if (CarriedBy(*trigger, body)) return true;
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
        if (RidesOn(*trigger, *cs)) {
            NoteCarrier(*trigger, body);
            continue;
        }
        if (!ShapesTouch(shape, at, part, partAt)) continue;
        Sense(*trigger, *cs);
    }
    return true;
}

bool World::SenseTriggerPair(btBroadphasePair& pair, bool still) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (o0->getUserIndex() != kColliderObject || o1->getUserIndex() != kColliderObject) return false;
    auto* c0 = static_cast<ColliderState*>(o0->getUserPointer());
    auto* c1 = static_cast<ColliderState*>(o1->getUserPointer());
    if (!c0 || !c1 || (!c0->trigger && !c1->trigger)) return false;
    if (!o0->getCollisionShape()->isConvex() || !o1->getCollisionShape()->isConvex()) return false;
    // Neither was put anywhere since the pair was last worked out: the verdict kept with the pair holds.
    auto& verdict = pair.m_internalTmpValue;
    if (!still || verdict == int(PairVerdict::Unknown))
        verdict = int(ShapesTouch(*static_cast<const btConvexShape*>(o0->getCollisionShape()), o0->getWorldTransform(),
                                  *static_cast<const btConvexShape*>(o1->getCollisionShape()), o1->getWorldTransform())
                          ? PairVerdict::Touching
                          : PairVerdict::Apart);
    if (verdict == int(PairVerdict::Touching)) Sense(*c0, *c1);
    return true;
}

void World::Sense(ColliderState& a, ColliderState& b) {
    if (a.serial < b.serial)
        m_sensed.push_back(SensedPair{{a.serial, b.serial}, &a, &b});
    else
        m_sensed.push_back(SensedPair{{b.serial, a.serial}, &b, &a});
}

}  // namespace engine::physics_detail
