/*
 * Turns one downward ray per wheel and step into the forces that hold up, drive and slow a body.
 * The setters keep torques and steer until Simulate reads them. Simulate then either spins a free
 * wheel, or works out spring load, wanted tyre force and grip limit in that order and pushes the
 * body and whatever it stands on. The contact, compression and spin it leaves behind feed the pose
 * and ground queries, and the next step too.
 */
#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
constexpr float kSideGrip = 0.8f;        ///< share of the sideways slide cancelled in one step
constexpr float kAirSpinDamping = 0.5f;  ///< 1/s, a free wheel slowing in the air
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * kPi);
constexpr float kDefaultGroundFriction = 0.6f;  ///< the friction that grips as the curves say

// True means the setter must drop the value and keep its last one; a NaN let in would spread
// through the spin and the forces into the body.
bool Refused(const WheelCollider& w, const char* what, float v) {
    if (std::isfinite(v)) return false;
    Log::Error("wheel collider on '{}' refused a non-finite {}", w.Owner().Path(), what);
    return true;
}
}  // namespace

// With the default forward curve, slip 0.2 gives 0.5, slip 0.6 gives 0.75, and 0.8 or more gives
// 0.5. The middle branch runs only between the two slips, so its divisor is above zero.
float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    float value;
    if (s <= extremumSlip)
        value = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    else if (s < asymptoteSlip)
        value = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    else
        value = asymptoteValue;
    return value * stiffness;
}

void WheelCollider::OnEnable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->AddWheel(*this);
}
// The world holds a plain pointer to the wheel, so it must be taken out here.
void WheelCollider::OnDisable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveWheel(*this);
    ResetContact();
}

void WheelCollider::SetMotorTorque(float t) {
    if (!Refused(*this, "motor torque", t)) m_motorTorque = t;
}
// Only the size is kept, as the brake takes its direction from the motion it opposes.
void WheelCollider::SetBrakeTorque(float t) {
    if (!Refused(*this, "brake torque", t)) m_brakeTorque = std::abs(t);
}
void WheelCollider::SetSteerAngle(float degrees) {
    if (!Refused(*this, "steer angle", degrees)) m_steerAngle = degrees;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!m_grounded) return false;
    hit = m_hit;
    return true;
}

// The hub hangs by the travel not taken up: 0.3 m of travel with 0.1 m compressed puts it 0.2 m
// below the centre. Steer comes before spin, or the steering axis would roll round with the wheel.
void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const SceneObject& o = Owner();
    position = o.TransformPoint(Center) - o.Up() * (SuspensionDistance - m_compression);
    rotation = o.Rotation() * AngleAxis(m_steerAngle, Axis::Up) * AngleAxis(m_spinAngle, Axis::Right);
}

Rigidbody* WheelCollider::AttachedRigidbody() const {
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* rb = o->Get<Rigidbody>(); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

// Spin is left alone, so a wheel that leaves the ground keeps turning.
void WheelCollider::ResetContact() {
    m_grounded = false;
    m_compression = m_lastCompression = 0;
    m_hit = WheelHit{};
}

// Needs dt and Radius above zero, since both divide. The sibling count includes this wheel once it
// is grounded.
void WheelCollider::Simulate(Rigidbody& body, float dt, int groundedSiblings) {
    SceneObject& o = Owner();
    const Vec3 up = o.Up();
    const Vec3 top = o.TransformPoint(Center);
    // From the hub at full compression to the tyre's lowest point at full droop, 0.65 m by
    // default.
    const float reach = SuspensionDistance + Radius;
    auto* world = PhysicsModule::CurrentWorld();
    RaycastHit ground;
    const btCollisionObject* own = body.State() ? static_cast<const btCollisionObject*>(body.State()->body) : nullptr;
    const bool hit = world && world->Raycast(top, -up, reach, Physics::CollisionMask(o.Layer()), QueryTriggers::Ignore,
                                             &ground, own);
    // A solid disc, 1.225 kg m² by default; the floor keeps the divisions finite for a massless
    // wheel.
    const float inertia = std::max(0.5f * WheelMass * Radius * Radius, 1e-3f);
    if (!hit) {
        ResetContact();
        // A free wheel: motor and brake act on the spin alone.
        m_omega += m_motorTorque / inertia * dt;
        const float brakeStep = m_brakeTorque / inertia * dt;
        // A brake step larger than the spin left stops the wheel instead of reversing it.
        m_omega = std::abs(m_omega) <= brakeStep ? 0.0f : m_omega - std::copysign(brakeStep, m_omega);
        m_omega *= 1.0f / (1.0f + kAirSpinDamping * dt);
        m_rpm = m_omega * kRadPerSecToRpm;
        m_spinAngle = Repeat(m_spinAngle + m_omega * kRad2Deg * dt, 360.0f);
        return;
    }

    // Suspension.
    m_compression = Clamp(SuspensionDistance - (ground.distance - Radius), 0.0f, SuspensionDistance);
    // Read before the grounded flag is set: on landing the last compression is 0, and 0.1 m gained
    // in 0.02 s would count as 5 m/s and add 22500 N of damping.
    const float compressionSpeed = m_grounded ? (m_compression - m_lastCompression) / dt : 0.0f;
    m_lastCompression = m_compression;
    m_grounded = true;
    // A fast rebound may outweigh the spring, but the ground cannot pull the wheel down.
    const float load = std::max(Spring * m_compression + Damper * compressionSpeed, 0.0f);
    const Vec3 hub = top - up * (SuspensionDistance - m_compression);

    // Tyre frame on the ground.
    const Vec3 n = ground.normal;
    const Vec3 heading = o.Rotation() * (AngleAxis(m_steerAngle, Axis::Up) * Axis::Forward);
    Vec3 forward = Normalized(ProjectOnPlane(heading, n));
    // A steered heading along the normal leaves nothing in the plane.
    if (forward == Vec3{0}) forward = Normalized(ProjectOnPlane(o.Forward(), n));
    const Vec3 side = glm::cross(n, forward);

    Vec3 v = body.PointVelocity(ground.point);
    Rigidbody* groundBody = ground.rigidbody.TryGet();
    // Grip works against the ground's own motion, so a wheel on a moving body is carried along.
    if (groundBody) v -= groundBody->PointVelocity(ground.point);
    const float vLong = glm::dot(v, forward);
    const float vLat = glm::dot(v, side);

    // Each grounded wheel holds its share of the body.
    const float share = body.Mass() / float(std::max(groundedSiblings, 1));
    const Vec3 g = body.UseGravity() ? Physics::Gravity() : Vec3{0};
    const float gLong = glm::dot(g, forward) * share;
    const float gLat = glm::dot(g, side) * share;

    float longForce = m_motorTorque / Radius;
    // Brakes stop the rolling, holding the car against the slope as far as their torque allows.
    const float stopForce = -vLong * share / dt - gLong;
    const float brakeLimit = m_brakeTorque / Radius;
    // For a 300 kg share at 1 m/s and a 0.02 s step, stopping takes 15000 N on the flat; 1000 N m
    // of brake at 0.35 m gives at most 2857 N.
    longForce += Clamp(stopForce - longForce, -brakeLimit, brakeLimit);
    const float rolling = RollingResistance * load;
    // Capped at what stops the share in this step, so it never drives the wheel backwards.
    longForce -= Clamp(vLong * share / dt, -rolling, rolling);
    float latForce = (-vLat * share / dt - gLat) * kSideGrip;

    float groundGrip = kDefaultGroundFriction;
    if (Collider* gc = ground.collider.TryGet()) groundGrip = gc->Material().dynamicFriction;
    const float gripScale = groundGrip / kDefaultGroundFriction;
    // The spin is still the last step's; near standstill the ratio would blow up, so it counts as
    // zero.
    const float forwardSlip = std::abs(vLong) > 0.1f ? (m_omega * Radius - vLong) / std::abs(vLong) : 0.0f;
    // The curve only sets a limit here, so slips below the extremum read its peak rather than the
    // weak rising part.
    const float longGrip =
        ForwardFriction.Evaluate(std::max(std::abs(forwardSlip), ForwardFriction.extremumSlip)) * gripScale;
    const float latGrip =
        SidewaysFriction.Evaluate(std::max(std::abs(vLat), SidewaysFriction.extremumSlip)) * gripScale;
    // Friction ellipse: the tyre gives no more than its grip times the load.
    const float maxLong = std::max(longGrip * load, 0.0f);
    const float maxLat = std::max(latGrip * load, 0.0f);
    // Both forces at their limits give 1.41, so each is cut to 0.71 of itself. Where a limit is
    // zero, the huge term shrinks the force to almost nothing.
    const float usage =
        std::sqrt((maxLong > 0 ? (longForce / maxLong) * (longForce / maxLong) : (longForce != 0 ? 1e9f : 0)) +
                  (maxLat > 0 ? (latForce / maxLat) * (latForce / maxLat) : (latForce != 0 ? 1e9f : 0)));
    const float wantedLong = longForce;
    if (usage > 1) {
        longForce /= usage;
        latForce /= usage;
    }

    const Vec3 tyre = forward * longForce + side * latForce;
    body.AddForceAtPosition(up * load, hub);
    body.AddForceAtPosition(tyre, hub);
    // The ground takes the opposite push, unless it is kinematic.
    if (groundBody && !groundBody->IsKinematic()) groundBody->AddForceAtPosition(-(up * load + tyre), ground.point);

    // Spin: rolling with the ground, plus what the motor gains over the grip.
    const float spare = wantedLong - longForce;
    // The force cut by the grip limit goes into wheelspin, but only under motor torque.
    m_omega = vLong / Radius + (std::abs(spare) > 1 && m_motorTorque != 0 ? spare * Radius / inertia * dt : 0.0f);
    if (m_brakeTorque > 0 && std::abs(vLong) < 0.05f) m_omega = 0;
    m_rpm = m_omega * kRadPerSecToRpm;
    m_spinAngle = Repeat(m_spinAngle + m_omega * kRad2Deg * dt, 360.0f);

    m_hit.point = ground.point;
    m_hit.normal = n;
    m_hit.forwardDir = forward;
    m_hit.sidewaysDir = side;
    m_hit.force = load;
    m_hit.forwardSlip = forwardSlip;
    m_hit.sidewaysSlip = vLat;
    m_hit.collider = ground.collider;
}

}  // namespace engine
