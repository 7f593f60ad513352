#pragma once
// Shapes that collide or sense. A collider without a body in its parents is static (or moved by its transform).
#include <memory>

#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

struct MeshData;
class Rigidbody;

/// How two materials' values mix; the higher-ranked mode of the pair wins (Average < Minimum < Multiply < Maximum).
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  ///< 0 keeps no speed, 1 keeps all
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;
    bool operator==(const PhysicsMaterial&) const = default;
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

namespace physics_detail {
struct ColliderState;
class World;
}  // namespace physics_detail

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Whether moving this collider wakes the sleeping bodies where it lands (on by default). A trigger that only
    /// watches, such as a wide sight sphere, may leave them asleep: triggers never sleep, so they sense sleepers
    /// all the same. A solid collider always wakes them, or it would pass through them unseen.
    bool WakesSleepers() const { return m_wakesSleepers || !m_isTrigger; }
    void SetWakesSleepers(bool wakes) { m_wakesSleepers = wakes; }
    /// Whether a trigger standing alone stays in the world while it is inactive, out of play (off by default).
    /// Taking it out and putting it back costs two searches of the broadphase, the city's static pieces with it;
    /// one switched often and all at once (a light's stop box) is only set aside. Inactive, it is felt by nothing
    /// and found by no query; enabled again, it raises enter as a new one does.
    bool KeptInWorldWhileInactive() const { return m_keptInWorld; }
    void SetKeptInWorldWhileInactive(bool kept) { m_keptInWorld = kept; }
    /// The layers of the other triggers this trigger hears (every layer by default). A sensor that heeds only solid
    /// things hears none, a water sensor only the water; a trigger is told nothing of one it does not hear, and two
    /// triggers neither of which hears the other are never paired: a crowd's sensors overlap each other by the
    /// hundred, and each such pair was worked out and delivered every step for nothing.
    LayerMask HeardTriggers() const { return m_heardTriggers; }
    void SetHeardTriggers(LayerMask layers);
    const PhysicsMaterial& Material() const { return m_material; }
    void SetMaterial(const PhysicsMaterial& material);
    /// Offset of the shape in the object's frame, metres.
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center);

    /// The body this collider is part of, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    Bounds WorldBounds() const;
    /// The point of this collider nearest to `point`; the point itself when inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    physics_detail::ColliderState* State() const { return m_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The shape changed: rebuilt before the next solve or query.
    void ShapeChanged();

private:
    friend class physics_detail::World;
    bool m_isTrigger = false;
    bool m_wakesSleepers = true;
    bool m_keptInWorld = false;
    LayerMask m_heardTriggers = LayerMask::Everything();
    PhysicsMaterial m_material;
    Vec3 m_center{0};
    physics_detail::ColliderState* m_state = nullptr;
    // The nearest body above, as last searched, and the root and its version it was searched under.
    mutable Rigidbody* m_nearestBody = nullptr;
    mutable const SceneObject* m_bodyRoot = nullptr;
    mutable uint64_t m_bodyRootVersion = 0;
    mutable bool m_bodyKnown = false;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3{0});
    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size);

private:
    Vec3 m_size{1};  ///< metres, in the object's frame
};

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3{0});
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    float m_radius = 0.5f;  ///< metres
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, const Vec3& center = Vec3{0},
                    CapsuleDirection direction = CapsuleDirection::Y);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    /// End to end, caps included; never less than twice the radius.
    float Height() const { return m_height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return m_direction; }
    void SetDirection(CapsuleDirection direction);
    /// Unit axis of the capsule in the object's frame.
    Vec3 Axis() const;

private:
    float m_radius = 0.5f;  ///< metres
    float m_height = 2.0f;  ///< metres
    CapsuleDirection m_direction = CapsuleDirection::Y;
};

/// Exact triangles on static and kinematic objects; on a dynamic body its convex hull stands in.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const MeshData> mesh, bool convex = false);
    const std::shared_ptr<const MeshData>& Mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex);

private:
    std::shared_ptr<const MeshData> m_mesh;
    bool m_convex = false;
};

}  // namespace engine
