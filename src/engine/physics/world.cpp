#include "engine/physics/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/query_broadphase.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/swept_world.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/scene_object.h"

namespace engine::physics_detail {

namespace {

constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
constexpr float kLinearSleep = 0.2f;   ///< m/s below which a body may fall asleep
constexpr float kAngularSleep = 0.3f;  ///< rad/s
constexpr float kMinSize = 1e-4f;      ///< metres; smaller shapes are clamped
constexpr int kSolverIterations = 12;
constexpr float kSleepAfter = 1.0f;      ///< seconds below the sleep speeds before a body (and its island) sleeps
constexpr float kDrawnEaseReach = 1.0f;  ///< metres a body may be put from its last step's pose and still be eased
constexpr float kQueryBoxSlack = 0.05f;  ///< metres a moved collider's box is grown by when a query passes it by

World* g_world = nullptr;

void OnPoseWritten(SceneObject& o) {
    if (g_world) g_world->NotePoseWritten(o);
}

void OnLayerChanged(SceneObject& o) {
    if (g_world) g_world->NoteLayerChanged(o);
}

bool DrawnMoveOfWorld(const SceneObject& o, DrawnMove& move) { return g_world && g_world->DrawnMove(o, move); }

float Combine(float a, float b, MaterialCombine mode) {
    switch (mode) {
        case MaterialCombine::Minimum:
            return std::min(a, b);
        case MaterialCombine::Multiply:
            return a * b;
        case MaterialCombine::Maximum:
            return std::max(a, b);
        case MaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

const ColliderState* StateOfWrapper(const btCollisionObjectWrapper* w) {
    if (auto* cs = static_cast<const ColliderState*>(w->getCollisionShape()->getUserPointer())) return cs;
    const btCollisionObject* o = w->getCollisionObject();
    if (o->getUserIndex() == 1) return static_cast<const ColliderState*>(o->getUserPointer());
    return g_world ? g_world->StateOfHit(o, -1) : nullptr;
}

/// Each child of a compound keeps its own material; the pair mixes them by the stronger combine mode.
bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
    const ColliderState* a = StateOfWrapper(w0);
    const ColliderState* b = StateOfWrapper(w1);
    if (!a || !b) return false;
    const PhysicsMaterial& ma = a->collider->Material();
    const PhysicsMaterial& mb = b->collider->Material();
    cp.m_combinedFriction =
        Combine(ma.dynamicFriction, mb.dynamicFriction, std::max(ma.frictionCombine, mb.frictionCombine));
    cp.m_combinedRestitution = Combine(ma.bounciness, mb.bounciness, std::max(ma.bounceCombine, mb.bounceCombine));
    return true;
}

bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    if (!g_world) return true;
    return g_world->ShapesMayTouch(static_cast<const ColliderState*>(a->getUserPointer()),
                                   static_cast<const ColliderState*>(b->getUserPointer()));
}

const BodyState* BodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<const BodyState*>(o->getUserPointer()) : nullptr;
}

bool Parked(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject && static_cast<const ColliderState*>(o->getUserPointer())->parked;
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const BodyState* b0 = BodyOf(o0);
    const BodyState* b1 = BodyOf(o1);
    if ((b0 && !b0->rb->DetectCollisions()) || (b1 && !b1->rb->DetectCollisions())) return;
    if (Parked(o0) || Parked(o1)) return;
    // Worked out without points: no algorithm, no manifold.
    auto withoutPoints = [&] {
        if (!pair.m_algorithm) return;
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    };
    // Only a trigger senses a body: two bodies go straight to their points.
    const bool oneBody = (b0 != nullptr) != (b1 != nullptr);
    if (g_world && oneBody && dispatcher.needsCollision(o0, o1) && g_world->SenseTriggerAgainstBody(*o0, *o1)) {
        withoutPoints();
        return;
    }
    if (!b0 && !b1 && g_world) {
        auto* c0 = static_cast<const ColliderState*>(o0->getUserPointer());
        auto* c1 = static_cast<const ColliderState*>(o1->getUserPointer());
        if (!g_world->ShapesMayTouch(c0, c1)) return;
        // Colliders without a body stand where they were put: when neither was put anywhere since the pair was
        // last worked out, what was found still holds. A trigger resting on the streets costs nothing then.
        const uint64_t step = g_world->StepCount();
        const bool still = c0 && c1 && c0->placedAtStep + 1 < step && c1->placedAtStep + 1 < step;
        if (dispatcher.needsCollision(o0, o1) && g_world->SenseTriggerPair(pair, still)) {
            withoutPoints();
            return;
        }
        if (pair.m_algorithm && still) return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Two colliders without bodies that the layer table keeps apart never become a pair: a sight sphere over a square
/// overlaps every wall and kerb there, and each such pair was visited and refused in every step. Nor do two
/// triggers neither of which hears the other, nor a collider on a layer that meets no layer at all.
class LayerPairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        if (!g_world) return true;
        const ColliderState* c0 = OwnCollider(p0);
        const ColliderState* c1 = OwnCollider(p1);
        // Nor with a body: its parts are asked one by one, and there is none such a collider could meet. Every
        // person's greeting reach, on a layer that meets nothing, rode through the people and cars about it.
        if ((c0 && MeetsNoLayer(*c0)) || (c1 && MeetsNoLayer(*c1))) return false;
        if (!c0 || !c1) return true;
        return g_world->LayersCollide(c0->layer, c1->layer) && (c0->Hears(*c1) || c1->Hears(*c0));
    }

private:
    /// The collider standing alone in the broad phase with this entry; none for a body.
    static const ColliderState* OwnCollider(const btBroadphaseProxy* p) {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o->getUserIndex() == kColliderObject ? static_cast<const ColliderState*>(o->getUserPointer()) : nullptr;
    }
    static bool MeetsNoLayer(const ColliderState& c) { return g_world->layerMatrix[c.layer & 31] == 0; }
};

/// The pair cache, told which proxies each one pairs with: taking a collider out of the world cleans and drops
/// only its own pairs instead of sweeping every pair of the city twice. A phase change of the traffic lights or
/// a district stashed at once took hundreds of colliders out in one step. Pairs go in the order the sweep would
/// take them, so the pairs and manifolds end in the same order and the simulation does not change.
class PartnerPairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
        const int before = getNumOverlappingPairs();
        btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
        if (getNumOverlappingPairs() > before) {
            m_partners[a].push_back(b);
            m_partners[b].push_back(a);
        }
        return pair;
    }

    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override {
        const int before = getNumOverlappingPairs();
        void* data = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
        if (getNumOverlappingPairs() < before) {
            Forget(a, b);
            Forget(b, a);
        }
        return data;
    }

    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        for (int i : PairsOf(proxy)) cleanOverlappingPair(getOverlappingPairArray()[i], dispatcher);
    }

    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        // The sweep removes at the lowest index first and moves the last pair into the gap, then looks there again.
        std::set<int> at = PairsOf(proxy);
        while (!at.empty()) {
            const int i = *at.begin();
            at.erase(at.begin());
            const int last = getNumOverlappingPairs() - 1;
            const btBroadphasePair& pair = getOverlappingPairArray()[i];
            removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
            if (i != last && at.erase(last) > 0) at.insert(i);
        }
        m_partners.erase(proxy);
    }

private:
    std::set<int> PairsOf(btBroadphaseProxy* proxy) {
        std::set<int> at;
        auto it = m_partners.find(proxy);
        if (it == m_partners.end() || getNumOverlappingPairs() == 0) return at;
        const btBroadphasePair* first = &getOverlappingPairArray()[0];
        for (btBroadphaseProxy* other : it->second)
            if (const btBroadphasePair* pair = findPair(proxy, other)) at.insert(int(pair - first));
        return at;
    }
    void Forget(btBroadphaseProxy* of, btBroadphaseProxy* partner) {
        auto it = m_partners.find(of);
        if (it == m_partners.end()) return;
        auto& list = it->second;
        if (auto at = std::find(list.begin(), list.end(), partner); at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
        if (list.empty()) m_partners.erase(it);
    }

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> m_partners;
};

float DragToDamping(float drag, float dt) {
    if (drag <= 0) return 0;
    return Clamp01(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt));
}

Vec3 AbsScale(const SceneObject& o) { return glm::abs(o.LossyScale()); }

class KinematicMotion : public btMotionState {
public:
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
};

}  // namespace

struct MeshShapes {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// ---------------------------------------------------------------- life

World::World() {
    for (auto& row : layerMatrix) row = 0xFFFFFFFFu;
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    m_dispatcher->setNearCallback(&NearCallback);
    m_loneChildRoutes = RouteLoneChildCompounds(*m_dispatcher, *m_config);
    m_pairs = std::make_unique<PartnerPairCache>();
    static LayerPairFilter layerFilter;
    m_pairs->setOverlapFilterCallback(&layerFilter);
    m_broadphase = std::make_unique<QueryBroadphase>(m_pairs.get());
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_dynamics = MakeSweptWorld(m_dispatcher.get(), m_broadphase.get(), m_solver.get(), m_config.get(), *this);
    m_dynamics->setGravity(ToBt(gravity));
    m_dynamics->getSolverInfo().m_numIterations = kSolverIterations;
    gDeactivationTime = kSleepAfter;
    m_dynamics->getDispatchInfo().m_useContinuous = true;
    // Sleeping and static objects keep their boxes; moved ones are refreshed one by one.
    m_dynamics->setForceUpdateAllAabbs(false);
    g_world = this;
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gContactAddedCallback = &MixMaterials;
    SceneObject::SetPoseObserver(&OnPoseWritten);
    SceneObject::SetLayerObserver(&OnLayerChanged);
    SetDrawnMoveSource(&DrawnMoveOfWorld);
}

World::~World() {
    for (auto& [serial, js] : m_joints) DestroyConstraint(*js);
    for (auto& [serial, cs] : m_colliders) {
        DetachCollider(*cs);
        delete cs->shape;
        cs->collider->m_state = nullptr;
    }
    for (auto& bs : m_bodies) {
        if (bs->inWorld) m_dynamics->removeRigidBody(bs->body);
        delete bs->body->getMotionState();
        delete bs->body;
        delete bs->compound;
        bs->rb->m_state = nullptr;
    }
    if (g_world == this) {
        g_world = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
        gContactAddedCallback = nullptr;
        SceneObject::SetPoseObserver(nullptr);
        SceneObject::SetLayerObserver(nullptr);
        SetDrawnMoveSource(nullptr);
    }
}

bool World::PairIgnored(const ColliderState& a, const ColliderState& b) const {
    if (ignoredPairs.empty()) return false;
    return ignoredPairs.count({std::min(a.serial, b.serial), std::max(a.serial, b.serial)}) > 0;
}

bool World::RidesOn(const ColliderState& trigger, const ColliderState& part) const {
    if (!part.body || !trigger.trigger) return false;
    // The nearest enabled body up the chain carries it, as for a plain collider; a trigger on a bone with a body
    // of its own still senses the hips it hangs from.
    for (const SceneObject* o = &trigger.collider->Owner(); o; o = o->Parent())
        if (auto it = m_bodyOf.find(o); it != m_bodyOf.end()) return it->second == part.body;
    return false;
}

namespace {
/// The objects from a trigger up to its carrier's, mixed into one number: another chain tells a move onto another
/// object. Pointers alone, as it is asked at every sync of a trigger riding a person.
uint64_t ChainUpTo(const SceneObject* from, const SceneObject* to) {
    uint64_t h = 1469598103934665603ull;
    for (const SceneObject* o = from; o; o = o->Parent()) {
        h = (h ^ reinterpret_cast<uintptr_t>(o)) * 1099511628211ull;
        if (o == to) return h;
    }
    return 0;
}
}  // namespace

void World::NoteCarrier(ColliderState& trigger, const BodyState& body) const {
    trigger.carrier = &body.rb->Owner();
    trigger.carrierChain = ChainUpTo(trigger.owner, trigger.carrier);
}

bool World::CarriedBy(const ColliderState& trigger, const BodyState& body) {
    // A body added on the chain forgets the carriers below it, so the same chain means the same nearest body.
    return trigger.carrier == &body.rb->Owner();
}

bool World::ShapesMayTouch(const ColliderState* a, const ColliderState* b) const {
    if (!a || !b) return true;
    if (!LayersCollide(a->Layer(), b->Layer())) return false;
    return !PairIgnored(*a, *b);
}

// ---------------------------------------------------------------- bodies

void World::AddBody(Rigidbody& rb) {
    auto bs = std::make_unique<BodyState>();
    bs->rb = &rb;
    bs->serial = m_nextSerial++;
    bs->compound = new btCompoundShape(true, 4);
    btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, bs->compound);
    bs->body = new btRigidBody(info);
    bs->body->setUserIndex(kBodyObject);
    bs->body->setUserPointer(bs.get());
    // No implicit gyroscopic term: it breaks down for an axis frozen by infinite inertia.
    bs->body->setFlags((bs->body->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    bs->body->setCollisionFlags(bs->body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    bs->body->setSleepingThresholds(kLinearSleep, kAngularSleep);
    rb.m_state = bs.get();
    m_bodyOf.emplace(&rb.Owner(), bs.get());
    BodyState& ref = *bs;
    m_bodies.push_back(std::move(bs));
    bs.reset();
    ref.body->setLinearVelocity(ToBt(rb.m_pendingVelocity));
    ref.body->setAngularVelocity(ToBt(rb.m_pendingAngular));
    PlaceBodyFromTransform(ref);
    RehostCollidersUnder(rb.Owner());
    m_structureDirty = true;
}

void World::RemoveBody(Rigidbody& rb) {
    BodyState* bs = rb.m_state;
    if (!bs) return;
    rb.m_pendingVelocity = ToVec(bs->body->getLinearVelocity());
    rb.m_pendingAngular = ToVec(bs->body->getAngularVelocity());
    for (auto& [serial, js] : m_joints)
        if (js->builtA == &rb || js->builtB == &rb) DestroyConstraint(*js);
    if (bs->inWorld) m_dynamics->removeRigidBody(bs->body);
    bs->inWorld = false;
    auto colliders = bs->colliders;
    for (ColliderState* cs : colliders) {
        DetachCollider(*cs);
        cs->body = nullptr;
    }
    bs->colliders.clear();
    delete bs->body->getMotionState();
    delete bs->body;
    delete bs->compound;
    const uint64_t serial = bs->serial;
    rb.m_state = nullptr;
    if (auto it = m_bodyOf.find(&rb.Owner()); it != m_bodyOf.end() && it->second == bs) m_bodyOf.erase(it);
    auto at = std::lower_bound(m_bodies.begin(), m_bodies.end(), serial,
                               [](const std::unique_ptr<BodyState>& b, uint64_t s) { return b->serial < s; });
    if (at != m_bodies.end() && at->get() == bs) m_bodies.erase(at);
    // Its colliders now belong to a body further up, or stand alone.
    for (ColliderState* cs : colliders) {
        cs->poseVersion = ~0ull;
        AttachCollider(*cs);
    }
    m_structureDirty = true;
}

void World::MarkBodyDirty(Rigidbody& rb) {
    if (!rb.m_state) return;
    rb.m_state->massDirty = true;
}

void World::PlaceBodyFromTransform(BodyState& bs) {
    SceneObject& o = bs.rb->Owner();
    const Vec3 p = o.Position();
    const Quat r = o.Rotation();
    if (!IsFinite(p) || !IsFinite(r)) {
        Log::Error("physics: refused a non-finite pose of '{}'", o.Path());
        bs.poseVersion = o.PoseVersion();
        return;
    }
    btTransform t = ToBt(p + r * bs.com, r);
    bs.body->setWorldTransform(t);
    bs.body->setInterpolationWorldTransform(t);
    if (auto* km = dynamic_cast<KinematicMotion*>(bs.body->getMotionState())) km->pose = t;
    if (bs.inWorld) m_dynamics->updateSingleAabb(bs.body);
    bs.poseVersion = o.PoseVersion();
}

void World::RehostCollidersUnder(SceneObject& root) {
    for (Collider* c : root.GetAllInChildren<Collider>(true)) {
        ColliderState* cs = c->m_state;
        if (!cs) continue;
        cs->carrier = nullptr;  // this body may carry it now, nearer than the one it rode on
        Rigidbody* host = c->AttachedRigidbody();
        BodyState* want = (host && !c->IsTrigger() && !dynamic_cast<CharacterController*>(c)) ? host->m_state : nullptr;
        if (want == cs->body && (cs->body || cs->object)) continue;
        DetachCollider(*cs);
        AttachCollider(*cs);
    }
}

void World::UpdateMass(BodyState& bs) {
    Rigidbody& rb = *bs.rb;
    const bool kinematic = rb.IsKinematic();
    int flags = bs.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    const bool wasKinematic = bs.body->isKinematicObject();
    // Bullet files bodies by kind when they are added: switching kind means leaving and joining again.
    const bool rejoin = bs.inWorld && wasKinematic != kinematic;
    if (rejoin) {
        m_dynamics->removeRigidBody(bs.body);
        bs.inWorld = false;
    }
    bs.body->setCollisionFlags(flags);
    if (kinematic && !bs.body->getMotionState()) {
        auto* km = new KinematicMotion();
        km->pose = bs.body->getWorldTransform();
        bs.body->setMotionState(km);
        bs.body->setActivationState(DISABLE_DEACTIVATION);
    } else if (!kinematic && bs.body->getMotionState()) {
        delete bs.body->getMotionState();
        bs.body->setMotionState(nullptr);
        bs.body->forceActivationState(ACTIVE_TAG);
    }
    const float mass = kinematic ? 0.0f : std::max(rb.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (rb.m_customInertia)
            inertia = ToBt(rb.m_inertia);
        else if (bs.compound->getNumChildShapes() > 0)
            bs.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    }
    bs.body->setMassProps(mass, inertia);
    if (!kinematic) {
        const RigidbodyConstraints c = rb.Constraints();
        btVector3 inv = bs.body->getInvInertiaDiagLocal();
        if (Any(c & RigidbodyConstraints::FreezeRotationX)) inv.setX(0);
        if (Any(c & RigidbodyConstraints::FreezeRotationY)) inv.setY(0);
        if (Any(c & RigidbodyConstraints::FreezeRotationZ)) inv.setZ(0);
        bs.body->setInvInertiaDiagLocal(inv);
        bs.body->setLinearFactor(btVector3(Any(c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                           Any(c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                           Any(c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    }
    bs.body->updateInertiaTensor();
    // Fast bodies sweep their parts between steps rather than tunnel through thin walls: one that moves more than
    // half its smallest size in a step could pass something that thin.
    if (bs.compound->getNumChildShapes() > 0) {
        btVector3 mn, mx;
        bs.compound->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 e = mx - mn;
        const float smallest = std::max(std::min({e.x(), e.y(), e.z()}), 0.01f);
        bs.body->setCcdMotionThreshold(smallest * 0.5f);
        bs.body->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    bs.massDirty = false;
    if (rejoin) {
        m_dynamics->addRigidBody(bs.body);
        bs.inWorld = true;
        bs.body->activate(true);
    }
}

void World::RebuildCompound(BodyState& bs) {
    while (bs.compound->getNumChildShapes() > 0)
        bs.compound->removeChildShapeByIndex(bs.compound->getNumChildShapes() - 1);
    SceneObject& o = bs.rb->Owner();
    const Vec3 bodyPos = o.Position();
    const Quat invRot = glm::inverse(o.Rotation());
    // Automatic centre of mass: the centroid of the child shapes, weighted by their box volume.
    struct Child {
        ColliderState* cs;
        Vec3 pos;
        Quat rot;
    };
    std::vector<Child> children;
    Vec3 centroid{0};
    float weight = 0;
    bs.partLayers = 0;
    for (ColliderState* cs : bs.colliders) {
        bs.partLayers |= LayerBit(cs->layer);
        if (!cs->shape) continue;
        SceneObject& co = cs->collider->Owner();
        Vec3 p = invRot * (co.TransformPoint(cs->collider->Center()) - bodyPos);
        Quat r = invRot * co.Rotation();
        children.push_back({cs, p, r});
        btVector3 mn, mx;
        cs->shape->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 e = mx - mn;
        const float w = std::max(e.x() * e.y() * e.z(), 1e-6f);
        centroid += p * w;
        weight += w;
    }
    bs.com = bs.rb->m_customCenter ? bs.rb->m_centerOfMass : (weight > 0 ? centroid / weight : Vec3{0});
    for (auto& c : children) bs.compound->addChildShape(ToBt(c.pos - bs.com, c.rot), c.cs->shape);
    bs.compoundDirty = false;
    bs.massDirty = true;
    const bool wantInWorld = bs.rb->IsActiveAndEnabled() || bs.rb->Owner().ActiveInHierarchy();
    PlaceBodyFromTransform(bs);
    if (!bs.inWorld && wantInWorld) {
        UpdateMass(bs);
        m_dynamics->addRigidBody(bs.body);
        bs.inWorld = true;
    } else if (bs.inWorld) {
        m_dynamics->updateSingleAabb(bs.body);
    }
    bs.body->activate(true);
}

// ---------------------------------------------------------------- colliders

void World::AddCollider(Collider& c) {
    auto cs = std::make_unique<ColliderState>();
    cs->collider = &c;
    cs->owner = &c.Owner();
    cs->serial = m_nextSerial++;
    cs->layer = c.Owner().Layer();
    cs->trigger = c.IsTrigger();
    cs->heardTriggers = c.HeardTriggers().Bits();
    c.m_state = cs.get();
    ColliderState& ref = *cs;
    m_colliderList.push_back(cs.get());
    m_colliderSerials.push_back(cs->serial);
    auto& ofOwner = m_collidersOf[&c.Owner()];
    ofOwner.colliders.push_back(cs.get());
    ofOwner.queued = false;
    c.Owner().SetPoseWatch(&ofOwner);
    m_colliders.emplace(cs->serial, std::move(cs));
    RebuildShape(ref);
    AttachCollider(ref);
    m_structureDirty = true;
}

void World::RemoveCollider(Collider& c) {
    ColliderState* cs = c.m_state;
    if (!cs) return;
    BodyState* host = cs->body;
    DetachCollider(*cs);
    // The compound must let go of the shape before it is freed.
    if (host) RebuildCompound(*host);
    DropPairsOf(cs->serial);
    ++m_removals;
    for (auto it = ignoredPairs.begin(); it != ignoredPairs.end();)
        it = (it->first == cs->serial || it->second == cs->serial) ? ignoredPairs.erase(it) : std::next(it);
    delete cs->shape;
    c.m_state = nullptr;
    auto at = std::lower_bound(m_colliderSerials.begin(), m_colliderSerials.end(), cs->serial);
    if (at != m_colliderSerials.end() && *at == cs->serial) {
        m_colliderList.erase(m_colliderList.begin() + (at - m_colliderSerials.begin()));
        m_colliderSerials.erase(at);
    }
    if (cs->queued) {
        std::erase(m_moved, cs);
        StopWaiting(*cs);
    }
    if (auto it = m_collidersOf.find(&c.Owner()); it != m_collidersOf.end()) {
        std::erase(it->second.colliders, cs);
        if (it->second.colliders.empty()) {
            m_collidersOf.erase(it);
            c.Owner().SetPoseWatch(nullptr);
        }
    }
    m_colliders.erase(cs->serial);
    m_structureDirty = true;
}

bool World::ParkCollider(Collider& c) {
    ColliderState* cs = c.m_state;
    if (!cs || !cs->object || !cs->inWorld || cs->body || !c.IsTrigger()) return false;
    cs->parked = true;
    // Its overlaps end with no exit, as for a collider taken out: the next enable starts them afresh.
    m_pairs->cleanProxyFromPairs(cs->object->getBroadphaseHandle(), m_dispatcher.get());
    DropPairsOf(cs->serial);
    return true;
}

bool World::UnparkCollider(Collider& c) {
    ColliderState* cs = c.m_state;
    if (!cs || !cs->parked) return false;
    cs->parked = false;
    return true;
}

void World::MarkShapeDirty(Collider& c) {
    if (!c.m_state) return;
    c.m_state->trigger = c.IsTrigger();
    c.m_state->shapeDirty = true;
    Rewait(*c.m_state);
    Queue(*c.m_state);
}

void World::Queue(ColliderState& cs) {
    if (cs.queued) return;
    cs.queued = true;
    m_moved.push_back(&cs);
}

void World::Wait(ColliderState& cs) {
    cs.stoodVersion = ~0ull;
    cs.waitingAt = WaitingList(cs);
    m_waiting[cs.waitingAt].push_back(&cs);
    ++m_waitingCount;
}

void World::StopWaiting(ColliderState& cs) {
    if (cs.waitingAt < 0) return;
    std::erase(m_waiting[cs.waitingAt], &cs);
    cs.waitingAt = -1;
    --m_waitingCount;
}

void World::Rewait(ColliderState& cs) {
    if (cs.waitingAt < 0 || cs.waitingAt == WaitingList(cs)) return;
    StopWaiting(cs);
    Wait(cs);
}

namespace {
/// The colliders on an object, as the world marked it for the scene.
WatchedColliders* CollidersWatched(const SceneObject& o) { return static_cast<WatchedColliders*>(o.PoseWatch()); }
}  // namespace

void World::NotePoseWritten(const SceneObject& o) {
    WatchedColliders* watched = CollidersWatched(o);
    if (!watched || watched->queued) return;
    for (ColliderState* cs : watched->colliders) Queue(*cs);
    watched->queued = true;
}

void World::NoteLayerChanged(const SceneObject& o) {
    const WatchedColliders* watched = CollidersWatched(o);
    if (!watched) return;
    for (ColliderState* cs : watched->colliders) {
        cs->layer = o.Layer();
        if (cs->body) cs->body->partLayers |= LayerBit(cs->layer);
        Rewait(*cs);
        cs->refile = true;
        Queue(*cs);
    }
}

void World::NoteHeardTriggersChanged(Collider& c) {
    ColliderState* cs = c.m_state;
    if (!cs) return;
    cs->heardTriggers = c.HeardTriggers().Bits();
    cs->refile = true;
    Queue(*cs);
}

void World::RefileLayers(int a, int b) {
    for (ColliderState* cs : m_colliderList)
        if (cs->layer == a || cs->layer == b) {
            cs->refile = true;
            Queue(*cs);
        }
}

void World::AttachCollider(ColliderState& cs) {
    if (cs.object || cs.body) return;
    Collider& c = *cs.collider;
    Rigidbody* host = c.AttachedRigidbody();
    const bool own = c.IsTrigger() || dynamic_cast<CharacterController*>(&c) || !host || !host->m_state;
    cs.poseVersion = c.Owner().PoseVersion();
    cs.builtScale = AbsScale(c.Owner());
    if (own) {
        CreateOwnObject(cs);
        return;
    }
    BodyState& bs = *host->m_state;
    cs.body = &bs;
    auto at = std::lower_bound(bs.colliders.begin(), bs.colliders.end(), &cs,
                               [](ColliderState* a, ColliderState* b) { return a->serial < b->serial; });
    bs.colliders.insert(at, &cs);
    bs.partLayers |= LayerBit(cs.layer);
    bs.compoundDirty = true;
}

void World::DetachCollider(ColliderState& cs) {
    cs.stoodVersion = ~0ull;
    if (cs.object) {
        if (cs.inWorld) RemoveStanding(*cs.object);
        delete cs.object;
        cs.object = nullptr;
        cs.inWorld = false;
    }
    if (cs.body) {
        std::erase(cs.body->colliders, &cs);
        cs.body->compoundDirty = true;
        cs.body = nullptr;
    }
}

void World::CreateOwnObject(ColliderState& cs) {
    if (!cs.shape) return;
    cs.inWorld = false;
    cs.object = new btCollisionObject();
    cs.object->setCollisionShape(cs.shape);
    cs.object->setUserIndex(kColliderObject);
    cs.object->setUserPointer(&cs);
    const bool trigger = cs.collider->IsTrigger();
    if (trigger)
        cs.object->setCollisionFlags(cs.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    cs.object->setCollisionFlags(cs.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Triggers stay awake to sense resting bodies; plain static colliders sleep, so the world skips them.
    cs.object->setActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicsMaterial& m = cs.collider->Material();
    cs.object->setFriction(m.dynamicFriction);
    cs.object->setRestitution(m.bounciness);
    PlaceOwnObject(cs);
    if (trigger)
        AddStanding(*cs.object, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
    else
        AddStanding(*cs.object, btBroadphaseProxy::StaticFilter,
                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    cs.inWorld = true;
}

// Only the broad phase holds a collider without a body: the dynamics world's list of objects is walked twice a step
// by the islands and the sleep, and the city's thousands of such colliders never join an island.
void World::AddStanding(btCollisionObject& o, int group, int mask) {
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
    o.setBroadphaseHandle(
        m_broadphase->createProxy(mn, mx, o.getCollisionShape()->getShapeType(), &o, group, mask, m_dispatcher.get()));
}

void World::RemoveStanding(btCollisionObject& o) {
    btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return;
    m_pairs->cleanProxyFromPairs(proxy, m_dispatcher.get());
    m_broadphase->destroyProxy(proxy, m_dispatcher.get());
    o.setBroadphaseHandle(nullptr);
}

void World::PlaceOwnObject(ColliderState& cs) {
    SceneObject& o = cs.collider->Owner();
    const Vec3 p = o.TransformPoint(cs.collider->Center());
    const Quat r = o.Rotation();
    cs.poseVersion = o.PoseVersion();
    cs.placedAtStep = m_stepCount;
    cs.stoodVersion = ~0ull;
    if (!IsFinite(p) || !IsFinite(r)) {
        Log::Error("physics: refused a non-finite pose of '{}'", o.Path());
        return;
    }
    cs.object->setWorldTransform(ToBt(p, r));
    if (cs.inWorld) m_dynamics->updateSingleAabb(cs.object);
}

void World::RebuildShape(ColliderState& cs) {
    Collider& c = *cs.collider;
    const Vec3 s = AbsScale(c.Owner());
    cs.builtScale = s;
    btCollisionShape* shape = nullptr;
    const bool onDynamicBody = [&] {
        Rigidbody* rb = c.AttachedRigidbody();
        return rb && !rb->IsKinematic();
    }();
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        const float r = std::max(cc->Radius() * std::max(s.x, s.z), kMinSize);
        const float h = std::max(cc->Height() * s.y - 2 * r, 0.0f);
        shape = new btCapsuleShape(r, h);
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        shape = new btBoxShape(ToBt(glm::max(glm::abs(box->Size()) * s * 0.5f, Vec3(kMinSize))));
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        shape = new btSphereShape(std::max(sphere->Radius() * std::max({s.x, s.y, s.z}), kMinSize));
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
        const int axis = int(cap->Direction());
        const float along = s[axis];
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float r = std::max(cap->Radius() * across, kMinSize);
        const float h = std::max(cap->Height() * along - 2 * r, 0.0f);
        if (axis == 0)
            shape = new btCapsuleShapeX(r, h);
        else if (axis == 2)
            shape = new btCapsuleShapeZ(r, h);
        else
            shape = new btCapsuleShape(r, h);
    } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
        const auto& mesh = mc->Mesh();
        if (mesh && !mesh->Empty()) {
            if (mc->Convex() || onDynamicBody) {
                auto* hull = new btConvexHullShape();
                for (const Vec3& p : mesh->positions) hull->addPoint(ToBt(p), false);
                hull->recalcLocalAabb();
                hull->setLocalScaling(ToBt(s));
                shape = hull;
            } else {
                auto& cached = m_meshCache[mesh.get()];
                cs.mesh = cached.lock();
                if (!cs.mesh) {
                    auto ms = std::make_shared<MeshShapes>();
                    for (const Vec3& p : mesh->positions) ms->vertices.push_back(ToBt(p));
                    for (uint32_t i : mesh->indices) ms->indices.push_back(int(i));
                    ms->array = std::make_unique<btTriangleIndexVertexArray>(
                        int(mesh->TriangleCount()), ms->indices.data(), 3 * int(sizeof(int)), int(ms->vertices.size()),
                        ms->vertices[0].m_floats, int(sizeof(btVector3)));
                    ms->bvh = std::make_unique<btBvhTriangleMeshShape>(ms->array.get(), true);
                    cached = ms;
                    cs.mesh = ms;
                }
                shape = new btScaledBvhTriangleMeshShape(cs.mesh->bvh.get(), ToBt(s));
            }
        }
    }
    if (shape) shape->setUserPointer(&cs);
    btCollisionShape* old = cs.shape;
    cs.shape = shape;
    cs.shapeDirty = false;
    if (cs.object) {
        if (shape) {
            cs.object->setCollisionShape(shape);
            PlaceOwnObject(cs);
        } else {
            DetachCollider(cs);
        }
    } else if (cs.body) {
        cs.body->compoundDirty = true;
    } else if (shape && cs.collider->IsActiveAndEnabled()) {
        AttachCollider(cs);
    }
    if (cs.body && cs.body->compound && old) {
        // The compound still points at the old shape until rebuilt; rebuild now so nothing dangles.
        RebuildCompound(*cs.body);
    }
    delete old;
}

// ---------------------------------------------------------------- sync

void World::Sync() { SyncFor(LayerMask::Everything(), QueryTriggers::Collide); }

void World::SyncFor(LayerMask mask, QueryTriggers triggers, const QueryBox& box) {
    if (!m_structureDirty && m_moved.empty() && m_waitingCount == 0) return;
    for (ColliderState* cs : m_moved) Wait(*cs);
    m_moved.clear();
    std::vector<ColliderState*>& batch = m_batch;
    batch.clear();
    for (int list = 0; list < int(m_waiting.size()); ++list) {
        const bool trigger = list & 1;
        if (!mask.Contains(list / 2) || (trigger && triggers == QueryTriggers::Ignore)) continue;
        std::vector<ColliderState*>& waiting = m_waiting[list];
        std::erase_if(waiting, [&](ColliderState* cs) {
            if (!box.Everywhere() && !MayBeIn(*cs, box)) return false;
            cs->waitingAt = -1;
            batch.push_back(cs);
            return true;
        });
    }
    m_waitingCount -= batch.size();
    // A body's own pose matters to a query only through colliders of it that the query could find.
    if (batch.empty() && !m_structureDirty) return;
    if (m_structureDirty || box.Everywhere()) {
        for (auto& bs : m_bodies) RefuseNonFinitePose(*bs);
        SyncColliders(batch);
        for (auto& bs : m_bodies) SyncBody(*bs);
        m_structureDirty = false;
        return;
    }
    // The rest of the bodies wait too: a query's walk over every body cost more than the few it brings up to date.
    std::vector<BodyState*>& hosts = m_hosts;
    hosts.clear();
    for (ColliderState* cs : batch)
        if (cs->body) hosts.push_back(cs->body);
    for (BodyState* bs : hosts) RefuseNonFinitePose(*bs);
    SyncColliders(batch);
    for (ColliderState* cs : batch)
        if (cs->body) hosts.push_back(cs->body);
    std::sort(hosts.begin(), hosts.end(), [](BodyState* a, BodyState* b) { return a->serial < b->serial; });
    hosts.erase(std::unique(hosts.begin(), hosts.end()), hosts.end());
    for (BodyState* bs : hosts) {
        RefuseNonFinitePose(*bs);
        SyncBody(*bs);
    }
}

void World::RefuseNonFinitePose(BodyState& bs) {
    SceneObject& o = bs.rb->Owner();
    if (bs.poseVersion == o.PoseVersion()) return;
    if (IsFinite(o.Position()) && IsFinite(o.Rotation()) && IsFinite(o.LossyScale())) return;
    Log::Error("physics: refused a non-finite pose of '{}'", o.Path());
    const btTransform& t = bs.body->getWorldTransform();
    const Quat r = ToQuat(t.getRotation());
    o.SetPose(ToVec(t.getOrigin()) - r * bs.com, r);
    bs.poseVersion = o.PoseVersion();
}

bool World::MayBeIn(ColliderState& cs, const QueryBox& box) const {
    // A part of a body costs little to sync, and a new or reshaped collider is synced as a whole.
    if (!cs.object || !cs.inWorld || !cs.shape || cs.shapeDirty || cs.refile) return true;
    const SceneObject& o = *cs.owner;
    // Both boxes hold until its next move, so the many queries it waits through read only them.
    if (cs.stoodVersion == o.PoseVersion())
        return box.Touches(cs.stoodMin, cs.stoodMax) || box.Touches(cs.nextMin, cs.nextMax);
    const btBroadphaseProxy* proxy = cs.object->getBroadphaseHandle();
    if (!proxy || box.Touches(ToVec(proxy->m_aabbMin), ToVec(proxy->m_aabbMax))) return true;
    if (cs.nextPoseVersion != o.PoseVersion()) {
        const Vec3 p = o.TransformPoint(cs.collider->Center());
        const Quat r = o.Rotation();
        if (!IsFinite(p) || !IsFinite(r) || glm::any(glm::notEqual(AbsScale(o), cs.builtScale))) return true;
        btVector3 mn, mx;
        cs.shape->getAabb(ToBt(p, r), mn, mx);
        const Vec3 reach(kQueryBoxSlack);
        cs.nextMin = ToVec(mn) - reach;
        cs.nextMax = ToVec(mx) + reach;
        cs.nextPoseVersion = o.PoseVersion();
    }
    // Where it stands stays put while it waits: only its own sync places it.
    cs.stoodMin = ToVec(proxy->m_aabbMin);
    cs.stoodMax = ToVec(proxy->m_aabbMax);
    cs.stoodVersion = cs.nextPoseVersion;
    return box.Touches(cs.nextMin, cs.nextMax);
}

void World::SyncColliders(std::vector<ColliderState*>& moved) {
    // Only what was written or reshaped since the last sync, in creation order.
    if (moved.empty()) return;
    std::sort(moved.begin(), moved.end(), [](ColliderState* a, ColliderState* b) { return a->serial < b->serial; });
    for (ColliderState* cs : moved) {
        cs->queued = false;
        if (WatchedColliders* watched = CollidersWatched(cs->collider->Owner())) watched->queued = false;
    }
    m_sleepersTaken = false;
    for (ColliderState* cs : moved) SyncCollider(*cs);
}

void World::TakeSleepers() {
    // The wake of a moved collider only concerns bodies asleep, a few at most; the broadphase also holds the city.
    // A body woken or placed later in the sync is awake, and the wake passes it by anyway.
    m_sleepersTaken = true;
    m_sleepers.clear();
    m_sleepersMin = Vec3(kInfiniteDistance);
    m_sleepersMax = Vec3(-kInfiniteDistance);
    for (auto& bs : m_bodies) {
        if (!bs->inWorld || bs->body->getActivationState() != ISLAND_SLEEPING) continue;
        const btBroadphaseProxy* proxy = bs->body->getBroadphaseHandle();
        if (!proxy) continue;
        const Sleeper s{ToVec(proxy->m_aabbMin), ToVec(proxy->m_aabbMax), bs->body};
        m_sleepersMin = glm::min(m_sleepersMin, s.min);
        m_sleepersMax = glm::max(m_sleepersMax, s.max);
        m_sleepers.push_back(s);
    }
}

void World::SyncCollider(ColliderState& cs) {
    Collider& c = *cs.collider;
    SceneObject& o = c.Owner();
    const bool trigger = c.IsTrigger();
    if (cs.shapeDirty) {
        // Becoming or ceasing to be a trigger moves the collider between a body and an object of its own.
        const bool wasTriggerObject =
            cs.object && (cs.object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if ((cs.object && trigger != wasTriggerObject) || (cs.body && trigger)) {
            DetachCollider(cs);
            AttachCollider(cs);
        }
        RebuildShape(cs);
    }
    if (cs.refile) {
        cs.refile = false;
        if (cs.object) {
            DetachCollider(cs);
            AttachCollider(cs);
        }
    }
    if (cs.poseVersion == o.PoseVersion()) return;
    // Put under another object, or its chain was: the body it rode on is asked again.
    if (cs.carrier && ChainUpTo(cs.owner, cs.carrier) != cs.carrierChain) cs.carrier = nullptr;
    // Moved, scaled or reparented: maybe another host now. Triggers always stand alone, so only a plain
    // collider looks for one: walking up a skeleton for every sensor riding on it cost more than the move.
    BodyState* want = nullptr;
    if (!trigger && !dynamic_cast<CharacterController*>(&c))
        if (Rigidbody* host = c.AttachedRigidbody()) want = host->m_state;
    if (want != cs.body || (!want && !cs.object)) {
        DetachCollider(cs);
        AttachCollider(cs);
    }
    if (glm::any(glm::notEqual(AbsScale(o), cs.builtScale))) RebuildShape(cs);
    if (cs.object) {
        PlaceOwnObject(cs);
        // Triggers too: a driven car's sensors ride on it, and without the wake the car rides high and crawls.
        if (c.WakesSleepers()) WakeBodiesNear(*cs.object);
    } else if (cs.body) {
        cs.body->compoundDirty = true;
        cs.poseVersion = o.PoseVersion();
    }
}

void World::WakeBodiesNear(btCollisionObject& moved) {
    // A collider moved by its transform would otherwise pass unseen through bodies asleep where it lands.
    if (!m_sleepersTaken) TakeSleepers();
    if (m_sleepers.empty()) return;
    btVector3 btMin, btMax;
    moved.getCollisionShape()->getAabb(moved.getWorldTransform(), btMin, btMax);
    const QueryBox box{ToVec(btMin), ToVec(btMax)};
    if (!box.Touches(m_sleepersMin, m_sleepersMax)) return;
    for (const Sleeper& s : m_sleepers)
        if (box.Touches(s.min, s.max) && s.body->getActivationState() == ISLAND_SLEEPING) s.body->activate(true);
}

void World::SyncBody(BodyState& bs) {
    SceneObject& o = bs.rb->Owner();
    if (bs.poseVersion != o.PoseVersion()) {
        // A transform write: dynamic bodies jump and keep their velocity, kinematic ones travel there.
        if (bs.rb->IsKinematic() && bs.inWorld) {
            bs.kinematicTarget = o.Position();
            bs.kinematicRotation = o.Rotation();
            bs.hasKinematicTarget = true;
            bs.poseVersion = o.PoseVersion();
        } else {
            PlaceBodyFromTransform(bs);
            bs.body->activate(true);
        }
    }
    if (bs.compoundDirty) RebuildCompound(bs);
    if (bs.massDirty) UpdateMass(bs);
}

// ---------------------------------------------------------------- step

void World::Step(float dt) {
    ++m_stepCount;
    m_inStep = true;
    Sync();
    SyncJoints();
    // Each wheel's body, found once: counting a wheel's grounded siblings walked up every other wheel's holder.
    std::vector<std::pair<WheelCollider*, Rigidbody*>> wheels;
    wheels.reserve(m_wheels.size());
    for (auto& [serial, w] : m_wheels) wheels.emplace_back(w, w->AttachedRigidbody());
    for (auto& [w, rb] : wheels) {
        if (!w->IsActiveAndEnabled()) continue;
        if (!rb || !rb->m_state || !rb->m_state->inWorld) {
            w->ResetContact();
            continue;
        }
        int grounded = 0;
        for (auto& [w2, rb2] : wheels)
            if (rb2 == rb && w2->IsGrounded()) ++grounded;
        w->Simulate(*rb, dt, std::max(grounded, 1));
    }
    NoteStepStarts();
    ApplyQueuedForces(dt);
    m_sensed.clear();
    m_dynamics->stepSimulation(dt, 0, dt);
    AfterSolve(dt);
    WriteBackPoses();
    m_inStep = false;
    GatherAndDeliverContacts();
}

void World::ApplyQueuedForces(float dt) {
    for (auto& up : m_bodies) {
        BodyState& bs = *up;
        if (!bs.inWorld) continue;
        Rigidbody& rb = *bs.rb;
        btRigidBody& b = *bs.body;
        if (rb.IsKinematic()) {
            if (bs.hasKinematicTarget) {
                auto* km = static_cast<KinematicMotion*>(b.getMotionState());
                if (km) km->pose = ToBt(bs.kinematicTarget + bs.kinematicRotation * bs.com, bs.kinematicRotation);
                bs.hasKinematicTarget = false;
            }
            bs.force = bs.torque = bs.deltaV = bs.deltaW = bs.deltaOmega = Vec3{0};
            bs.preVelocity = Vec3{0};
            continue;
        }
        b.setGravity(rb.UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
        b.setDamping(DragToDamping(rb.Drag(), dt), DragToDamping(rb.AngularDrag(), dt));
        const bool pushed = bs.force != Vec3{0} || bs.torque != Vec3{0} || bs.deltaV != Vec3{0} ||
                            bs.deltaW != Vec3{0} || bs.deltaOmega != Vec3{0};
        if (pushed) {
            b.activate(true);
            const btVector3 lf = b.getLinearFactor();
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(bs.deltaV) * lf);
            const btVector3 w = b.getAngularVelocity() + b.getInvInertiaTensorWorld() * ToBt(bs.deltaW) +
                                ToBt(bs.deltaOmega) * b.getAngularFactor();
            const btVector3 spun = w + b.getInvInertiaTensorWorld() * (ToBt(bs.torque) * b.getAngularFactor()) * dt;
            const float maxW = rb.MaxAngularVelocity();
            if (spun.length2() > maxW * maxW) {
                // Capped before the step turns the body, not only after it: a hard push off a light body's centre
                // spun it half round within the step and drove it through the ground, which threw it up at a
                // hundred metres a second.
                b.setAngularVelocity(spun * (maxW / spun.length()));
            } else {
                b.setAngularVelocity(w);
                b.applyTorque(ToBt(bs.torque));
            }
            b.applyCentralForce(ToBt(bs.force));
        }
        bs.force = bs.torque = bs.deltaV = bs.deltaW = bs.deltaOmega = Vec3{0};
        bs.preVelocity = ToVec(b.getLinearVelocity());
    }
}

void World::AfterSolve(float) {
    for (auto& up : m_bodies) {
        BodyState& bs = *up;
        if (!bs.inWorld || bs.rb->IsKinematic()) continue;
        btRigidBody& b = *bs.body;
        btVector3 w = b.getAngularVelocity();
        const RigidbodyConstraints c = bs.rb->Constraints();
        if (Any(c & RigidbodyConstraints::FreezeRotation)) {
            const btMatrix3x3& basis = b.getWorldTransform().getBasis();
            for (int axis = 0; axis < 3; ++axis) {
                const auto flag = RigidbodyConstraints(uint32_t(RigidbodyConstraints::FreezeRotationX) << axis);
                if (!Any(c & flag)) continue;
                const btVector3 a = basis.getColumn(axis);
                w -= a * w.dot(a);
            }
        }
        const float maxW = bs.rb->MaxAngularVelocity();
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        b.setAngularVelocity(w);
    }
}

void World::NoteStepStarts() {
    // Taken after the sync, so a body put somewhere by a transform write starts its ease there.
    for (auto& up : m_bodies) {
        BodyState& bs = *up;
        if (!bs.inWorld || !bs.body->isActive()) continue;
        const SceneObject& o = bs.rb->Owner();
        bs.stepFrom = o.Position();
        bs.stepFromRotation = o.Rotation();
        bs.stepFromAt = m_stepCount;
    }
}

void World::WriteBackPoses() {
    std::vector<BodyState*> order;
    for (auto& up : m_bodies)
        if (up->inWorld && up->body->isActive()) {
            int depth = 0;
            for (SceneObject* p = up->rb->Owner().Parent(); p; p = p->Parent()) ++depth;
            up->depth = depth;
            order.push_back(up.get());
        }
    // Parents first, so a child's world pose is not shifted by its parent's later write.
    std::stable_sort(order.begin(), order.end(), [](BodyState* a, BodyState* b) { return a->depth < b->depth; });
    std::vector<PoseWrite>& writes = m_poseWrites;
    writes.clear();
    for (BodyState* bs : order) {
        btTransform t = bs->body->isKinematicObject() && bs->body->getMotionState()
                            ? static_cast<KinematicMotion*>(bs->body->getMotionState())->pose
                            : bs->body->getWorldTransform();
        const Quat r = ToQuat(t.getRotation());
        writes.push_back({&bs->rb->Owner(), ToVec(t.getOrigin()) - r * bs->com, r});
    }
    SceneObject::SetPoses(writes);
    m_anyMoved = false;
    for (BodyState* bs : order) {
        const SceneObject& o = bs->rb->Owner();
        bs->stepTo = o.Position();
        bs->stepToRotation = o.Rotation();
        if (bs->stepFromAt != m_stepCount) {
            bs->stepFrom = bs->stepTo;
            bs->stepFromRotation = bs->stepToRotation;
        }
        const bool moved = bs->stepFrom != bs->stepTo || bs->stepFromRotation != bs->stepToRotation;
        if (moved) bs->movedAt = m_stepCount;
        m_anyMoved |= moved;
    }
    for (BodyState* bs : order) {
        bs->poseVersion = bs->rb->Owner().PoseVersion();
        for (ColliderState* cs : bs->colliders) cs->poseVersion = cs->collider->Owner().PoseVersion();
    }
    // Triggers and other colliders riding on the bodies were queued by those writes and follow at the next sync.
}

bool World::DrawnMove(const SceneObject& o, engine::DrawnMove& move) const {
    if (!m_anyMoved) return false;
    // A body that stood still in the last step, such as one carried by its parent, takes the move of the parent.
    for (const SceneObject* at = &o; at; at = at->Parent()) {
        auto it = m_bodyOf.find(at);
        if (it == m_bodyOf.end()) continue;
        const BodyState& bs = *it->second;
        if (!bs.inWorld || bs.movedAt != m_stepCount) continue;
        const Vec3 now = at->Position();
        // Put somewhere else since the step: drawn where it is.
        if (glm::length(now - bs.stepTo) > kDrawnEaseReach) return false;
        const float t = Time::StepFraction();
        move.pivot = now;
        move.shift = glm::mix(bs.stepFrom, bs.stepTo, t) - bs.stepTo;
        move.turn = Slerp(bs.stepFromRotation, bs.stepToRotation, t) * glm::inverse(bs.stepToRotation);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- joints

void World::AddJoint(Joint& j) {
    JointState* js = j.m_state;
    if (!js) return;
    if (js->serial == 0) js->serial = m_nextSerial++;
    m_joints.emplace(js->serial, js);
    m_structureDirty = true;
}

void World::RemoveJoint(Joint& j) {
    JointState* js = j.m_state;
    if (!js) return;
    DestroyConstraint(*js);
    m_joints.erase(js->serial);
}

void World::DestroyConstraint(JointState& js) {
    if (!js.constraint) return;
    m_dynamics->removeConstraint(js.constraint);
    delete js.constraint;
    js.constraint = nullptr;
    js.builtA = js.builtB = nullptr;
}

void World::SyncJoints() {
    for (auto& [serial, up] : m_joints) {
        JointState& js = *up;
        Joint& j = *js.joint;
        if (j.m_broken || !j.IsActiveAndEnabled()) {
            DestroyConstraint(js);
            continue;
        }
        Rigidbody* own = j.Owner().Get<Rigidbody>();
        Rigidbody* other = j.ConnectedBody.TryGet();
        if (js.constraint && (js.builtA != own || js.builtB != other)) DestroyConstraint(js);
        if (!js.constraint && !BuildConstraint(js)) continue;
        if (js.constraint && !js.constraint->isEnabled()) {
            j.m_broken = true;
            DestroyConstraint(js);
            Log::Info("physics: joint on '{}' broke", j.Owner().Path());
            continue;
        }
        if (auto* hinge = dynamic_cast<HingeJoint*>(&j)) {
            auto* h = static_cast<btHingeConstraint*>(js.constraint);
            const float settings[6] = {float(hinge->UseLimits), hinge->Limits.min,           hinge->Limits.max,
                                       float(hinge->UseMotor),  hinge->Motor.targetVelocity, hinge->Motor.force};
            if (!std::equal(settings, settings + 6, js.applied)) {
                std::copy(settings, settings + 6, js.applied);
                h->getRigidBodyA().activate(true);
                h->getRigidBodyB().activate(true);
            }
            if (hinge->UseLimits)
                h->setLimit(hinge->Limits.min * kDeg2Rad, hinge->Limits.max * kDeg2Rad, 0.9f, 0.3f, 1.0f);
            else
                h->setLimit(1.0f, -1.0f);
            h->enableAngularMotor(hinge->UseMotor, hinge->Motor.targetVelocity * kDeg2Rad,
                                  hinge->Motor.force * m_dynamics->getSolverInfo().m_timeStep);
        }
    }
}

}  // namespace engine::physics_detail

namespace engine::physics_detail {

void World::AddWheel(WheelCollider& w) {
    if (m_wheelSerial.count(&w)) return;
    const uint64_t serial = m_nextSerial++;
    m_wheelSerial[&w] = serial;
    m_wheels[serial] = &w;
}

void World::RemoveWheel(WheelCollider& w) {
    auto it = m_wheelSerial.find(&w);
    if (it == m_wheelSerial.end()) return;
    m_wheels.erase(it->second);
    m_wheelSerial.erase(it);
}

}  // namespace engine::physics_detail
