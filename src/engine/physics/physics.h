#pragma once
// World queries, gravity and the layer collision matrix. Queries see transform writes at once, also while paused.
#include <limits>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace engine {

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< empty for a static collider
    int triangleIndex = -1;    ///< for mesh colliders
    /// The collider's own object (a child of the body, not the body).
    SceneObject* Object() const { return collider ? &collider->Owner() : nullptr; }
};

class Physics {
public:
    // --- rays. A zero direction hits nothing; colliders the ray starts inside are skipped.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfiniteDistance,
                        LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfiniteDistance, LayerMask mask = LayerMask::Everything(),
                        QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider on the ray, one hit each, unsorted. Fills `hits` (cleared first) and returns the count.
    static int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits,
                          float maxDistance = kInfiniteDistance, LayerMask mask = LayerMask::Everything(),
                          QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfiniteDistance,
                                              LayerMask mask = LayerMask::Everything(),
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static bool Linecast(const Vec3& start, const Vec3& end, LayerMask mask = LayerMask::Everything(),
                         QueryTriggers triggers = QueryTriggers::Collide);
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, LayerMask mask = LayerMask::Everything(),
                         QueryTriggers triggers = QueryTriggers::Collide);

    // --- swept shapes
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance, LayerMask mask = LayerMask::Everything(),
                           QueryTriggers triggers = QueryTriggers::Collide);
    static int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, std::vector<RaycastHit>& hits,
                             float maxDistance = kInfiniteDistance, LayerMask mask = LayerMask::Everything(),
                             QueryTriggers triggers = QueryTriggers::Collide);
    static bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                        const Quat& orientation = kIdentity, float maxDistance = kInfiniteDistance,
                        LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);

    // --- overlaps: fill `out` (cleared first) with each touching collider once, in a stable order
    static int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                             LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                LayerMask mask = LayerMask::Everything(),
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Collider*>& out,
                          const Quat& orientation = kIdentity, LayerMask mask = LayerMask::Everything(),
                          QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius, std::vector<Collider*>& out,
                              LayerMask mask = LayerMask::Everything(),
                              QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation = kIdentity,
                         LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
    static Vec3 ClosestPoint(const Vec3& point, const Collider& collider) { return collider.ClosestPoint(point); }

    // --- world settings
    static Vec3 Gravity();
    static void SetGravity(const Vec3& metresPerSecond2);
    /// The layer collision matrix: symmetric, everything collides until told otherwise. Also filters triggers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Layers that `layer` collides with.
    static LayerMask CollisionMask(int layer);
    /// Two colliders that never touch each other (undone by passing false).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Pushes pending transform writes into the world; queries do this on their own.
    static void SyncTransforms();
};

}  // namespace engine
