#pragma once
// Timed visual effects that buffs and effect areas switch on and off: particle sets, one-shot bursts with trails,
// whole objects shown for a while, and a patch of particles that grows with an area.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

namespace Game {

class BaseFX : public engine::Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5;  ///< s; 0 runs until stopped
    bool StackableDuration = false;
    bool effectIsActive = false;
    float timeToStop = 0;  ///< game time; 0 = not set
    int currStacks = 0;

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void PhysicsStep() override;
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
    /// Marks the effect on and sets its stop time; a stackable one adds to what is left.
    void StartTiming();
    void StopTiming();
};

class BaseParticlesVFX : public BaseFX {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;

protected:
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> OneshotParticles;

protected:
    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
public:
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;

protected:
    void ActivateFX() override;
    void DeactivateFX() override;

private:
    void ShowTrails(bool on);
};

class BaseGameObjectsVFX : public BaseFX {
public:
    std::vector<engine::Ref<engine::SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;

protected:
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Particles that cover an area: their systems are scaled with its radius, which follows a sphere or grows.
class AreaVFX : public BaseFX {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<engine::Ref<engine::SceneObject>> GameObjects;
    engine::Vec3 ScaleMultiplier{1};  ///< per axis; 0 keeps that axis at 1
    engine::Ref<engine::SphereCollider> SampleCollider;
    float MinRadius = 1;      ///< m
    float MaxRadius = 1;      ///< m
    float GrowPerSecond = 0;  ///< m/s
    bool StartFromMin = true;
    float defaultRadius = 1;
    float currRadius = 1;

    void ApplyRadius(float radius);

protected:
    void OnStart() override;
    void PhysicsStep() override;
    void ActivateFX() override;
    void DeactivateFX() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
};

}  // namespace Game
