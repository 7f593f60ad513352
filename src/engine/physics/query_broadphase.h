#pragma once
// The broad phase, with the solid colliders (all but triggers) also kept in a tree of their own, so that a ray
// that ignores triggers walks past none of the sensors standing and riding about the streets. Included only by
// this folder's .cpp files.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <unordered_map>
#include <vector>

namespace engine::physics_detail {

class QueryBroadphase : public btDbvtBroadphase {
public:
    explicit QueryBroadphase(btOverlappingPairCache* pairs) : btDbvtBroadphase(pairs) {}

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    /// Adds the colliders without a body made since the last call that never sleep: their first box, as the world
    /// makes them, lacks the contact margin that every later refresh adds.
    void TakeFresh(std::vector<btCollisionObject*>& out);
    /// Keeps the colliders placed since the last step that stand without a body and never sleep (the triggers) in
    /// the moving set, as a refresh of their boxes in every step would, without one: only a placement moves them.
    void HoldPlacedInMovingSet();

    /// A ray from `from` to `to` through the solid colliders alone; boxes beyond the nearest hit so far are skipped.
    void RayTestSolid(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);
    /// A convex shape swept from one pose to another through the solid colliders alone, as the collision world
    /// sweeps it through them all; boxes beyond the nearest hit so far are skipped.
    void SweepTestSolid(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                        btCollisionWorld::ConvexResultCallback& result, btScalar allowedPenetration);

private:
    /// The solid colliders in two trees as the broad phase keeps all of them: bodies, which move, and the colliders
    /// without one, which seldom do. A body moved through the city's thousands of leaves in every step.
    btDbvt m_solid[2];
    enum SolidTree { kStill = 0, kBodies = 1 };
    struct SolidLeaf {
        btDbvtNode* node;
        SolidTree tree;
    };
    std::unordered_map<const btBroadphaseProxy*, SolidLeaf> m_solidLeaf;
    /// Walks the leaves of both solid trees whose boxes, grown by a shape's box about its origin, the segment
    /// crosses before the fraction `reach` gives, asked again after each leaf.
    template <class Reach, class Visit>
    void WalkSolid(const btVector3& from, const btVector3& to, const btVector3& shapeMin, const btVector3& shapeMax,
                   Reach reach, Visit visit);
    std::vector<const btDbvtNode*> m_stack;   ///< kept between rays: a cast allocates nothing
    std::vector<btBroadphaseProxy*> m_fresh;  ///< colliders without a body made since the last refresh
    /// Stands before every held proxy in place of a stage list: one left unlisted is never moved to the fixed set,
    /// and a later box set takes it out of here as from any list.
    btDbvtProxy m_held{btVector3(0, 0, 0), btVector3(0, 0, 0), nullptr, 0, 0};
};

}  // namespace engine::physics_detail
