/*
 * Small timers and switches that tie a particle object's life to its being enabled, starting over
 * each time it is enabled again.
 */
#include "game/combat/particle_components.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Game::Particles {

void DelayedDisableObject::OnEnable() { m_left = Delay; }

void DelayedDisableObject::FrameStep() {
    // Tested before counting down: a delay of 1 s in 0.5 s steps disables on the third step, and a
    // zero delay on the first.
    if (m_left <= 0) {
        Owner().SetActive(false);
        return;
    }
    m_left -= engine::Time::DeltaTime();
}

void EmitOnEnable::OnCreate() { m_system = Owner().Get<engine::ParticleSystem>(); }

void EmitOnEnable::OnEnable() {
    if (auto* s = m_system.TryGet()) s->Play();
}

void EmitOnEnable::OnDisable() {
    if (auto* s = m_system.TryGet()) s->Stop();
}

void FadeOutParticles::OnCreate() { m_system = Owner().Get<engine::ParticleSystem>(); }

void FadeOutParticles::OnEnable() {
    m_delayLeft = DelayBeforeFade;
    m_fadeLeft = StartedFadeProgress;
    if (auto* s = m_system.TryGet()) s->Play();
}

void FadeOutParticles::FrameStep() {
    auto* s = m_system.TryGet();
    if (!s || !s->IsEmitting()) return;
    const float dt = engine::Time::DeltaTime();
    // The phases use separate steps, delay first, then fade, then Stop. After that the emitting
    // check above ends the work until the next enable.
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
    } else if (m_fadeLeft > 0) {
        m_fadeLeft -= dt;
    } else {
        s->Stop();
    }
}

}  // namespace Game::Particles
