#pragma once
// A sprung wheel on a ray: it holds its body up, grips by its tyre and turns by motor and brake torque.
// Any number may sit under one body. The hub rides from the collider's centre (full compression) down to
// SuspensionDistance below it (full droop).
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class Rigidbody;

/// Grip against slip: rises to the extremum, then falls to the asymptote. Slip is a ratio forwards and the
/// sliding speed in m/s sideways.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;  ///< scales the whole curve
    float Evaluate(float slip) const;
};

struct WheelHit {
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDir{0};
    Vec3 sidewaysDir{0};
    float force = 0;         ///< suspension force, N
    float forwardSlip = 0;   ///< ratio
    float sidewaysSlip = 0;  ///< m/s
    Ref<Collider> collider;
};

class WheelCollider : public Component {
public:
    float Radius = 0.35f;              ///< metres
    float SuspensionDistance = 0.3f;   ///< metres of travel
    float Spring = 35000.0f;           ///< N/m
    float Damper = 4500.0f;            ///< N s/m
    float WheelMass = 20.0f;           ///< kg, for spin inertia
    float RollingResistance = 0.015f;  ///< share of the load
    Vec3 Center{0};                    ///< hub offset in the object's frame, metres
    WheelFrictionCurve ForwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve SidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Torques and steer persist until changed.
    float MotorTorque() const { return m_motorTorque; }
    void SetMotorTorque(float newtonMetres);
    float BrakeTorque() const { return m_brakeTorque; }
    void SetBrakeTorque(float newtonMetres);
    float SteerAngle() const { return m_steerAngle; }
    void SetSteerAngle(float degrees);

    /// Signed, positive rolling forwards.
    float Rpm() const { return m_rpm; }
    bool IsGrounded() const { return m_grounded; }
    bool GetGroundHit(WheelHit& hit) const;
    /// Hub position and rotation (steer and spin) for the visible wheel.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    Rigidbody* AttachedRigidbody() const;

    /// One step of suspension and tyre against the world; run by the physics module before the solve.
    void Simulate(Rigidbody& body, float dt, int groundedSiblings);
    /// Drops contact while the holder is inactive.
    void ResetContact();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_motorTorque = 0;
    float m_brakeTorque = 0;
    float m_steerAngle = 0;
    float m_rpm = 0;
    float m_omega = 0;        ///< rad/s
    float m_spinAngle = 0;    ///< degrees
    float m_compression = 0;  ///< metres from full droop
    float m_lastCompression = 0;
    bool m_grounded = false;
    WheelHit m_hit;
};

}  // namespace engine
