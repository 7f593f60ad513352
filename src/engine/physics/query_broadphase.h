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

    /// A ray from `from` to `to` through the solid colliders alone; boxes beyond the nearest hit so far are skipped.
    void RayTestSolid(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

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
    std::vector<const btDbvtNode*> m_stack;  ///< kept between rays: a cast allocates nothing
};

}  // namespace engine::physics_detail
