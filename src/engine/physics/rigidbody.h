#pragma once
// A simulated body. Its colliders are the collider components on its object and on children without a body of
// their own; together they form one compound.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
    Force,           ///< N, spread over one step
    Acceleration,    ///< m/s², spread over one step, ignores mass
    Impulse,         ///< N s, at once
    VelocityChange,  ///< m/s, at once, ignores mass
};

/// Position freezes are in world axes; rotation freezes are about the body's own axes.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) & uint32_t(b));
}
constexpr bool Any(RigidbodyConstraints c) { return uint32_t(c) != 0; }

namespace physics_detail {
struct BodyState;
class World;
}  // namespace physics_detail

/// Final: a collider finds its body by this exact type (Collider::AttachedRigidbody), walking up every skeleton.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // --- settings (each may change live)
    float Mass() const { return m_mass; }
    void SetMass(float kg);
    float Drag() const { return m_drag; }  ///< linear, 1/s
    void SetDrag(float perSecond);
    float AngularDrag() const { return m_angularDrag; }  ///< 1/s
    void SetAngularDrag(float perSecond);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool on);
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }  ///< rad/s
    void SetMaxAngularVelocity(float radPerSecond);
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints c);
    /// Body-local centre of mass; automatic (the colliders' centroid) until set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    Vec3 WorldCenterOfMass() const;
    /// Principal moments about the body axes, kg m²; automatic from the colliders until set.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(const Vec3& kgm2);
    void ResetInertiaTensor();
    /// Can collide at all; off makes its colliders pass through everything.
    bool DetectCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool on);

    // --- state
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    Vec3 PointVelocity(const Vec3& worldPoint) const;
    Vec3 Position() const;
    Quat Rotation() const;
    /// Kinematic bodies reach the pose at the next solve and push what is in the way; others are placed at once.
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& r);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // --- forces: queued until the next solve, summed across frames, lasting one step
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, weaker with distance, zero beyond `radius` (0 = no fall-off); the upward
    /// modifier moves the apparent centre down by that many metres.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    physics_detail::BodyState* State() const { return m_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::World;
    bool Refuse(const char* what, const Vec3& v) const;

    float m_mass = 1.0f;          ///< kg
    float m_drag = 0.0f;          ///< 1/s
    float m_angularDrag = 0.05f;  ///< 1/s
    bool m_useGravity = true;
    bool m_kinematic = false;
    bool m_detectCollisions = true;
    float m_maxAngularVelocity = 7.0f;  ///< rad/s
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    bool m_customCenter = false;
    Vec3 m_centerOfMass{0};
    bool m_customInertia = false;
    Vec3 m_inertia{1};
    Vec3 m_pendingVelocity{0}, m_pendingAngular{0};  ///< held while no world exists
    physics_detail::BodyState* m_state = nullptr;
};

}  // namespace engine
