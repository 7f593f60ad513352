/*
 * Ties visual and sound effects to the state of the player, his bodies and his animations. The
 * components here do not depend on each other: the tether and the speed lines poll speeds and
 * distances each frame, the sky follows the clock on physics steps, and the particles wait for
 * events. The particle base class owns starting and stopping, while a subclass decides through
 * SetTriggerEvent and UnsetTriggerEvent which events lead there. Object references are looked up
 * again at each use, so an object that has gone away turns the effect into a no-op.
 */
#include "game/combat/scene_decorations.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/core/start_up.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
// Gives null while there is no manager or no current player, so callers must test the result.
Player* CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- a sound on a state

void PlaySoundTypeOnAnimation::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(animator.Owner().Position(), soundType);
}

// ---------------------------------------------------------------- the tethered body

void RigidBodySlowDown::OnStart() {
    m_body = Owner().Get<engine::Rigidbody>();
    m_parent = Owner().Parent();
    // The placement in the scene sets the tether's length. Without a parent the length stays 0,
    // and FrameStep leaves before using it.
    if (auto* parent = m_parent.TryGet()) StartDistanceToParant = glm::length(Owner().Position() - parent->Position());
}

void RigidBodySlowDown::FrameStep() {
    engine::Rigidbody* body = m_body.TryGet();
    if (!body) return;
    // Too large a velocity difference is cut by taking over the main body's velocity whole. With
    // the main body at 10 m/s and this one at 6 on the same line, the gap of 4 exceeds 3 and it
    // jumps to 10; at 8 it is left to swing.
    if (const engine::Rigidbody* main = MainRigidbody.TryGet();
        main && glm::length(body->Velocity() - main->Velocity()) > MaxSpeed)
        body->SetVelocity(main->Velocity());
    const engine::SceneObject* parent = m_parent.TryGet();
    if (!parent) return;
    const engine::Vec3 from = parent->Position();
    const engine::Vec3 offset = Owner().Position() - from;
    distanceToParrant = glm::length(offset);
    // Beyond the limit the body returns to the starting distance, not to the limit, so it has
    // slack again. With a start of 0.4 m the limit is 0.6; at 0.8 the offset is scaled by 0.4 /
    // 0.8 and ends at 0.4.
    if (distanceToParrant <= MaxStretch * StartDistanceToParant) return;
    body->Sleep();
    // Back onto the line from the parent, at the starting distance; the body is placed with its object.
    const engine::Vec3 back =
        distanceToParrant > 0 ? from + offset * (StartDistanceToParant / distanceToParrant) : from;
    body->MovePosition(back);
    Owner().SetPosition(back);
    body->WakeUp();
}

// ---------------------------------------------------------------- the sky

void SkyboxRotate::PhysicsStep() {
    // The angle comes from the total game time instead of being added up per step, so the step
    // length does not affect it: after 60 s it is 21 degrees.
    if (auto& sky = engine::RenderSettings::Sky())
        sky->SetFloat(engine::MaterialSlot::Rotation, static_cast<float>(engine::Time::GameTime()) * DegreesPerSecond);
}

// ---------------------------------------------------------------- speed lines

void SpeedEffect::FrameStep() {
    Player* player = CurrentPlayer();
    const engine::Rigidbody* body = player ? player->MainRigidbody() : nullptr;
    // An inactive body counts as standing still, which sends the effect back to its resting depth.
    const float speed = body && body->Owner().ActiveInHierarchy() ? glm::length(body->Velocity()) : 0;
    // Only the depth is reset here; the roll and the lines keep their last random values until the
    // speed rises again.
    if (speed <= velocityForEnableEffect) {
        engine::Vec3 p = Owner().LocalPosition();
        p.z = minZPos;
        Owner().SetLocalPosition(p);
        return;
    }
    // Speed maps linearly to 0..1: 12.5 m/s gives (12.5 - 5) / 15 = 0.5, and Place then sets z to
    // -6. If the two speeds leave no span, the effect is full at once and nothing is divided by
    // zero.
    const float span = velocityForMaxEffect - velocityForEnableEffect;
    const float clamped = engine::Clamp(speed, velocityForEnableEffect, velocityForMaxEffect);
    Place(span > 0 ? (clamped - velocityForEnableEffect) / span : 1);
}

void SpeedEffect::Place(float t) {
    engine::Vec3 p = Owner().LocalPosition();
    p.z = minZPos + t * (maxZPos - minZPos);
    Owner().SetLocalPosition(p);
    // Place runs every frame above the enabling speed, so new random values each time make the
    // streaks shake.
    Owner().SetLocalEulerAngles({0, 0, m_random.Range(-deltaRot, deltaRot)});
    for (auto& l : lines) {
        engine::SceneObject* line = l.TryGet();
        if (!line) continue;
        engine::Vec3 q = line->LocalPosition();
        // The offset is taken from the fixed base depth, not from the line's current one, so the
        // lines never wander off.
        q.z = lineLocalZPos + m_random.Range(-deltaZ, deltaZ);
        line->SetLocalPosition(q);
    }
}

// ---------------------------------------------------------------- particles on a trigger

void TriggerableVFX::StartVFX() {
    if (ShowDebug && GlobalComponent::GameManager::ShowDebugs) engine::Log::Info("{} VFX started", Owner().Name());
    for (auto& p : ParticleSystems)
        if (auto* system = p.TryGet()) system->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && GlobalComponent::GameManager::ShowDebugs) engine::Log::Info("{} VFX stopped", Owner().Name());
    for (auto& p : ParticleSystems)
        if (auto* system = p.TryGet()) system->Stop();
}

void TriggerableVFX::OnStart() {
    // Systems that are already playing are silenced first, so that they wait for the trigger.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    // The handlers must come off before the component is gone, or a later event would call into
    // it.
    UnsetTriggerEvent();
}

// Replaces the base start. The player and his controller must be found before SetTriggerEvent,
// which subscribes only to those that are set. A player who is already flying gets the effect at
// once instead of waiting for the next event.
void VFXTriggerableOnFly::OnStart() {
    auto* manager = PlayerManager::Instance.TryGet();
    m_player = manager ? manager->DefaulPlayer() : nullptr;
    if (auto* player = m_player.TryGet()) {
        m_controller = player->animController;
        if (player->IsFlying()) StartVFX();
    }
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    // The handlers are members of the base class, so the base reference is registered;
    // UnsetTriggerEvent has to pass the same object and method pairs.
    TriggerableVFX& self = *this;
    if (auto* c = m_controller.TryGet()) {
        c->startSuperFlyEvent.Add(self, &TriggerableVFX::StartVFX);
        c->stopSuperFlyEvent.Add(self, &TriggerableVFX::StopVFX);
    }
    if (auto* p = m_player.TryGet()) {
        p->PlayerDisableEvent.Add(self, &TriggerableVFX::StopVFX);
        // Enabling the player stops the particles as well, so after a return they stay off until
        // the next super-fly start.
        p->PlayerEnableEvent.Add(self, &TriggerableVFX::StopVFX);
    }
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    TriggerableVFX& self = *this;
    if (auto* c = m_controller.TryGet()) {
        c->startSuperFlyEvent.Remove(self, &TriggerableVFX::StartVFX);
        c->stopSuperFlyEvent.Remove(self, &TriggerableVFX::StopVFX);
    }
    if (auto* p = m_player.TryGet()) {
        p->PlayerDisableEvent.Remove(self, &TriggerableVFX::StopVFX);
        p->PlayerEnableEvent.Remove(self, &TriggerableVFX::StopVFX);
    }
}

}  // namespace Game
