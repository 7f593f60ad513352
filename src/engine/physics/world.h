#pragma once
// The physics world behind the components. Bullet is only forward-declared here; its headers stay in the .cpp files.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/lone_child.h"
#include "engine/physics/physics.h"
#include "engine/scene/drawn_move.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btOverlappingPairCache;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;
struct btBroadphaseProxy;
struct btBroadphasePair;

namespace engine {
class Joint;
class WheelCollider;
class CharacterController;
}  // namespace engine

namespace engine::physics_detail {

struct BodyState;
struct MeshShapes;

/// What the deliveries learnt of an object's listeners, kept until its components change: a crowd's sensors
/// overlap hundreds of colliders a step, and each delivery asked every component of both sides again.
struct Hearing {
    uint64_t components = ~0ull;     ///< the object's components version it holds for
    bool listens = false;            ///< some component is no physics component and may hear a call
    bool hearsTriggerStays = false;  ///< and one of them has not yet turned out deaf to trigger stays
};

/// A layer's bit in a mask; none for a layer out of range, which no mask holds.
inline uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

struct ColliderState {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    BodyState* body = nullptr;            ///< the compound it is part of; null for its own object
    btCollisionShape* shape = nullptr;    ///< owned
    btCollisionObject* object = nullptr;  ///< owned, when not part of a body
    std::shared_ptr<MeshShapes> mesh;     ///< keeps shared triangle data alive
    uint64_t poseVersion = ~0ull;
    Vec3 builtScale{0};
    bool shapeDirty = true;
    bool inWorld = false;
    bool queued = false;           ///< waiting in the moved list for the next sync
    int waitingAt = -1;            ///< the list of its layer and kind it waits in, once a query could not find it
    bool parked = false;           ///< inactive but kept in the world: no pairs worked out, no query finds it
    uint64_t placedAtStep = 0;     ///< the world's step count when its own object was last placed
    int layer = 0;                 ///< its object's, kept here: every pair and query asks, and the object is far away
    bool trigger = false;          ///< the collider's, kept here for the same reason
    uint32_t heardTriggers = ~0u;  ///< the collider's, kept here for the same reason
    bool refile = false;           ///< its own object goes out of the broad phase and back in, to pair anew
    /// The object of the body this trigger was found riding on, and its chain up to it, while they hold.
    const SceneObject* carrier = nullptr;
    uint64_t carrierChain = 0;
    // Where its own object's box will be once synced, worked out for the queries that pass it by meanwhile.
    Vec3 nextMin{0}, nextMax{0};
    uint64_t nextPoseVersion = ~0ull;
    // Its own object's box as it stands, kept while it waits for the pose it was taken at.
    Vec3 stoodMin{0}, stoodMax{0};
    uint64_t stoodVersion = ~0ull;
    const SceneObject* owner = nullptr;  ///< the collider's, kept here for the same reason as the layer
    Hearing hearing;                     ///< of its own object
    // Who hears its contacts (its body's object, and its own when that differs), found once a step.
    uint64_t receiversAt = 0;
    SceneObject* receiver = nullptr;
    SceneObject* alsoReceiver = nullptr;
    int Layer() const { return layer; }
    /// Whether this collider hears that one, as a trigger hears another only on the layers it listens to.
    bool Hears(const ColliderState& other) const {
        return !trigger || !other.trigger || (heardTriggers & LayerBit(other.layer));
    }
};

/// The colliders on one object, as the scene hands them back with each of its pose writes.
struct WatchedColliders {
    std::vector<ColliderState*> colliders;
    /// All of them wait for a sync: a skeleton is marked moved several times a step, and each mark queued every
    /// collider on it again.
    bool queued = false;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint64_t serial = 0;
    btRigidBody* body = nullptr;
    btCompoundShape* compound = nullptr;
    std::vector<ColliderState*> colliders;  ///< in serial order
    /// The layers of its parts, or more: a query on none of them passes the body by without testing a part.
    uint32_t partLayers = 0;
    uint64_t poseVersion = ~0ull;
    Vec3 com{0};                               ///< body-local centre of mass in use
    Vec3 force{0}, torque{0};                  ///< N, N m for the next solve
    Vec3 deltaV{0}, deltaW{0}, deltaOmega{0};  ///< velocity change, angular impulse and spin change for the next solve
    Vec3 preVelocity{0};                       ///< before the last solve
    Vec3 kinematicTarget{0};
    Quat kinematicRotation{1, 0, 0, 0};
    bool hasKinematicTarget = false;
    // The object's pose before and after the last step it moved in, which drawing eases between.
    Vec3 stepFrom{0}, stepTo{0};
    Quat stepFromRotation{1, 0, 0, 0}, stepToRotation{1, 0, 0, 0};
    uint64_t stepFromAt = 0;  ///< the step that took stepFrom
    uint64_t movedAt = 0;     ///< the step that last moved it
    bool compoundDirty = true;
    bool massDirty = true;
    bool inWorld = false;
    int depth = 0;
    Hearing hearing;  ///< of its object
};

struct JointState {
    Joint* joint = nullptr;
    uint64_t serial = 0;
    btTypedConstraint* constraint = nullptr;
    bool framesTaken = false;
    Vec3 anchorA{0}, anchorB{0};  ///< in each body's object frame
    Quat frameA{1, 0, 0, 0}, frameB{1, 0, 0, 0};
    Rigidbody* builtA = nullptr;
    Rigidbody* builtB = nullptr;
    float applied[6] = {};  ///< the hinge settings last handed to Bullet: a change wakes the bodies
};

/// Whether a point lies inside a convex collider; queries starting there skip it.
bool StartsInside(const ColliderState& cs, const Vec3& worldPoint);

/// Metres: closer points count as touching, for contacts and for triggers alike.
constexpr float kTouchDistance = 0.005f;

/// The box a query looks in. A collider that stood and stands wholly outside it cannot be among what it finds.
struct QueryBox {
    Vec3 min{-kInfiniteDistance}, max{kInfiniteDistance};
    bool Everywhere() const { return min.x == -kInfiniteDistance; }
    bool Touches(const Vec3& lo, const Vec3& hi) const {
        return lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y && lo.z <= max.z && hi.z >= min.z;
    }
};

/// What a trigger pair worked out without contact points was found to be, kept in the broad phase's pair.
enum class PairVerdict { Unknown = 0, Apart, Touching };

/// A pair of colliders, lower serial first.
using PairKey = std::pair<uint64_t, uint64_t>;

struct PairKeyHash {
    size_t operator()(const PairKey& k) const noexcept {
        return std::hash<uint64_t>{}(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

/// An overlap of a trigger found in a step, with the two colliders as they were then.
struct SensedPair {
    PairKey key;
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    bool operator<(const SensedPair& o) const { return key < o.key; }
    bool operator==(const SensedPair& o) const { return key == o.key; }
};

/// A point of a touch as the solver left it; the colliders are the touch's own, so it holds no references.
struct TouchPoint {
    Vec3 point{0};
    Vec3 normal{0};  ///< points at b
    float separation = 0;
};

struct Touch {
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    uint32_t firstPoint = 0;  ///< in the step's list of touch points
    uint32_t points = 0;
    Vec3 impulseOnB{0};
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // registration from components
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    /// Sets an inactive trigger standing alone aside in the world; false when it cannot be (it is then removed).
    bool ParkCollider(Collider& c);
    /// Puts a parked collider back in play; false when it was not parked.
    bool UnparkCollider(Collider& c);
    void MarkShapeDirty(Collider& c);
    void MarkBodyDirty(Rigidbody& rb);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void AddWheel(WheelCollider& w);
    void RemoveWheel(WheelCollider& w);

    void Step(float dt);
    /// Heard from the scene: this object's pose (or an ancestor's) was written.
    void NotePoseWritten(const SceneObject& o);
    /// Heard from the scene: this object's layer changed.
    void NoteLayerChanged(const SceneObject& o);
    /// Heard from the collider: the layers of the triggers it hears changed, so it pairs anew at the next sync.
    void NoteHeardTriggersChanged(Collider& c);
    /// Two layers may meet again: colliders without bodies on them pair anew at the next sync.
    void RefileLayers(int a, int b);
    /// Brings the world up to date with transform writes and shape changes.
    void Sync();
    /// The same for a query, which sees only the colliders it can find: the others, on layers outside its mask,
    /// triggers it ignores or far from its box, wait for the next query that can find them or the next step. A
    /// crowd's sensors riding on bones were synced again for every ground ray cast between two of their moves.
    void SyncFor(LayerMask mask, QueryTriggers triggers, const QueryBox& box = {});

    // queries
    bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, LayerMask mask, QueryTriggers triggers,
                 RaycastHit* hit, const btCollisionObject* ignore = nullptr);
    int RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, LayerMask mask, QueryTriggers triggers,
                   std::vector<RaycastHit>& hits);
    bool Sweep(const btCollisionShape& shape, const Vec3& origin, const Quat& rotation, const Vec3& dir,
               float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit, std::vector<RaycastHit>* all,
               const btCollisionObject* ignore = nullptr);
    int Overlap(btCollisionShape& shape, const Vec3& center, const Quat& rotation, LayerMask mask,
                QueryTriggers triggers, std::vector<Collider*>& out);

    Vec3 gravity{0, -9.81f, 0};
    uint32_t layerMatrix[kLayerCount];  ///< bit j of row i: layers i and j collide
    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    bool PairIgnored(const ColliderState& a, const ColliderState& b) const;
    bool ShapesMayTouch(const ColliderState* a, const ColliderState* b) const;
    /// A trigger riding on the body that `part` belongs to: parts of one body do not sense each other.
    bool RidesOn(const ColliderState& trigger, const ColliderState& part) const;
    /// Notes that this trigger rides on that body, so the pair pass passes their pair by while it holds.
    void NoteCarrier(ColliderState& trigger, const BodyState& body) const;
    /// Whether the body a trigger was found riding on carries it still.
    static bool CarriedBy(const ColliderState& trigger, const BodyState& body);
    std::unordered_set<PairKey, PairKeyHash> ignoredPairs;  ///< asked for every pair that may touch: hashed
    /// A pair of a trigger and a body, met by the broad phase: notes the parts the trigger overlaps and gives true,
    /// or gives false when the pair needs the full contact work (a shape that is not convex).
    bool SenseTriggerAgainstBody(btCollisionObject& o0, btCollisionObject& o1);
    /// A pair of a trigger and another collider, neither of them part of a body: notes whether they overlap and
    /// gives true, or gives false when the pair needs the full contact work (a shape that is not convex). A pair
    /// `still` since it was last worked out keeps its verdict.
    bool SenseTriggerPair(btBroadphasePair& pair, bool still);

    btDiscreteDynamicsWorld& Dynamics() { return *m_dynamics; }
    /// Every body, in creation order.
    const std::vector<std::unique_ptr<BodyState>>& Bodies() const { return m_bodies; }
    /// Counts the steps, the one under way included.
    uint64_t StepCount() const { return m_stepCount; }
    ColliderState* StateOfHit(const btCollisionObject* object, int childIndex) const;
    /// How drawing moves an object: by the ease of the nearest body at or above it that moved in the last step.
    bool DrawnMove(const SceneObject& o, engine::DrawnMove& move) const;
    void FillHit(RaycastHit& hit, ColliderState& cs, const Vec3& point, const Vec3& normal, float distance) const;

private:
    void RefuseNonFinitePose(BodyState& bs);
    void SyncBody(BodyState& bs);
    void SyncColliders(std::vector<ColliderState*>& moved);
    /// Whether a queued collider's own object stood or will stand in the box; true when that is not plain.
    bool MayBeIn(ColliderState& cs, const QueryBox& box) const;
    void SyncCollider(ColliderState& cs);
    void Queue(ColliderState& cs);
    static int WaitingList(const ColliderState& cs) { return (cs.layer & (kLayerCount - 1)) * 2 + int(cs.trigger); }
    void Wait(ColliderState& cs);
    void StopWaiting(ColliderState& cs);
    /// A waiting collider whose layer or kind changed moves to the list of its new one.
    void Rewait(ColliderState& cs);
    void SyncJoints();
    void RebuildShape(ColliderState& cs);
    void RebuildCompound(BodyState& bs);
    void UpdateMass(BodyState& bs);
    void AttachCollider(ColliderState& cs);
    void DetachCollider(ColliderState& cs);
    void CreateOwnObject(ColliderState& cs);
    void PlaceOwnObject(ColliderState& cs);
    void PlaceBodyFromTransform(BodyState& bs);
    void WakeBodiesNear(btCollisionObject& moved);
    void RehostCollidersUnder(SceneObject& root);
    void ApplyQueuedForces(float dt);
    void AfterSolve(float dt);
    void NoteStepStarts();
    void WriteBackPoses();
    void GatherAndDeliverContacts();
    /// Notes an overlap of a trigger found in the pair pass.
    void Sense(ColliderState& a, ColliderState& b);
    /// The objects that hear a collider's contacts, with what is known of their listeners.
    void ReceiversOf(ColliderState& cs, SceneObject*& first, Hearing*& firstHearing, SceneObject*& second,
                     Hearing*& secondHearing);
    void DropPairsOf(uint64_t serial);
    bool BuildConstraint(JointState& js);
    void DestroyConstraint(JointState& js);
    void AddStanding(btCollisionObject& o, int group, int mask);
    void RemoveStanding(btCollisionObject& o);

    std::unique_ptr<btCollisionConfiguration> m_config;
    LoneChildRoutesPtr m_loneChildRoutes;  ///< outlives the dispatcher that creates through it
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btOverlappingPairCache> m_pairs;  ///< outlives the broadphase that fills it
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;

    uint64_t m_nextSerial = 1;
    // Kept in serial order, so every walk is in creation order.
    std::vector<std::unique_ptr<BodyState>> m_bodies;
    std::unordered_map<const SceneObject*, BodyState*> m_bodyOf;
    bool m_anyMoved = false;  ///< some body moved in the last step
    /// A body asleep as the moved colliders are synced, with its box: each moved collider tests them all, and
    /// reading each box through its body and proxy cost more than the test.
    struct Sleeper {
        Vec3 min{0}, max{0};
        btRigidBody* body = nullptr;
    };
    std::vector<Sleeper> m_sleepers;
    Vec3 m_sleepersMin{0}, m_sleepersMax{0};  ///< a box around them all
    bool m_sleepersTaken = false;             ///< since the sync began: most syncs wake nothing, and skip the walk
    void TakeSleepers();
    std::map<uint64_t, std::unique_ptr<ColliderState>> m_colliders;
    std::vector<ColliderState*> m_colliderList;  ///< the same, in serial order, for quick walks
    std::vector<uint64_t> m_colliderSerials;     ///< their serials, side by side: a look-up reads no state
    /// The collider of that serial, or none once it is gone.
    ColliderState* Alive(uint64_t serial) const;
    /// Each object's colliders; the scene hands an object's list back with its pose writes, so nodes must not move.
    std::unordered_map<const SceneObject*, WatchedColliders> m_collidersOf;
    std::vector<ColliderState*> m_moved;  ///< colliders whose pose was written since the last sync
    /// Queued colliders that the syncs since then could not find, by layer and kind, so that a query walks only
    /// the lists it could find something in: most queries ignore triggers and look on a few layers.
    std::array<std::vector<ColliderState*>, kLayerCount * 2> m_waiting;
    size_t m_waitingCount = 0;
    std::vector<ColliderState*> m_batch;       ///< what a sync brings up to date, kept between syncs
    std::vector<BodyState*> m_hosts;           ///< the bodies of a query's batch, kept between syncs
    std::vector<PoseWrite> m_poseWrites;       ///< the bodies' poses written back after a solve
    std::map<uint64_t, JointState*> m_joints;  ///< owned by their joints
    std::map<uint64_t, WheelCollider*> m_wheels;
    std::unordered_map<const WheelCollider*, uint64_t> m_wheelSerial;
    std::unordered_map<const MeshData*, std::weak_ptr<MeshShapes>> m_meshCache;

    std::vector<PairKey> m_contacts;   ///< touching pairs of the last step, in order
    std::vector<PairKey> m_triggers;   ///< overlapping trigger pairs of the last step, in order
    std::vector<SensedPair> m_sensed;  ///< triggers' overlaps worked out without points in this step's pair pass
    /// This step's touches and their points, kept between steps so that a step allocates none.
    std::vector<std::pair<PairKey, Touch>> m_touches;
    std::vector<TouchPoint> m_touchPoints, m_joinedPoints;
    uint64_t m_removals = 0;  ///< colliders taken out of the world so far
    uint64_t m_stepCount = 0;
    bool m_structureDirty = true;
    bool m_inStep = false;
};

}  // namespace engine::physics_detail
