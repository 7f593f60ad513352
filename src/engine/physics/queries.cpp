// Rays, sweeps and overlaps against the world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/query_broadphase.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine::physics_detail {

/// Whether a point lies inside a convex collider, so that a query starting there skips it.
bool StartsInside(const ColliderState& cs, const Vec3& worldPoint) {
    const Collider& c = *cs.collider;
    const SceneObject& o = c.Owner();
    // The sign of a mirrored scale does not matter to a size, and the floor keeps a flattened axis
    // from becoming zero.
    const Vec3 s = glm::max(glm::abs(o.LossyScale()), Vec3(1e-6f));
    // Only position and rotation are undone, not scale: the point is in metres along the
    // collider's own axes, so each size below is multiplied by the scale instead.
    const Vec3 local = (glm::inverse(o.Rotation()) * (worldPoint - o.TransformPoint(c.Center())));
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        const Vec3 half = glm::abs(box->Size()) * s * 0.5f;
        // Strictly less, here and in the other shapes: a point exactly on the surface is not
        // inside.
        return glm::all(glm::lessThan(glm::abs(local), half));
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere stays round under uneven scale by taking the largest one: radius 0.5 at scale
        // (1, 3, 2) gives 1.5.
        const float r = sphere->Radius() * std::max({s.x, s.y, s.z});
        return glm::dot(local, local) < r * r;
    }
    float radius = 0, height = 0;
    int axis = 1;
    if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        axis = int(cap->Direction());
        // The other two axes widen the capsule, found by going round modulo 3: for axis 1 they are
        // 2 and 0. The larger scale wins, as with the sphere, while the height takes the scale of
        // its own axis.
        radius = cap->Radius() * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        height = cap->Height() * s[axis];
    } else if (auto* cc = dynamic_cast<const CharacterController*>(&c)) {
        radius = cc->Radius() * std::max(s.x, s.z);
        height = cc->Height() * s.y;
    } else {
        // Other kinds, meshes among them, have no inside here, so a query that starts within one
        // does not skip it on this ground.
        return false;
    }
    // Half the straight part between the cap centres: height 2 and radius 0.5 leave 0.5. A capsule
    // no taller than it is wide gives 0 and is tested as a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    Vec3 onAxis{0};
    // The nearest point of the inner segment; the point is inside when it lies within the radius
    // of it. With half 0.5 and radius 0.5, a local height of 0.8 clamps to 0.5, and the 0.3 left
    // over is inside.
    onAxis[axis] = Clamp(local[axis], -half, half);
    const Vec3 d = local - onAxis;
    return glm::dot(d, d) < radius * radius;
}

namespace {

constexpr float kRayFar = 1e5f;  ///< metres; "infinite" rays stop here

float Reach(float maxDistance) { return std::min(maxDistance, kRayFar); }

// The one filter for a single collider, used by every query before a hit is kept: parked colliders
// never count, triggers count only when asked for, and the layer must be in the mask.
bool Accepts(const ColliderState& cs, LayerMask mask, QueryTriggers triggers) {
    if (cs.parked) return false;
    if (triggers == QueryTriggers::Ignore && cs.trigger) return false;
    return mask.Contains(cs.Layer());
}

/// Bullet's convex ray test is loose by its margin on big boxes; boxes get the exact slab test instead.
bool ExactBoxHit(const ColliderState& cs, const Vec3& from, const Vec3& dir, float length, float& distance,
                 Vec3& normal) {
    auto* box = dynamic_cast<const BoxCollider*>(cs.collider);
    // True means that the hit stands. For any other shape the caller's distance and normal are
    // left as they came.
    if (!box) return true;
    const SceneObject& o = box->Owner();
    const Quat inv = glm::inverse(o.Rotation());
    const Vec3 half = glm::abs(box->Size()) * glm::abs(o.LossyScale()) * 0.5f;
    const Vec3 p = inv * (from - o.TransformPoint(box->Center()));
    const Vec3 d = inv * dir;
    // The ray is inside the box between the latest entry and the earliest exit over the three
    // axes. With half size 1 and a ray from x = -3 along +x, the x faces are crossed at 2 and 4,
    // so it enters at 2 with normal -x. Starting the exit at the ray's length refuses boxes beyond
    // its end, and starting the entry at 0 those behind it.
    float enter = 0, exit = length;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, and dividing would blow up: it
        // misses when it runs outside them, and otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(p[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // No face was entered after the start, so the ray began inside the box or on its surface, and
    // that is no hit.
    if (axis < 0) return false;
    distance = enter;
    Vec3 n{0};
    // The face that was entered looks against the ray.
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    normal = o.Rotation() * n;
    return true;
}

/// A collider with an object of its own is the whole proxy: when the query would refuse it anyway, its shape
/// is not tested at all. Thousands of triggers stand where rays pass, and most queries ignore triggers.
bool RefusedWhole(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    // The user index tells what the user pointer holds: 1 a ColliderState, 2 a BodyState. Casting
    // without checking it would read the wrong type.
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // So is a body none of whose parts lies on the query's layers: a gun's look for a friend on the people's
    // layer tested every part of every parked car and lying body it passed.
    if (o->getUserIndex() == 2) return !(static_cast<const BodyState*>(o->getUserPointer())->partLayers & mask.Bits());
    // Objects of any other kind are never refused here, as nothing is known of their pointer.
    if (o->getUserIndex() != 1) return false;
    return !Accepts(*static_cast<const ColliderState*>(o->getUserPointer()), mask, triggers);
}

// Bullet gives a child of a compound as shape part -1 with the child's number in the triangle
// field, and a triangle of a mesh with a real part. So the child's number comes back for the
// first, -2 for a triangle and -1 when there is no information; StateOfHit treats both negatives
// alike.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info && info->m_shapePart == -1 ? info->m_triangleIndex : (info ? -2 : -1);
}

// Gathers the hits of one ray, either the nearest alone in best or one per collider in hits. Boxes
// with an object of their own come in through TestExactly, everything else through
// addSingleResult, and both end in Add. In the second mode hits must be set before the cast.
struct RayCallback : ExactRayResult {
    const World& world;
    Vec3 from, dir;
    float length;
    LayerMask mask;
    QueryTriggers triggers;
    const btCollisionObject* ignore;
    bool all;
    std::vector<RaycastHit>* hits = nullptr;
    // Serials of the colliders in hits, index for index, so the two must grow together.
    std::vector<uint64_t> seen;
    RaycastHit best;
    // Real fractions run from 0 to 1, so a value still above 1 after the cast means that nothing
    // was hit.
    float bestFraction = 2;

    RayCallback(const World& w, Vec3 f, Vec3 d, float len, LayerMask m, QueryTriggers t, const btCollisionObject* ig,
                bool a)
        : world(w), from(f), dir(d), length(len), mask(m), triggers(t), ignore(ig), all(a) {
        // Triangles are met from their front side only; a ray that comes from behind passes
        // through.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet's own group filter is not asked: the ignored object and the layer mask decide
        // alone.
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != ignore &&
               !RefusedWhole(proxy, mask, triggers);
    }
    /// A box of its own is met by the slab test alone: the convex cast before it only told where to look.
    bool TestExactly(const btCollisionObject& object) override {
        // Only a collider with its own object will do: a box that is part of a body has its pose
        // through the compound and goes the usual way.
        if (object.getUserIndex() != 1 || object.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
            return false;
        auto* cs = static_cast<ColliderState*>(object.getUserPointer());
        if (!cs || !dynamic_cast<const BoxCollider*>(cs->collider)) return false;
        // True says that the object has been dealt with, not that it was hit; a refused or missed
        // box returns it too.
        if (!Accepts(*cs, mask, triggers) || StartsInside(*cs, from)) return true;
        float exact = 0;
        Vec3 normal{0};
        if (ExactBoxHit(*cs, from, dir, length, exact, normal)) Add(*cs, object, exact, normal, nullptr);
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderState* cs = world.StateOfHit(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // Handing back the unchanged fraction drops the hit without shortening the ray, so that
        // colliders behind a refused one are still found.
        if (!cs || !Accepts(*cs, mask, triggers) || StartsInside(*cs, from)) return m_closestHitFraction;
        Vec3 normal = ToVec(normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        float exact = length * r.m_hitFraction;
        // Boxes inside a body come this way, and the slab test replaces their distance and normal
        // or drops the hit. Other shapes keep what Bullet measured.
        if (!ExactBoxHit(*cs, from, dir, length, exact, normal)) return m_closestHitFraction;
        return Add(*cs, *r.m_collisionObject, exact, normal, r.m_localShapeInfo);
    }
    /// Takes a hit `exact` metres along the ray.
    btScalar Add(ColliderState& cs, const btCollisionObject& object, float exact, const Vec3& normal,
                 const btCollisionWorld::LocalShapeInfo* shapeInfo) {
        const float fraction = length > 0 ? exact / length : 0.0f;
        RaycastHit hit;
        world.FillHit(hit, cs, from + dir * (length * fraction), Normalized(normal), length * fraction);
        // Has to follow FillHit, which resets the index to -1. A part of -1 marks a child of a
        // compound, whose number is no triangle.
        if (shapeInfo && shapeInfo->m_shapePart >= 0) hit.triangleIndex = shapeInfo->m_triangleIndex;
        m_collisionObject = &object;
        if (all) {
            // One hit per collider: the nearest.
            auto at = std::find(seen.begin(), seen.end(), cs.serial);
            if (at == seen.end()) {
                seen.push_back(cs.serial);
                hits->push_back(hit);
            } else {
                RaycastHit& old = (*hits)[at - seen.begin()];
                if (hit.distance < old.distance) old = hit;
            }
            // The fraction stays as it was, because shortening the ray to this hit would hide the
            // colliders behind it.
            return m_closestHitFraction;
        }
        // On a ray of 10 metres a hit at 6 gives 0.6; a later one at 4 gives 0.4 and replaces it,
        // and one at 5 is then passed over. Lowering the closest fraction lets the rest of the
        // walk skip what lies farther.
        if (fraction < bestFraction) {
            bestFraction = fraction;
            best = hit;
            m_closestHitFraction = fraction;
        }
        return m_closestHitFraction;
    }
};

// Gathers the hits of a moving convex shape, the nearest alone when all is null and otherwise one
// per collider. It keeps to the ray callback's rules on refused hits and on the fraction it
// returns, but has no slab test for boxes: Bullet's result is taken as it is.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const World& world;
    Vec3 from, dir;
    float length;
    LayerMask mask;
    QueryTriggers triggers;
    const btCollisionObject* ignore;
    std::vector<RaycastHit>* all;
    std::vector<uint64_t> seen;
    RaycastHit best;
    float bestFraction = 2;

    SweepCallback(const World& w, Vec3 f, Vec3 d, float len, LayerMask m, QueryTriggers t, const btCollisionObject* ig,
                  std::vector<RaycastHit>* a)
        : world(w), from(f), dir(d), length(len), mask(m), triggers(t), ignore(ig), all(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != ignore &&
               !RefusedWhole(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // A sweep that starts overlapping a collider skips it.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        ColliderState* cs = world.StateOfHit(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!cs || !Accepts(*cs, mask, triggers)) return m_closestHitFraction;
        Vec3 normal =
            ToVec(normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        RaycastHit hit;
        // Bullet gives the contact point of a convex cast in world space despite the member's
        // name. The distance is how far the shape travelled before touching, not how far the point
        // lies from the origin.
        world.FillHit(hit, *cs, ToVec(r.m_hitPointLocal), Normalized(normal), length * r.m_hitFraction);
        if (all) {
            // As with the rays, seen and the hits share their indices, and a nearer hit takes the
            // older one's place.
            auto at = std::find(seen.begin(), seen.end(), cs->serial);
            if (at == seen.end()) {
                seen.push_back(cs->serial);
                all->push_back(hit);
            } else if (hit.distance < (*all)[at - seen.begin()].distance) {
                (*all)[at - seen.begin()] = hit;
            }
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < bestFraction) {
            bestFraction = r.m_hitFraction;
            best = hit;
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
};

// Gathers the colliders that touch a resting probe shape, each once however many contact points it
// has. The order is that of Bullet's walk; Overlap sorts them afterwards.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const World& world;
    LayerMask mask;
    QueryTriggers triggers;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderState*> found;

    OverlapCallback(const World& w, LayerMask m, QueryTriggers t) : world(w), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) && !RefusedWhole(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are merely close. A gap of up to 0.1 mm
        // still counts as touching; penetration has a negative distance and always passes.
        if (cp.getDistance() > 1e-4f) return 0;
        // The query shape is object 0; the other side names its collider through the child shape.
        const btCollisionObjectWrapper* other = w1;
        int index = index1;
        if (w1->getCollisionObject() == probe) {
            other = w0;
            index = index0;
        }
        // The shape of a part carries its collider's state. A triangle of a mesh carries none, so
        // the object and its index are asked instead.
        ColliderState* cs = static_cast<ColliderState*>(other->getCollisionShape()->getUserPointer());
        if (!cs) cs = world.StateOfHit(other->getCollisionObject(), index);
        if (!cs || !Accepts(*cs, mask, triggers)) return 0;
        if (std::find(found.begin(), found.end(), cs) == found.end()) found.push_back(cs);
        return 0;
    }
};

QueryBox RayBox(const Vec3& from, const Vec3& to) { return {glm::min(from, to), glm::max(from, to)}; }

/// The box a shape covers on its way from one place to another.
QueryBox SweptBox(const btCollisionShape& shape, const Vec3& from, const Quat& rotation, const Vec3& to) {
    // A convex shape that moves without turning stays within the boxes of its two ends and the
    // space between. A sphere of radius 1 going from x = 0 to 10 covers -1 to 11, and taking the
    // smaller and larger of both ends makes this hold for backward moves too. With equal ends it
    // is the shape's box at rest.
    btVector3 mn, mx;
    shape.getAabb(ToBt(from, rotation), mn, mx);
    const Vec3 lo = ToVec(mn), hi = ToVec(mx), along = to - from;
    return {glm::min(lo, lo + along), glm::max(hi, hi + along)};
}

/// Aims the broad phase's walks at the triggers a query may find, for as long as it runs.
class AimedAt {
public:
    // The cast relies on the world's broad phase being a QueryBroadphase.
    AimedAt(btBroadphaseInterface& broadphase, LayerMask mask, QueryTriggers triggers)
        : m_broadphase(static_cast<QueryBroadphase&>(broadphase)) {
        m_broadphase.Aim(triggers == QueryTriggers::Ignore ? 0u : mask.Bits(), mask.Bits());
    }
    // Goes back to all layers rather than to the former aim, so these scopes must not be nested.
    // Being a destructor, it runs on every way out, and later walks are not left narrowed to one
    // query's layers.
    ~AimedAt() { m_broadphase.Aim(QueryBroadphase::kAllLayers, QueryBroadphase::kAllLayers); }
    // A copy would lift the aim at its own end, while the query still runs.
    AimedAt(const AimedAt&) = delete;
    AimedAt& operator=(const AimedAt&) = delete;

private:
    QueryBroadphase& m_broadphase;
};

/// A ray through the query broad phase, which tests boxes exactly: the collision world's own walk takes the
/// general convex test alone, and that let about one ray in five straight down through a kerb's top.
void CastRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to, LayerMask mask,
             QueryTriggers triggers, ExactRayResult& result) {
    const uint32_t triggerLayers = triggers == QueryTriggers::Ignore ? 0u : mask.Bits();
    static_cast<QueryBroadphase&>(broadphase).RayTest(from, to, mask.Bits(), triggerLayers, result);
}

}  // namespace

ColliderState* World::StateOfHit(const btCollisionObject* object, int childIndex) const {
    // Null means that the hit belongs to no known collider, and the callbacks then drop it.
    if (!object) return nullptr;
    if (object->getUserIndex() == 1) return static_cast<ColliderState*>(object->getUserPointer());
    if (object->getUserIndex() != 2) return nullptr;
    auto* bs = static_cast<BodyState*>(object->getUserPointer());
    // A child's number is trusted only within the compound's range; the negative marks from
    // ChildIndex fall through to the search below.
    if (childIndex >= 0 && childIndex < bs->compound->getNumChildShapes())
        return static_cast<ColliderState*>(bs->compound->getChildShape(childIndex)->getUserPointer());
    // A triangle of a mesh inside a compound: the first mesh child stands for it.
    for (int i = 0; i < bs->compound->getNumChildShapes(); ++i)
        if (bs->compound->getChildShape(i)->isConcave())
            return static_cast<ColliderState*>(bs->compound->getChildShape(i)->getUserPointer());
    // With no mesh among the children the first child stands for the body, and an empty compound
    // has none to give.
    return bs->compound->getNumChildShapes() > 0
               ? static_cast<ColliderState*>(bs->compound->getChildShape(0)->getUserPointer())
               : nullptr;
}

void World::FillHit(RaycastHit& hit, ColliderState& cs, const Vec3& point, const Vec3& normal, float distance) const {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = Ref<Collider>(cs.collider);
    hit.rigidbody = Ref<Rigidbody>(cs.collider->AttachedRigidbody());
    // Reset for every hit; only a ray that met a triangle sets it again afterwards.
    hit.triangleIndex = -1;
}

bool World::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                    QueryTriggers triggers, RaycastHit* hit, const btCollisionObject* ignore) {
    const Vec3 dir = Normalized(direction);
    // A zero direction stays zero when normalized and is caught here. The negated comparison
    // refuses a NaN distance as well as zero and negative ones, while infinity passes and is cut
    // by Reach.
    if (dir == Vec3{0} || !IsFinite(origin) || !(maxDistance > 0)) return false;
    const float len = Reach(maxDistance);
    // Has to come before the cast, which would otherwise meet colliders where they stood before
    // their latest transform writes. The box covers the ray's whole path.
    SyncFor(mask, triggers, RayBox(origin, origin + dir * len));
    RayCallback cb(*this, origin, dir, len, mask, triggers, ignore, false);
    CastRay(*m_broadphase, ToBt(origin), ToBt(origin + dir * len), mask, triggers, cb);
    // Still at its starting value of 2: nothing was hit, and the caller's hit is left untouched.
    if (cb.bestFraction > 1) return false;
    if (hit) *hit = cb.best;
    return true;
}

int World::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggers triggers, std::vector<RaycastHit>& hits) {
    hits.clear();
    const Vec3 dir = Normalized(direction);
    if (dir == Vec3{0} || !IsFinite(origin) || !(maxDistance > 0)) return 0;
    const float len = Reach(maxDistance);
    SyncFor(mask, triggers, RayBox(origin, origin + dir * len));
    RayCallback cb(*this, origin, dir, len, mask, triggers, nullptr, true);
    cb.hits = &hits;
    CastRay(*m_broadphase, ToBt(origin), ToBt(origin + dir * len), mask, triggers, cb);
    return int(hits.size());
}

bool World::Sweep(const btCollisionShape& shape, const Vec3& origin, const Quat& rotation, const Vec3& direction,
                  float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit,
                  std::vector<RaycastHit>* all, const btCollisionObject* ignore) {
    // Cleared before the checks, so that a refused sweep leaves no old hits behind.
    if (all) all->clear();
    const Vec3 dir = Normalized(direction);
    // Only convex shapes can be swept, and the cast to btConvexShape below relies on this test.
    if (dir == Vec3{0} || !IsFinite(origin) || !(maxDistance > 0) || !shape.isConvex()) return false;
    const float len = Reach(maxDistance);
    SyncFor(mask, triggers, SweptBox(shape, origin, rotation, origin + dir * len));
    SweepCallback cb(*this, origin, dir, len, mask, triggers, ignore, all);
    const auto& cast = static_cast<const btConvexShape&>(shape);
    const btTransform from = ToBt(origin, rotation), to = ToBt(origin + dir * len, rotation);
    // Without triggers the query broad phase runs its own sweep over the solid colliders. With
    // them Bullet's general sweep runs, and the aim must last for as long as it does.
    if (triggers == QueryTriggers::Ignore) {
        static_cast<QueryBroadphase&>(*m_broadphase).SweepTestSolid(cast, from, to, mask.Bits(), cb, 0);
    } else {
        const AimedAt aim(*m_broadphase, mask, triggers);
        m_dynamics->convexSweepTest(&cast, from, to, cb);
    }
    // In this mode best is never filled, so the list alone tells whether anything was hit.
    if (all) return !all->empty();
    if (cb.bestFraction > 1) return false;
    if (hit) *hit = cb.best;
    return true;
}

int World::Overlap(btCollisionShape& shape, const Vec3& center, const Quat& rotation, LayerMask mask,
                   QueryTriggers triggers, std::vector<Collider*>& out) {
    out.clear();
    if (!IsFinite(center)) return 0;
    SyncFor(mask, triggers, SweptBox(shape, center, rotation, center));
    // The probe lives on the stack and never joins the world; contactTest only needs its shape and
    // pose.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, rotation));
    OverlapCallback cb(*this, mask, triggers);
    cb.probe = &probe;
    // By default Bullet puts the query in its default group, which an object's own mask may leave
    // out. Opening both sides leaves the choice to the layer mask.
    cb.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    cb.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    {
        const AimedAt aim(*m_broadphase, mask, triggers);
        m_dynamics->contactTest(&probe, cb);
    }
    // Bullet's walk depends on the shape of its trees; sorting by serial gives the same order for
    // the same set of colliders.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    for (ColliderState* cs : cb.found) out.push_back(cs->collider);
    return int(out.size());
}

}  // namespace engine::physics_detail

namespace engine {

namespace {

/// World pose of a collider's shape as the world holds it.
bool ShapePose(const physics_detail::ColliderState& cs, btTransform& out) {
    if (!cs.shape) return false;
    // A collider has either an object of its own, whose pose is the answer, or a place in a body's
    // compound, where the pose is the body's times the child's. False means that the world holds
    // no shape for it.
    if (cs.object) {
        out = cs.object->getWorldTransform();
        return true;
    }
    if (!cs.body) return false;
    const btCompoundShape& compound = *cs.body->compound;
    // The child is found by its shape's address, which works as each child shape stands for one
    // collider.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (compound.getChildShape(i) == cs.shape) {
            out = cs.body->body->getWorldTransform() * compound.getChildTransform(i);
            return true;
        }
    return false;
}

}  // namespace

Bounds Collider::WorldBounds() const {
    btTransform t;
    // Pending transform writes go in first, as the pose below is read from the world and not from
    // the scene object.
    if (auto* w = PhysicsModule::CurrentWorld()) w->Sync();
    // Without a shape in the world, the answer is an empty box at the collider's centre.
    if (!m_state || !ShapePose(*m_state, t)) return Bounds{Owner().TransformPoint(m_center), Vec3{0}};
    btVector3 mn, mx;
    m_state->shape->getAabb(t, mn, mx);
    const Vec3 lo = physics_detail::ToVec(mn), hi = physics_detail::ToVec(mx);
    // Bounds takes a centre and half sizes: corners at 1 and 5 give centre 3 and half size 2.
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    if (auto* w = PhysicsModule::CurrentWorld()) w->Sync();
    btTransform t;
    // The point itself is also the answer when the world holds no shape, so a result equal to the
    // input does not prove that the point is inside.
    if (!m_state || !ShapePose(*m_state, t)) return point;
    // The closest point search needs convex shapes; a mesh is answered by the closest point of its
    // bounding box, which may lie off its surface.
    if (!m_state->shape->isConvex()) return WorldBounds().ClosestPoint(point);
    if (physics_detail::StartsInside(*m_state, point)) return point;
    // A sphere of radius zero stands for the point, since the search works between two shapes.
    btSphereShape probe(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(static_cast<const btConvexShape*>(m_state->shape), &probe, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = t;
    input.m_transformB = btTransform(btQuaternion::getIdentity(), physics_detail::ToBt(point));
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return point;
    // The collector holds the point on B (the probe) and the normal towards it; step back onto A.
    return physics_detail::ToVec(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace engine
