#pragma once
// The broad phase, with its colliders also kept in trees for the queries: the solid ones (all but triggers) in
// trees of their own, so that a ray that ignores triggers walks past none of the sensors standing and riding about
// the streets, and the triggers and the solid colliders without a body in a tree for each layer, so that a query
// walks past those it could not find.
// Included only by this folder's .cpp files.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>
#include <vector>

#include "engine/physics/pairing_broadphase.h"

namespace engine::physics_detail {

/// A ray's result that works out some colliders itself, sparing them the general convex cast.
struct ExactRayResult : btCollisionWorld::RayResultCallback {
    /// True when it worked this collider out, hit or not.
    virtual bool TestExactly(const btCollisionObject&) { return false; }
};

class QueryBroadphase : public PairingBroadphase {
public:
    explicit QueryBroadphase(btOverlappingPairCache* pairs) : PairingBroadphase(pairs) {}

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    /// Both walk the solid colliders' trees and the triggers' trees of the layers the query is aimed at.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;

    /// Aims the walks of the queries until the next aim at the triggers on these layers alone, or at none, and at
    /// the solid colliders without a body on these.
    void Aim(uint32_t triggerLayers, uint32_t stillLayers) {
        m_aimedLayers = triggerLayers;
        m_aimedStill = stillLayers;
    }
    static constexpr uint32_t kAllLayers = ~0u;

    /// Adds the colliders without a body made since the last call that never sleep: their first box, as the world
    /// makes them, lacks the contact margin that every later refresh adds.
    void TakeFresh(std::vector<btCollisionObject*>& out);
    /// Keeps the colliders placed since the last step that stand without a body and never sleep (the triggers) in
    /// the moving set, as a refresh of their boxes in every step would, without one: only a placement moves them.
    void HoldPlacedInMovingSet();

    /// A ray from `from` to `to` through the bodies, the solid colliders without one on `layers` and the triggers
    /// on `triggerLayers`; each collider goes to the result's exact test before the general one, and boxes beyond
    /// the nearest hit so far are skipped.
    void RayTest(const btVector3& from, const btVector3& to, uint32_t layers, uint32_t triggerLayers,
                 ExactRayResult& result);
    /// A convex shape swept from one pose to another through the solid colliders alone, as the collision world
    /// sweeps it through them all; boxes beyond the nearest hit so far are skipped.
    void SweepTestSolid(const btConvexShape& shape, const btTransform& from, const btTransform& to, uint32_t layers,
                        btCollisionWorld::ConvexResultCallback& result, btScalar allowedPenetration);

private:
    /// The bodies, which move, apart from the solid colliders without one, which seldom do: a body moved through
    /// the city's thousands of leaves in every step. Those are kept by layer: a ray for people walked the city.
    btDbvt m_bodies;
    btDbvt m_still[32];
    uint32_t m_stillLayers = 0;  ///< the layers whose tree holds some
    uint32_t m_aimedStill = kAllLayers;
    int m_stillBuiltLeaves[32] = {};  ///< each still tree's leaves when it was last built
    void BuildGrownStillTrees();
    /// The triggers, a tree for each layer: a query on a few layers passes by the crowd's sensors and the
    /// city's zones, the sea under the whole map among them.
    btDbvt m_triggers[32];
    uint32_t m_triggerLayers = 0;  ///< the layers whose tree holds some
    uint32_t m_aimedLayers = kAllLayers;
    struct Leaf {
        btDbvtNode* node = nullptr;
        btDbvt* tree = nullptr;
    };
    std::vector<Leaf> m_leaves;  ///< by the slot each object keeps as its second index
    std::vector<int> m_freeLeaves;
    Leaf* LeafOf(const btCollisionObject& o) {
        const int slot = o.getUserIndex2();
        return slot >= 0 && slot < int(m_leaves.size()) && m_leaves[slot].node ? &m_leaves[slot] : nullptr;
    }
    /// The roots of the trees a query walks: the bodies, the solid colliders without one on these layers, and the
    /// triggers on those.
    void Roots(uint32_t stillLayers, uint32_t triggerLayers);
    std::vector<const btDbvtNode*> m_roots;
    /// Walks the leaves of the trees `Roots` names whose boxes, grown by a shape's box about its origin, the
    /// segment crosses before the fraction `reach` gives, asked again after each leaf.
    template <class Reach, class Visit>
    void Walk(const btVector3& from, const btVector3& to, const btVector3& shapeMin, const btVector3& shapeMax,
              uint32_t layers, uint32_t triggerLayers, Reach reach, Visit visit);
    std::vector<const btDbvtNode*> m_stack;   ///< kept between rays: a cast allocates nothing
    std::vector<btBroadphaseProxy*> m_fresh;  ///< colliders without a body made since the last refresh
    /// Stands before every held proxy in place of a stage list: one left unlisted is never moved to the fixed set,
    /// and a later box set takes it out of here as from any list.
    btDbvtProxy m_held{btVector3(0, 0, 0), btVector3(0, 0, 0), nullptr, 0, 0};
};

}  // namespace engine::physics_detail
