/*
 * Keeps a body's settings in the component and passes them on to a Box2D body while one exists. A
 * non-null m_state marks that time: getters for motion and pose then read the live body, and
 * otherwise they fall back to stored values or the object's transform. Angles and angular speeds
 * are degrees here and radians in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
physics2d_detail::World2D* W() { return Physics2DModule::CurrentWorld(); }
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() {
    if (m_state && W()) W()->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (W()) W()->AddBody(*this);
}
void Rigidbody2D::OnDisable() {
    if (W()) W()->RemoveBody(*this);
}

// Returns true when the value is bad, after logging it, so callers leave at once and keep the old
// value.
bool Rigidbody2D::Refuse(const char* what, const Vec2& v) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return false;
    Log::Error("Rigidbody2D on '{}' refused a non-finite {}", Owner().Path(), what);
    return true;
}

void Rigidbody2D::SetSimulated(bool on) {
    m_simulated = on;
    if (m_state) W()->ApplyBodySettings(*m_state);
}
void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    m_gravityScale = scale;
    if (m_state) m_state->body->SetGravityScale(scale);
}
void Rigidbody2D::SetMass(float kg) {
    // The comparison with zero would let NaN through, hence the separate finite test.
    if (!std::isfinite(kg) || kg <= 0) {
        Log::Error("Rigidbody2D on '{}' refused the mass {}", Owner().Path(), kg);
        return;
    }
    m_mass = kg;
    // Goes through the world because the inertia has to be scaled along with the mass.
    if (m_state) W()->ApplyBodySettings(*m_state);
}
void Rigidbody2D::SetDrag(float d) {
    if (!std::isfinite(d)) return;
    m_drag = std::max(d, 0.0f);
    if (m_state) m_state->body->SetLinearDamping(m_drag);
}
void Rigidbody2D::SetFreezeRotation(bool on) {
    m_freezeRotation = on;
    if (m_state) m_state->body->SetFixedRotation(on);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!m_state) return m_velocity;
    const b2Vec2 v = m_state->body->GetLinearVelocity();
    return Vec2(v.x, v.y);
}
void Rigidbody2D::SetVelocity(const Vec2& v) {
    if (Refuse("velocity", v)) return;
    // AddBody starts the new body with this value, and RemoveBody overwrites it with the body's
    // last velocity, so motion survives a disable and enable.
    m_velocity = v;
    if (m_state) m_state->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}
float Rigidbody2D::AngularVelocity() const {
    return m_state ? m_state->body->GetAngularVelocity() * kRad2Deg : m_angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("Rigidbody2D on '{}' refused a non-finite angular velocity", Owner().Path());
        return;
    }
    m_angularVelocity = degreesPerSecond;
    // For example, 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (m_state) m_state->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}
Vec2 Rigidbody2D::Position() const {
    if (!m_state) return Vec2(Owner().Position());
    // The body's own pose, so a transform write shows here only after the world has synced.
    const b2Vec2 p = m_state->body->GetPosition();
    return Vec2(p.x, p.y);
}
float Rigidbody2D::Rotation() const { return m_state ? m_state->body->GetAngle() * kRad2Deg : Owner().EulerAngles().z; }
void Rigidbody2D::AddForce(const Vec2& f, ForceMode2D mode) {
    // Nothing is stored for later: a force given while the body is out of the world is dropped.
    if (Refuse("force", f) || !m_state) return;
    // A force acts over the next step, while an impulse changes the velocity at once; the true
    // argument wakes a sleeping body.
    if (mode == ForceMode2D::Force)
        m_state->body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    else
        m_state->body->ApplyLinearImpulseToCenter(b2Vec2(f.x, f.y), true);
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!std::isfinite(t) || !m_state) return;
    if (mode == ForceMode2D::Force)
        m_state->body->ApplyTorque(t, true);
    else
        m_state->body->ApplyAngularImpulse(t, true);
}

}  // namespace engine
