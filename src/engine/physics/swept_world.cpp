#include "engine/physics/swept_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/query_broadphase.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine::physics_detail {

namespace {

constexpr int kBodyUserIndex = 2;            ///< bodies made by the world carry their state
constexpr float kMostCompactElongation = 2;  ///< longest over shortest side of a body swept against any surface
/// Cosine of the widest angle between a long body's length and a surface's normal that still stops its sweep
/// (about 25 degrees): a roof under a falling person, a wall before a car's nose.
constexpr float kLengthwiseHit = 0.9f;

/// The world direction of a long body's length; zero for a compact one, which any surface ahead stops.
btVector3 LengthOf(const btRigidBody& body, const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const int longest = size.maxAxis();
    if (size[longest] <= std::max(size[size.minAxis()], btScalar(0.01)) * kMostCompactElongation)
        return btVector3(0, 0, 0);
    return body.getWorldTransform().getBasis().getColumn(longest);
}

const BodyState* BodyOf(const btCollisionObject& o) {
    return o.getUserIndex() == kBodyUserIndex ? static_cast<const BodyState*>(o.getUserPointer()) : nullptr;
}

/// The closest surface ahead of a swept body that it would collide with and does not touch yet. A long body is
/// stopped only by a surface across its length, where it could pass through in a step; what it meets side-on (a
/// kerb under a skimming flier, a wall beside a sliding car) is left to the contact, which lifts or slides it.
class SweepAhead : public btCollisionWorld::ClosestConvexResultCallback {
public:
    /// `part` is the collider whose shape is swept; none when a stand-in for the whole body is.
    SweepAhead(const btRigidBody& body, const BodyState& state, const ColliderState* part, const btVector3& length,
               const btVector3& from, const btVector3& to, const World& world, btDispatcher& dispatcher,
               btOverlappingPairCache& pairs)
        : ClosestConvexResultCallback(from, to),
          m_body(body),
          m_state(state),
          m_part(part),
          m_length(length),
          m_world(world),
          m_dispatcher(dispatcher),
          m_pairs(pairs) {
        m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
        m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &m_body || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (!other->hasContactResponse() || !m_dispatcher.needsCollision(&m_body, other)) return false;
        // A body that detects no collisions (a ragdoll's bones while the animation holds them) is not there.
        if (const BodyState* body = BodyOf(*other); body && !body->rb->DetectCollisions()) return false;
        // Already touching: the contact holds it, as it does for a slow body.
        if (btBroadphasePair* pair = m_pairs.findPair(const_cast<btRigidBody&>(m_body).getBroadphaseHandle(), proxy);
            pair && pair->m_algorithm) {
            btManifoldArray manifolds;
            pair->m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                if (manifolds[i]->getNumContacts() > 0) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* other = result.m_hitCollisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (!MayTouch(m_world.StateOfHit(other, child))) return 1;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : other->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if ((m_convexToWorld - m_convexFromWorld).dot(normal) >= 0) return 1;                  // leaving that surface
        if (!m_length.isZero() && std::fabs(m_length.dot(normal)) < kLengthwiseHit) return 1;  // side-on
        // Touching from the start: the solver's contact holds it, as for a slow body.
        if (result.m_hitFraction <= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    /// Under the layer matrix, the swept part (or, for a stand-in, some solid part of the body) meets what was hit.
    bool MayTouch(const ColliderState* hit) const {
        if (!hit) return true;
        if (m_part) return m_world.ShapesMayTouch(m_part, hit);
        for (const ColliderState* part : m_state.colliders)
            if (!part->trigger && m_world.ShapesMayTouch(part, hit)) return true;
        return false;
    }

    const btRigidBody& m_body;
    const BodyState& m_state;
    const ColliderState* m_part;
    const btVector3 m_length;  ///< zero for a compact body
    const World& m_world;
    btDispatcher& m_dispatcher;
    btOverlappingPairCache& m_pairs;
};

/// Bullet sweeps only bodies of a single convex shape, and every body here is a compound of its colliders. A body
/// that would move farther in a step than its motion threshold sweeps each of its convex parts along the step
/// instead, with its own shape and pose, and stops where the first of them meets a surface; the next step's contact
/// takes it from there. A body with no convex part sweeps a sphere inscribed in its bounds. Every other body
/// integrates exactly as Bullet does it.
class SweptWorld : public btDiscreteDynamicsWorld {
public:
    SweptWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* config, const World& world)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), m_world(world) {}

protected:
    /// Only the bodies' boxes move with the solve. The colliders without one are refreshed where they are placed,
    /// and the thousands of them that never sleep (the triggers about the city) were boxed again in every step.
    /// A new one is still boxed once here, as its first box lacks the contact margin.
    void updateAabbs() override {
        auto& broadphase = *static_cast<QueryBroadphase*>(getBroadphase());
        m_refresh.clear();
        broadphase.TakeFresh(m_refresh);
        for (const auto& state : m_world.Bodies())
            if (state->inWorld && state->body->isActive()) m_refresh.push_back(state->body);
        // In the world's own order, in which the pairs they meet are found; the fresh colliders without a body,
        // which the world's list does not hold, first, as they were made.
        std::stable_sort(m_refresh.begin(), m_refresh.end(),
                         [](const btCollisionObject* a, const btCollisionObject* b) {
                             return a->getWorldArrayIndex() < b->getWorldArrayIndex();
                         });
        for (btCollisionObject* object : m_refresh) updateSingleAabb(object);
        broadphase.HoldPlacedInMovingSet();
    }

    /// The kinematic bodies among the bodies alone: the world's array also holds the city's colliders.
    void saveKinematicState(btScalar dt) override {
        for (const auto& state : m_world.Bodies()) {
            btRigidBody& body = *state->body;
            if (state->inWorld && body.getActivationState() != ISLAND_SLEEPING && body.isKinematicObject())
                body.saveKinematicState(dt);
        }
    }

    void integrateTransforms(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (!Swept(*body, dt)) integrateTransformsInternal(&body, 1, dt);
        }
    }

private:
    bool Swept(btRigidBody& body, btScalar dt) {
        if (!getDispatchInfo().m_useContinuous || !body.isActive() || body.isStaticOrKinematicObject()) return false;
        const btCollisionShape* shape = body.getCollisionShape();
        const btScalar threshold = body.getCcdSquareMotionThreshold();
        const BodyState* state = BodyOf(body);
        if (!shape->isCompound() || threshold <= 0 || !state || !state->rb->DetectCollisions()) return false;
        btTransform predicted;
        body.predictIntegratedTransform(dt, predicted);
        if ((predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2() <= threshold) return false;

        const btScalar hit = FirstHit(body, *state, *static_cast<const btCompoundShape*>(shape), predicted);
        if (hit >= 1) return false;
        body.setHitFraction(hit);
        body.predictIntegratedTransform(dt * hit, predicted);
        body.setHitFraction(0);
        body.proceedToTransform(predicted);
        return true;
    }

    /// The fraction of the step at which the body first meets a surface ahead; 1 when it meets none.
    btScalar FirstHit(const btRigidBody& body, const BodyState& state, const btCompoundShape& compound,
                      const btTransform& predicted) {
        const btVector3 length = LengthOf(body, compound);
        btScalar first = 1;
        bool swept = false;
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btCollisionShape* part = compound.getChildShape(i);
            if (!part->isConvex()) continue;
            const btTransform& local = compound.getChildTransform(i);
            first =
                std::min(first, SweepFraction(body, state, static_cast<const ColliderState*>(part->getUserPointer()),
                                              length, static_cast<const btConvexShape&>(*part),
                                              body.getWorldTransform() * local, predicted * local));
            swept = true;
        }
        if (swept) return first;
        btVector3 lo, hi;
        compound.getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 centre = (lo + hi) * 0.5f;
        const btSphereShape sphere(body.getCcdSweptSphereRadius());
        return SweepFraction(body, state, nullptr, length, sphere,
                             btTransform(btQuaternion::getIdentity(), body.getWorldTransform() * centre),
                             btTransform(btQuaternion::getIdentity(), predicted * centre));
    }

    btScalar SweepFraction(const btRigidBody& body, const BodyState& state, const ColliderState* part,
                           const btVector3& length, const btConvexShape& shape, const btTransform& from,
                           const btTransform& to) {
        SweepAhead ahead(body, state, part, length, from.getOrigin(), to.getOrigin(), m_world, *getDispatcher(),
                         *getBroadphase()->getOverlappingPairCache());
        // Only what takes a contact can stop it: the sensors about are passed by unseen.
        static_cast<QueryBroadphase*>(getBroadphase())
            ->SweepTestSolid(shape, from, to, QueryBroadphase::kAllLayers, ahead,
                             getDispatchInfo().m_allowedCcdPenetration);
        return ahead.hasHit() ? ahead.m_closestHitFraction : btScalar(1);
    }

    const World& m_world;
    std::vector<btCollisionObject*> m_refresh;  ///< kept between steps: a step allocates nothing for it
};

}  // namespace

std::unique_ptr<btDiscreteDynamicsWorld> MakeSweptWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                                        btConstraintSolver* solver, btCollisionConfiguration* config,
                                                        const World& world) {
    return std::make_unique<SweptWorld>(dispatcher, broadphase, solver, config, world);
}

}  // namespace engine::physics_detail
