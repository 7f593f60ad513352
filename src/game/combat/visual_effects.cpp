/*
 * Runs timed effects: a start marks the effect on and sets a stop time, and the physics step calls
 * the virtual StopEffect once game time reaches it. The particle and object kinds wrap that timing
 * around their ActivateFX and DeactivateFX hooks, so combos and trails only extend the hooks. The
 * area kind turns itself on in OnStart and rescales its particle systems on each active physics
 * step.
 */
#include "game/combat/visual_effects.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/start_up.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

// ---------------------------------------------------------------- BaseFX

void BaseFX::StartTiming() {
    effectIsActive = true;
    // With an EffectDuration of 5, a start at 10 stops at 15. A second start at 12 moves the stop
    // to 20 when StackableDuration is set, or to 17 when it is not.
    float from = timeToStop == 0 ? Now() : timeToStop;
    if (!StackableDuration) from = Now();
    timeToStop = from + EffectDuration;
}

void BaseFX::StopTiming() {
    effectIsActive = false;
    timeToStop = 0;
}

void BaseFX::StartEffect() { StartTiming(); }

void BaseFX::StopEffect() { StopTiming(); }

void BaseFX::PhysicsStep() {
    // A zero duration or an unset stop time never expires here. The call is virtual, so a derived
    // kind also switches its visuals off.
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Now() >= timeToStop) StopEffect();
}

// ---------------------------------------------------------------- particles

void BaseParticlesVFX::StartEffect() {
    StartTiming();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    StopTiming();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (auto& p : ParticleEffects)
        if (auto* system = p.TryGet()) system->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (auto& p : ParticleEffects)
        if (auto* system = p.TryGet()) system->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    // Each one-shot system gives one particle per activation; DeactivateFX walks ParticleEffects
    // alone and does not stop these.
    for (auto& p : OneshotParticles)
        if (auto* system = p.TryGet()) system->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    ShowTrails(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    ShowTrails(false);
}

void TrailedComboVFX::ShowTrails(bool on) {
    for (auto& t : Trails)
        if (auto* trail = t.TryGet()) trail->Owner().SetActive(on);
}

// ---------------------------------------------------------------- objects

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    StartTiming();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    StopTiming();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (auto& o : GameObjects)
        if (auto* object = o.TryGet()) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (auto& o : GameObjects)
        if (auto* object = o.TryGet()) object->SetActive(false);
}

// ---------------------------------------------------------------- area

void AreaVFX::OnStart() {
    if (auto* sample = SampleCollider.TryGet())
        defaultRadius = sample->Radius();
    else
        defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    currRadius = defaultRadius;
    // Objects without a particle system are passed over. The list is built here once, so objects
    // added to GameObjects later are not scaled.
    for (auto& o : GameObjects)
        if (auto* object = o.TryGet())
            if (auto* system = object->Get<engine::ParticleSystem>()) m_systems.emplace_back(system);
    if (DebugLog_AreaVFX && GlobalComponent::GameManager::ShowDebugs)
        engine::Log::Info("AreaVFX {} started", Owner().Name());
    ApplyRadius(currRadius);
    // Turned on without StartTiming, so this start sets no expiry of its own.
    effectIsActive = true;
}

void AreaVFX::ApplyRadius(float radius) {
    const engine::Vec3 m = ScaleMultiplier;
    // With a multiplier of (2, 0, 2) and a radius of 3 the scale is (6, 1, 6).
    const engine::Vec3 scale{m.x != 0 ? m.x * radius : 1, m.y != 0 ? m.y * radius : 1, m.z != 0 ? m.z * radius : 1};
    for (auto& s : m_systems)
        if (auto* system = s.TryGet()) system->Owner().SetLocalScale(scale);
}

void AreaVFX::PhysicsStep() {
    BaseFX::PhysicsStep();
    if (!effectIsActive) return;
    // A live sample collider dictates the radius and bypasses the growth and its limits.
    if (auto* sample = SampleCollider.TryGet()) {
        currRadius = sample->Radius();
    } else if (currRadius >= MinRadius && currRadius <= MaxRadius) {
        currRadius += GrowPerSecond * engine::Time::FixedDeltaTime();
    }
    ApplyRadius(currRadius);
}

void AreaVFX::ActivateFX() {
    currRadius = defaultRadius;
    ApplyRadius(currRadius);
}

void AreaVFX::DeactivateFX() {
    for (auto& s : m_systems)
        if (auto* system = s.TryGet()) system->Stop();
}

}  // namespace Game
