/*
 * Passes the static query and settings calls to the world of the one current physics module, and
 * steps that world in the Simulate stage. Calls reach the world through a file-wide pointer that
 * the module's constructor sets and its destructor clears, so without a module queries find
 * nothing and settings are dropped or answered with defaults. The shape queries build a Bullet
 * shape on the stack, lend it to the world for the one call and clean their sizes first. Overloads
 * that return a vector or a plain yes or no run the filling ones.
 */
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/world.h"

namespace engine {

namespace {

// Not owned: the module registers itself here and must clear the pointer before its world goes.
PhysicsModule* g_module = nullptr;

physics_detail::World* W() { return g_module ? &g_module->World() : nullptr; }

}  // namespace

using physics_detail::ToBt;

PhysicsModule::PhysicsModule() : m_world(std::make_unique<physics_detail::World>()) {
    if (g_module) Log::Warning("physics: a second physics module replaces the first");
    g_module = this;
}

PhysicsModule::~PhysicsModule() {
    // Only the current module clears the pointer. When A was made, then B, the end of A must leave
    // B in place.
    if (g_module == this) g_module = nullptr;
}

physics_detail::World* PhysicsModule::CurrentWorld() { return W(); }

void PhysicsModule::OnStage(Stage stage) {
    if (stage == Stage::Simulate) m_world->Step(Time::FixedDeltaTime());
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    return W() && W()->Raycast(origin, direction, maxDistance, mask, triggers, nullptr);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    return W() && W()->Raycast(origin, direction, maxDistance, mask, triggers, &hit);
}

int Physics::RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits, float maxDistance,
                        LayerMask mask, QueryTriggers triggers) {
    // Cleared here as well as in the world, so that without a module the caller is not left with
    // old hits.
    hits.clear();
    return W() ? W()->RaycastAll(origin, direction, maxDistance, mask, triggers, hits) : 0;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, hits, maxDistance, mask, triggers);
    return hits;
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, LayerMask mask, QueryTriggers triggers) {
    // The world normalizes the direction, so the length has to go in as the reach: from (0,0,0) to
    // (0,0,4) is a ray along z of 4 metres. Equal points give a zero direction and so no hit.
    return Raycast(start, end - start, Distance(start, end), mask, triggers);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    return Raycast(start, end - start, hit, Distance(start, end), mask, triggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggers triggers) {
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!W() || !(radius > 0)) return false;
    btSphereShape sphere(radius);
    return W()->Sweep(sphere, origin, kIdentity, direction, maxDistance, mask, triggers, &hit, nullptr);
}

int Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    hits.clear();
    if (!W() || !(radius > 0)) return 0;
    btSphereShape sphere(radius);
    W()->Sweep(sphere, origin, kIdentity, direction, maxDistance, mask, triggers, nullptr, &hits);
    return int(hits.size());
}

bool Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    if (!W()) return false;
    // Negative extents are taken as positive and flat ones get a little thickness: (1, 0, -2)
    // becomes (1, 0.0001, 2).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return W()->Sweep(box, center, orientation, direction, maxDistance, mask, triggers, &hit, nullptr);
}

int Physics::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask,
                           QueryTriggers triggers) {
    out.clear();
    // Unlike the sphere cast, a radius of zero is allowed: it becomes 0.1 mm below and so asks
    // about a point.
    if (!W() || !(radius >= 0)) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    return W()->Overlap(sphere, center, kIdentity, mask, triggers, out);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, mask, triggers);
    return out;
}

int Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Collider*>& out,
                        const Quat& orientation, LayerMask mask, QueryTriggers triggers) {
    out.clear();
    if (!W()) return 0;
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return W()->Overlap(box, center, orientation, mask, triggers, out);
}

int Physics::OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius, std::vector<Collider*>& out,
                            LayerMask mask, QueryTriggers triggers) {
    out.clear();
    if (!W() || !(radius > 0)) return 0;
    const Vec3 axis = point1 - point0;
    // Bullet's capsule stands along y and its height is the distance between the cap centres, not
    // the whole length. Points (0,0,0) and (0,2,0) with radius 0.5 give height 2, 3 metres from
    // tip to tip, centred at (0,1,0). Equal points leave a sphere, and Up stands in because a zero
    // axis has no rotation.
    btCapsuleShape capsule(radius, Magnitude(axis));
    return W()->Overlap(capsule, (point0 + point1) * 0.5f, FromToRotation(Axis::Up, axis == Vec3{0} ? Axis::Up : axis),
                        mask, triggers, out);
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    return OverlapSphere(center, radius, out, mask, triggers) > 0;
}

bool Physics::CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation, LayerMask mask,
                       QueryTriggers triggers) {
    std::vector<Collider*> out;
    return OverlapBox(center, halfExtents, out, orientation, mask, triggers) > 0;
}

Vec3 Physics::Gravity() { return W() ? W()->gravity : Vec3{0, -9.81f, 0}; }

void Physics::SetGravity(const Vec3& g) {
    if (!IsFinite(g)) {
        Log::Error("physics: refused a non-finite gravity");
        return;
    }
    if (W()) W()->gravity = g;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!W() || a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto& m = W()->layerMatrix;
    if (ignore) {
        // Each layer has a row of bits, and both rows change together to keep the matrix
        // symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of row 5.
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        // Asked before the bits are set, since afterwards the layers always collide. Allowing a
        // pair that already collided skips the refiling.
        const bool apart = !W()->LayersCollide(a, b);
        m[a] |= 1u << b;
        m[b] |= 1u << a;
        if (apart) W()->RefileLayers(a, b);
    }
}

LayerMask Physics::CollisionMask(int layer) {
    if (!W() || layer < 0 || layer >= kLayerCount) return LayerMask::Everything();
    return LayerMask(W()->layerMatrix[layer]);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!W() || !a.State() || !b.State()) return;
    const uint64_t x = a.State()->serial, y = b.State()->serial;
    // The smaller serial goes first, so that (7, 3) and (3, 7) name the same pair whichever way
    // round the caller passes them.
    const physics_detail::PairKey key{std::min(x, y), std::max(x, y)};
    if (ignore)
        W()->ignoredPairs.insert(key);
    else
        W()->ignoredPairs.erase(key);
}

void Physics::SyncTransforms() {
    if (W()) W()->Sync();
}

}  // namespace engine
