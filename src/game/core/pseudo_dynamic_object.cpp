/*
 * Turns a static prop into a physics body when it is hit hard enough or on request, and back again
 * when its object is deactivated. Contacts and direct calls both lead to ReplaceOnDynamic, which
 * adds the body once and starts a routine that limits its speed. OnDisable removes the body and
 * restores the pose stored at creation, so the cycle can start over.
 */
#include "game/core/pseudo_dynamic_object.h"

#include "engine/animation/legacy_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

void PseudoDynamicObject::OnCreate() {
    m_initialPosition = Owner().Position();
    m_initialRotation = Owner().Rotation();
    // A body needs a convex shape.
    if (auto* mesh = Get<engine::MeshCollider>()) mesh->SetConvex(true);
}

void PseudoDynamicObject::SetAnimationEnabled(bool on) {
    if (!isAnimated) return;
    if (auto* a = animation.TryGet()) a->SetEnabled(on);
}

void PseudoDynamicObject::ReplaceOnDynamic(const engine::Vec3& force, const engine::Vec3& torque) {
    SetAnimationEnabled(false);
    // The body and the speed limit are set up on the first call only; later calls just add their
    // impulses to the existing body.
    if (!m_alreadyDynamic) {
        m_alreadyDynamic = true;
        m_ownRigidbody = Owner().Add<engine::Rigidbody>();
        if (!m_ownRigidbody) return;
        m_ownRigidbody->SetMass(static_cast<float>(BodyMass));
        StartRoutine(ClampSpeed());
    }
    if (auto* body = m_ownRigidbody.TryGet()) {
        body->AddForce(force, engine::ForceMode::Impulse);
        body->AddTorque(torque, engine::ForceMode::Impulse);
    }
}

engine::Routine PseudoDynamicObject::ClampSpeed() {
    float left = RigidbodyClampSpeedPeriod;
    while (left > 0) {
        // Waits first, so the limit is applied at the end of each frame until the period has run
        // out.
        co_await engine::FrameEnd();
        left -= engine::Time::DeltaTime();
        auto* body = m_ownRigidbody.TryGet();
        if (!m_alreadyDynamic || !body) continue;
        engine::Vec3 v = body->Velocity();
        float speed = glm::length(v);
        // Scaling keeps the direction: at speed 20 with a maximum of 10, the velocity is halved.
        if (speed > MaxVelocity) body->SetVelocity(v * (MaxVelocity / speed));
    }
}

void PseudoDynamicObject::OnContactBegin(const engine::Contact& contact) {
    auto* other = contact.body.TryGet();
    // Once dynamic, the prop is left to the physics; contacts with something that has no body
    // never convert it.
    if (m_alreadyDynamic || !other) return;
    float impulse = glm::length(contact.impulse);
    if (IsDebug) engine::Log::Info("PDO collision impule = {}", impulse);
    if (impulse < StayImpulse) return;
    SetAnimationEnabled(false);
    // The hitting car keeps its speed instead of being stopped by a still-static prop.
    other->SetVelocity(contact.relativeVelocity);
    ReplaceOnDynamic(engine::Vec3{0}, engine::Vec3{0});
}

void PseudoDynamicObject::OnDisable() {
    if (Owner().ActiveInHierarchy()) return;  // only when its sector goes, not when the component is switched off
    auto* body = m_ownRigidbody.TryGet();
    if (!body) return;
    // Removed at once, so no body is left on the object when the pose is restored below.
    engine::Engine::Current().DestroyImmediate(*body);
    m_ownRigidbody = nullptr;
    m_alreadyDynamic = false;
    Owner().SetPose(m_initialPosition, m_initialRotation);
    SetAnimationEnabled(true);
    StopAllRoutines();
}

}  // namespace Game::GlobalComponent
