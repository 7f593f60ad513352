#pragma once
// Constraints between a body and another (or the world). Their frames are taken from the poses when they are
// first made and kept across deactivation and reuse, so a pooled ragdoll keeps its rest shape.
#include <limits>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Rigidbody;

struct JointLimits {
    float min = 0;  ///< degrees
    float max = 0;  ///< degrees
    float bounciness = 0;
};

struct JointMotor {
    float targetVelocity = 0;  ///< degrees per second
    float force = 0;           ///< N m
};

namespace physics_detail {
struct JointState;
class World;
}  // namespace physics_detail

/// Sits on the object of its own body.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> ConnectedBody;                                ///< empty: held to the world
    Vec3 Anchor{0};                                              ///< in the own object's frame
    Vec3 Axis{1, 0, 0};                                          ///< in the own object's frame
    float BreakForce = std::numeric_limits<float>::infinity();   ///< N
    float BreakTorque = std::numeric_limits<float>::infinity();  ///< N m
    bool EnableCollision = false;                                ///< the two bodies collide with each other

    bool IsBroken() const { return m_broken; }
    physics_detail::JointState* State() const { return m_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::World;
    bool m_broken = false;
    physics_detail::JointState* m_state = nullptr;
};

class HingeJoint : public Joint {
public:
    bool UseLimits = false;
    JointLimits Limits;  ///< read every step, so they change live
    bool UseMotor = false;
    JointMotor Motor;
    /// Degrees about the axis from the rest frame.
    float Angle() const;
};

class FixedJoint : public Joint {};

/// A ball joint with a twist range about the axis and two swing ranges: what a ragdoll's limbs need.
class CharacterJoint : public Joint {
public:
    Vec3 SwingAxis{0, 1, 0};       ///< in the own object's frame
    float LowTwistLimit = -20.0f;  ///< degrees
    float HighTwistLimit = 70.0f;  ///< degrees
    float Swing1Limit = 40.0f;     ///< degrees about the swing axis
    float Swing2Limit = 40.0f;     ///< degrees about the third axis
};

}  // namespace engine
