/*
 * Holds a rigid body's settings on the component and relays them to a Bullet body once `m_state`
 * exists. While there is no state, velocities set here wait in pending fields, poses are read from
 * the owner's transform and forces are dropped. Mass, kinematic, constraint and inertia changes
 * mark the body dirty with the world instead of touching Bullet directly. Forces and torques only
 * add to sums in the state, while velocity writes go straight to the body and wake it.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

Rigidbody::Rigidbody() = default;
// A state still held here means the world still has this body, so it is taken out before the
// component's memory goes. With no current world there is nothing to tell.
Rigidbody::~Rigidbody() {
    if (m_state)
        if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->AddBody(*this);
}
void Rigidbody::OnDisable() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveBody(*this);
}
void Rigidbody::OnDestroy() { OnDisable(); }

// True means the caller must stop: one NaN or infinity stored in the state would spread through
// every sum it is added to.
bool Rigidbody::Refuse(const char* what, const Vec3& v) const {
    if (IsFinite(v)) return false;
    Log::Error("Rigidbody on '{}' refused a non-finite {}", Owner().Path(), what);
    return true;
}

namespace {
void Dirty(Rigidbody& rb) {
    if (auto* w = PhysicsModule::CurrentWorld()) w->MarkBodyDirty(rb);
}
}  // namespace

// Zero is refused along with negative and non-finite values because `AddForce` divides impulses by
// the mass.
void Rigidbody::SetMass(float kg) {
    if (!std::isfinite(kg) || kg <= 0) {
        Log::Error("Rigidbody on '{}' refused the mass {}", Owner().Path(), kg);
        return;
    }
    m_mass = kg;
    Dirty(*this);
}
// A non-finite drag leaves the old value in place without a log line, and a negative one becomes
// 0.
void Rigidbody::SetDrag(float d) {
    if (std::isfinite(d)) m_drag = std::max(d, 0.0f);
}
void Rigidbody::SetAngularDrag(float d) {
    if (std::isfinite(d)) m_angularDrag = std::max(d, 0.0f);
}
void Rigidbody::SetUseGravity(bool on) {
    m_useGravity = on;
    WakeUp();
}
void Rigidbody::SetKinematic(bool on) {
    // Setting the same value again must not mark the body dirty.
    if (m_kinematic == on) return;
    m_kinematic = on;
    Dirty(*this);
}
void Rigidbody::SetMaxAngularVelocity(float w) {
    if (std::isfinite(w)) m_maxAngularVelocity = std::max(w, 0.0f);
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    m_constraints = c;
    Dirty(*this);
}
void Rigidbody::SetDetectCollisions(bool on) { m_detectCollisions = on; }

Vec3 Rigidbody::CenterOfMass() const { return m_state ? m_state->com : m_centerOfMass; }
void Rigidbody::SetCenterOfMass(const Vec3& local) {
    if (Refuse("centre of mass", local)) return;
    m_customCenter = true;
    m_centerOfMass = local;
    // `com` in the state is not touched here, so `WorldCenterOfMass` reads `m_centerOfMass` for as
    // long as this flag is up.
    if (m_state) m_state->compoundDirty = true;
}
Vec3 Rigidbody::WorldCenterOfMass() const {
    if (!m_state) return Owner().TransformPoint(m_centerOfMass);
    // The solver's centre is as of the last step: a body made, moved or given a new centre since is not there yet.
    if (m_state->compoundDirty || m_state->poseVersion != Owner().PoseVersion())
        return Owner().Position() + Owner().Rotation() * (m_customCenter ? m_centerOfMass : m_state->com);
    return ToVec(m_state->body->getCenterOfMassPosition());
}
Vec3 Rigidbody::InertiaTensor() const {
    if (m_customInertia || !m_state) return m_inertia;
    const btVector3 inv = m_state->body->getInvInertiaDiagLocal();
    // Bullet stores inverses, where 0 stands for an axis that cannot be turned. It is reported as
    // 0 rather than divided by: an inverse of 0.5 gives 2, and 0 gives 0.
    auto invert = [](float v) { return v > 0 ? 1.0f / v : 0.0f; };
    return Vec3(invert(inv.x()), invert(inv.y()), invert(inv.z()));
}
void Rigidbody::SetInertiaTensor(const Vec3& kgm2) {
    if (Refuse("inertia tensor", kgm2)) return;
    m_customInertia = true;
    // The floor keeps each axis above zero, so its inverse stays finite.
    m_inertia = glm::max(kgm2, Vec3(1e-6f));
    Dirty(*this);
}
void Rigidbody::ResetInertiaTensor() {
    m_customInertia = false;
    Dirty(*this);
}

Vec3 Rigidbody::Velocity() const { return m_state ? ToVec(m_state->body->getLinearVelocity()) : m_pendingVelocity; }
void Rigidbody::SetVelocity(const Vec3& v) {
    if (Refuse("velocity", v)) return;
    if (!m_state) {
        m_pendingVelocity = v;
        return;
    }
    if (m_kinematic) return;
    // The linear factor scales each axis, so one with a factor of 0 gets no speed from this write.
    m_state->body->setLinearVelocity(ToBt(v) * m_state->body->getLinearFactor());
    m_state->body->activate(true);
}
Vec3 Rigidbody::AngularVelocity() const {
    return m_state ? ToVec(m_state->body->getAngularVelocity()) : m_pendingAngular;
}
void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (Refuse("angular velocity", w)) return;
    // Capped before the split below, so a pending spin obeys the limit as well. Lowering the limit
    // later does not slow a spin already set.
    Vec3 capped = ClampMagnitude(w, m_maxAngularVelocity);
    if (!m_state) {
        m_pendingAngular = capped;
        return;
    }
    if (m_kinematic) return;
    m_state->body->setAngularVelocity(ToBt(capped));
    m_state->body->activate(true);
}
Vec3 Rigidbody::PointVelocity(const Vec3& p) const {
    if (!m_state) return m_pendingVelocity;
    // Despite its name, Bullet's call takes an offset from the centre of mass along world axes, so
    // the point is shifted but not rotated.
    return ToVec(m_state->body->getVelocityInLocalPoint(ToBt(p) - m_state->body->getCenterOfMassPosition()));
}
Vec3 Rigidbody::Position() const {
    // A transform write not yet handed to the world is where the body is about to be.
    if (!m_state || m_state->poseVersion != Owner().PoseVersion()) return Owner().Position();
    const btTransform& t = m_state->body->getWorldTransform();
    // Bullet's origin is the centre of mass, not the object's pivot. With `com` (0, 1, 0), no
    // rotation and the body at (0, 5, 0), the pivot is at (0, 4, 0).
    return ToVec(t.getOrigin()) - physics_detail::ToQuat(t.getRotation()) * m_state->com;
}
Quat Rigidbody::Rotation() const {
    if (!m_state || m_state->poseVersion != Owner().PoseVersion()) return Owner().Rotation();
    return physics_detail::ToQuat(m_state->body->getWorldTransform().getRotation());
}
void Rigidbody::MovePosition(const Vec3& p) {
    if (Refuse("position", p)) return;
    if (m_kinematic && m_state) {
        // The target is a whole pose, so the first move fills in the half it was not given from
        // the current pose. A `MoveRotation` that follows finds the flag set and keeps this
        // position.
        if (!m_state->hasKinematicTarget) m_state->kinematicRotation = Rotation();
        m_state->kinematicTarget = p;
        m_state->hasKinematicTarget = true;
        return;
    }
    Owner().SetPosition(p);
}
void Rigidbody::MoveRotation(const Quat& r) {
    if (!IsFinite(r)) {
        Log::Error("Rigidbody on '{}' refused a non-finite rotation", Owner().Path());
        return;
    }
    if (m_kinematic && m_state) {
        if (!m_state->hasKinematicTarget) m_state->kinematicTarget = Position();
        m_state->kinematicRotation = glm::normalize(r);
        m_state->hasKinematicTarget = true;
        return;
    }
    Owner().SetRotation(r);
}
bool Rigidbody::IsSleeping() const { return m_state && m_state->body->getActivationState() == ISLAND_SLEEPING; }
void Rigidbody::Sleep() {
    if (!m_state || m_kinematic) return;
    // Speeds are cleared first, or the body would carry on with them when woken.
    m_state->body->setLinearVelocity(btVector3(0, 0, 0));
    m_state->body->setAngularVelocity(btVector3(0, 0, 0));
    m_state->body->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    if (m_state) m_state->body->activate(true);
}

// Each mode ends in one of two sums, a force or a change of velocity. With a mass of 2, an
// acceleration of 3 adds a force of 6, and an impulse of 6 adds a velocity of 3.
void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    if (Refuse("force", f) || !m_state || m_kinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_state->force += f;
            break;
        case ForceMode::Acceleration:
            m_state->force += f * m_mass;
            break;
        case ForceMode::Impulse:
            m_state->deltaV += f / m_mass;
            break;
        case ForceMode::VelocityChange:
            m_state->deltaV += f;
            break;
    }
}
void Rigidbody::AddRelativeForce(const Vec3& f, ForceMode mode) { AddForce(Owner().Rotation() * f, mode); }
void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    if (Refuse("torque", t) || !m_state || m_kinematic) return;
    const float dt = Time::FixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            m_state->torque += t;
            break;
        case ForceMode::Acceleration:
            // Turned into the change of spin over one fixed step, which needs no inertia: 5 rad/s²
            // at a step of 0.02 s adds 0.1 rad/s.
            m_state->deltaOmega += t * dt;
            break;
        case ForceMode::Impulse:
            // An angular impulse has a sum of its own, apart from `deltaOmega`, since the inertia
            // has yet to be applied to it.
            m_state->deltaW += t;
            break;
        case ForceMode::VelocityChange:
            m_state->deltaOmega += t;
            break;
    }
}
void Rigidbody::AddRelativeTorque(const Vec3& t, ForceMode mode) { AddTorque(Owner().Rotation() * t, mode); }
void Rigidbody::AddForceAtPosition(const Vec3& f, const Vec3& p, ForceMode mode) {
    // Both vectors are checked before anything is added, so a bad position cannot leave the push
    // without its torque.
    if (Refuse("force", f) || Refuse("force position", p) || !m_state || m_kinematic) return;
    AddForce(f, mode);
    const Vec3 arm = p - WorldCenterOfMass();
    const Vec3 torque = glm::cross(arm, f);
    switch (mode) {
        case ForceMode::Force:
            m_state->torque += torque;
            break;
        case ForceMode::Acceleration:
            m_state->torque += torque * m_mass;
            break;
        case ForceMode::Impulse:
            m_state->deltaW += torque;
            break;
        case ForceMode::VelocityChange:
            // The mass-free modes are scaled back to a real impulse or force before they turn the
            // body. With a mass of 2, an arm of (1, 0, 0) and a change of (0, 3, 0), the cross
            // product is (0, 0, 3) and `deltaW` gains (0, 0, 6).
            m_state->deltaW += torque * m_mass;
            break;
    }
}
void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        Refuse("explosion centre", center) || !m_state)
        return;
    const Vec3 at = WorldCenterOfMass();
    const float distance = Distance(at, center);
    // A radius of 0 or less means no limit and, below, no falloff.
    if (radius > 0 && distance > radius) return;
    // Only the direction uses the lowered centre; distance and falloff keep the true one. At
    // distance 4 in a radius of 10 the falloff is 0.6, so a force of 100 pushes with 60 whatever
    // the upwards modifier.
    const Vec3 from = center - Axis::Up * upwardsModifier;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    AddForce(Normalized(at - from) * (force * falloff), mode);
}

}  // namespace engine
