#include "engine/physics/query_broadphase.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <bit>

#include "engine/physics/world.h"

namespace engine::physics_detail {

namespace {

constexpr btScalar kTriggerBoxSlack = 0.25f;  ///< metres a trigger may move before the broad phase looks again
/// A still tree grown by this share of its leaves since it was last built is built again, top down.
constexpr float kStillRegrowth = 0.25f;
constexpr int kStillRegrowthLeaves = 64;  ///< and by at least this many: a few boxes come and go in play

/// Triggers take no contact response; everything else is solid to a ray.
bool Solid(const void* object) { return object && static_cast<const btCollisionObject*>(object)->hasContactResponse(); }

/// The layer of a collider standing alone; anything else goes with the default layer.
int LayerOf(const btCollisionObject& o) {
    const auto* cs = o.getUserIndex() == 1 ? static_cast<const ColliderState*>(o.getUserPointer()) : nullptr;
    return cs ? cs->layer & 31 : 0;
}

}  // namespace

btBroadphaseProxy* QueryBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* object, int group, int mask, btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy =
        PairingBroadphase::createProxy(aabbMin, aabbMax, shapeType, object, group, mask, dispatcher);
    const auto* o = static_cast<const btCollisionObject*>(object);
    btDbvt* tree = nullptr;
    if (Solid(object) && o->getInternalType() == btCollisionObject::CO_RIGID_BODY) {
        tree = &m_bodies;
    } else if (Solid(object)) {
        const int layer = LayerOf(*o);
        tree = &m_still[layer];
        m_stillLayers |= 1u << layer;
    } else {
        const int layer = LayerOf(*o);
        tree = &m_triggers[layer];
        m_triggerLayers |= 1u << layer;
    }
    int slot = int(m_leaves.size());
    if (!m_freeLeaves.empty()) {
        slot = m_freeLeaves.back();
        m_freeLeaves.pop_back();
    } else {
        m_leaves.emplace_back();
    }
    m_leaves[slot] = {tree->insert(btDbvtVolume::FromMM(aabbMin, aabbMax), object), tree};
    // The object's second index, which nothing else uses, leads to its leaf: every box set would look it up.
    static_cast<btCollisionObject*>(object)->setUserIndex2(slot);
    if (o->getInternalType() != btCollisionObject::CO_RIGID_BODY) m_fresh.push_back(proxy);
    return proxy;
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!m_fresh.empty()) std::erase(m_fresh, proxy);
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (Leaf* leaf = LeafOf(*object)) {
        leaf->tree->remove(leaf->node);
        *leaf = {};
        m_freeLeaves.push_back(object->getUserIndex2());
        object->setUserIndex2(-1);
    }
    PairingBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    if (!Solid(proxy->m_clientObject)) {
        // A sensor riding a person left its box's 5 cm slack every other step, and each time the broad phase
        // searched both its trees for its pairs; a wider slack costs a few more pairs, which are worked out
        // cheaply. The broad phase reads its slack from a global.
        const btScalar margin = gDbvtMargin;
        gDbvtMargin = kTriggerBoxSlack;
        PairingBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        gDbvtMargin = margin;
    } else {
        PairingBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    }
    if (Leaf* leaf = LeafOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
        btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
        leaf->tree->update(leaf->node, volume, Solid(proxy->m_clientObject) ? gDbvtMargin : kTriggerBoxSlack);
    }
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    PairingBroadphase::calculateOverlappingPairs(dispatcher);
    // A pass a step keeps the bodies' tree from growing lopsided as they move.
    m_bodies.optimizeIncremental(1);
    BuildGrownStillTrees();
}

void QueryBroadphase::BuildGrownStillTrees() {
    // Leaves inserted one by one, as the city is made, make a tree whose boxes overlap widely: a 30 cm ray at a
    // kerb walked much of the city. Building it again keeps every leaf and its box, so every query meets the same.
    for (uint32_t layers = m_stillLayers; layers; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        btDbvt& tree = m_still[layer];
        int& built = m_stillBuiltLeaves[layer];
        if (tree.m_leaves < kStillRegrowthLeaves + int(float(built) * (1 + kStillRegrowth))) continue;
        tree.optimizeTopDown();
        built = tree.m_leaves;
    }
}

namespace {
void PushRoots(const btDbvt (&trees)[32], uint32_t layers, std::vector<const btDbvtNode*>& roots) {
    while (layers) {
        const int layer = std::countr_zero(layers);
        layers &= layers - 1;
        if (trees[layer].m_root) roots.push_back(trees[layer].m_root);
    }
}
}  // namespace

void QueryBroadphase::Roots(uint32_t stillLayers, uint32_t triggerLayers) {
    m_roots.clear();
    if (m_bodies.m_root) m_roots.push_back(m_bodies.m_root);
    PushRoots(m_still, m_stillLayers & stillLayers, m_roots);
    PushRoots(m_triggers, m_triggerLayers & triggerLayers, m_roots);
}

void QueryBroadphase::rayTest(const btVector3& rayFrom, const btVector3& /*rayTo*/,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    Roots(m_aimedStill, m_aimedLayers);
    m_stack.assign(m_roots.begin(), m_roots.end());
    while (!m_stack.empty()) {
        const btDbvtNode* node = m_stack.back();
        m_stack.pop_back();
        const btVector3 bounds[2] = {node->volume.Mins() - aabbMax, node->volume.Maxs() - aabbMin};
        btScalar enter;
        if (!btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, enter, 0,
                        rayCallback.m_lambda_max))
            continue;
        if (node->isinternal()) {
            m_stack.push_back(node->childs[0]);
            m_stack.push_back(node->childs[1]);
            continue;
        }
        rayCallback.process(static_cast<btCollisionObject*>(node->data)->getBroadphaseHandle());
    }
}

void QueryBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    Roots(m_aimedStill, m_aimedLayers);
    m_stack.assign(m_roots.begin(), m_roots.end());
    while (!m_stack.empty()) {
        const btDbvtNode* node = m_stack.back();
        m_stack.pop_back();
        if (!Intersect(node->volume, box)) continue;
        if (node->isinternal()) {
            m_stack.push_back(node->childs[0]);
            m_stack.push_back(node->childs[1]);
            continue;
        }
        callback.process(static_cast<btCollisionObject*>(node->data)->getBroadphaseHandle());
    }
}

void QueryBroadphase::TakeFresh(std::vector<btCollisionObject*>& out) {
    for (btBroadphaseProxy* proxy : m_fresh) {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->isActive()) out.push_back(object);
    }
    m_fresh.clear();
}

void QueryBroadphase::HoldPlacedInMovingSet() {
    btDbvtProxy*& placed = m_stageRoots[m_stageCurrent];
    for (btDbvtProxy* proxy = placed; proxy;) {
        btDbvtProxy* next = proxy->links[1];
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object && object->getInternalType() != btCollisionObject::CO_RIGID_BODY && object->isActive()) {
            // Out of the stage list, as the broad phase takes an entry out of one.
            if (proxy->links[0])
                proxy->links[0]->links[1] = next;
            else
                placed = next;
            if (next) next->links[0] = proxy->links[0];
            proxy->links[0] = &m_held;
            proxy->links[1] = nullptr;
        }
        proxy = next;
    }
}

template <class Reach, class Visit>
void QueryBroadphase::Walk(const btVector3& from, const btVector3& to, const btVector3& shapeMin,
                           const btVector3& shapeMax, uint32_t layers, uint32_t triggerLayers, Reach reach,
                           Visit visit) {
    const btVector3 along = to - from;
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = along[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / along[i];
        signs[i] = inverse[i] < 0;
    }
    Roots(layers, triggerLayers);
    m_stack.assign(m_roots.begin(), m_roots.end());
    while (!m_stack.empty()) {
        const btDbvtNode* node = m_stack.back();
        m_stack.pop_back();
        const btVector3 bounds[2] = {node->volume.Mins() - shapeMax, node->volume.Maxs() - shapeMin};
        btScalar enter;
        if (!btRayAabb2(from, inverse, signs, bounds, enter, 0, reach())) continue;
        if (node->isinternal()) {
            m_stack.push_back(node->childs[0]);
            m_stack.push_back(node->childs[1]);
            continue;
        }
        if (reach() == 0) return;
        visit(*static_cast<btCollisionObject*>(node->data));
    }
}

void QueryBroadphase::RayTest(const btVector3& from, const btVector3& to, uint32_t layers, uint32_t triggerLayers,
                              ExactRayResult& result) {
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    const btVector3 point(0, 0, 0);
    Walk(
        from, to, point, point, layers, triggerLayers, [&] { return result.m_closestHitFraction; },
        [&](btCollisionObject& object) {
            if (result.needsCollision(object.getBroadphaseHandle()) && !result.TestExactly(object))
                btCollisionWorld::rayTestSingle(fromPose, toPose, &object, object.getCollisionShape(),
                                                object.getWorldTransform(), result);
        });
}

void QueryBroadphase::SweepTestSolid(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                     uint32_t layers, btCollisionWorld::ConvexResultCallback& result,
                                     btScalar allowedPenetration) {
    // The shape's box about its origin, wide enough for its turn on the way, as the collision world takes it.
    btVector3 linear, angular, shapeMin, shapeMax;
    btTransformUtil::calculateVelocity(from, to, 1, linear, angular);
    btTransform turn = btTransform::getIdentity();
    turn.setRotation(from.getRotation());
    shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1, shapeMin, shapeMax);
    Walk(
        from.getOrigin(), to.getOrigin(), shapeMin, shapeMax, layers, 0, [&] { return result.m_closestHitFraction; },
        [&](btCollisionObject& object) {
            if (result.needsCollision(object.getBroadphaseHandle()))
                btCollisionWorld::objectQuerySingle(&shape, from, to, &object, object.getCollisionShape(),
                                                    object.getWorldTransform(), result, allowedPenetration);
        });
}

}  // namespace engine::physics_detail
