#pragma once
// Small pieces placed on effect templates: an object that switches itself off after a while, a system that plays
// while its object is on, and one that plays for a while and then stops.
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Game::Particles {

class DelayedDisableObject : public engine::Component {
public:
    float Delay = 1;  ///< s from enabling to switching off

protected:
    void OnEnable() override;
    void FrameStep() override;

private:
    float m_left = 0;
};

class EmitOnEnable : public engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ParticleSystem> m_system;
};

class FadeOutParticles : public engine::Component {
public:
    float DelayBeforeFade = 1;      ///< s of full emission
    float StartedFadeProgress = 1;  ///< s of fading after it
    float minEmission = 0, maxEmission = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void FrameStep() override;

private:
    engine::Ref<engine::ParticleSystem> m_system;
    float m_delayLeft = 0;
    float m_fadeLeft = 0;
};

}  // namespace Game::Particles
