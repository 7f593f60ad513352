#pragma once
// Effect areas: a trigger volume that keeps track of what is inside it for a while, one that grows or shrinks, and
// one that hurts what is inside at a fixed period in the name of whoever started it; and the projectile that leaves
// such an area where it strikes (a burning patch).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/combat/projectile.h"
#include "game/player/damage_types.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace Game {

class BaseFX;
class HitEntity;

class EffectArea : public engine::Component {
public:
    static constexpr float kFollowsEnabling = 0.001f;  ///< s; shorter durations follow the object's enabling

    bool DebugLog = false;
    engine::Ref<engine::Collider> TriggerCollider;
    float EffectDuration = 0;  ///< s; 0 stays active until deactivated
    engine::LayerMask AffectedLayers;
    engine::Ref<BaseFX> VisualEffects;
    std::vector<engine::Ref<engine::Collider>> affectedColliders;
    bool effectIsActive = false;
    std::vector<engine::Ref<engine::Collider>> ignoreColliders;
    float activationTime = 0;
    engine::Ref<HitEntity> areaInitiator;

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    void Activate(engine::Ref<HitEntity> initiator);
    virtual void Deactivate();
    void SetIgnorable(std::vector<engine::Ref<engine::Collider>> colliders) { ignoreColliders = std::move(colliders); }
    /// The colliders on the affected layers that overlap the collider's shape.
    std::vector<engine::Collider*> CheckTrigger(const engine::Collider* collider) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void StartEffect();
    virtual void StopEffect() {}
    void Collect(engine::Collider& c);
};

class EffectGrowingArea : public EffectArea {
public:
    float MinRadius = 1;      ///< m
    float MaxRadius = 1;      ///< m
    float GrowPerSecond = 0;  ///< m/s; below 0 it shrinks
    bool StartFromMin = true;
    float defaultRadius = 1;
    float currRadius = 1;

    void Activate() override;
    void SetAreaRadius(float radius);

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    engine::Ref<engine::SphereCollider> m_sphere;
};

class DamageOverTimeArea : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< s
    float DamagePerTic = 100;
    Game::DamageType DamageType = DamageType::Explosion;
    std::vector<engine::Ref<HitEntity>> affectedHitEntities;
    std::vector<engine::Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0;

    void Activate() override;
    void Deactivate() override;
    void SetIgnorable(std::vector<engine::Ref<HitEntity>> entities) { ignoreHitEntities = std::move(entities); }

protected:
    void PhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void StartEffect() override {}

private:
    void Add(HitEntity* entity);
    void Tick();
};

/// A ballistic round that leaves a pooled effect area where it strikes.
class EffectAreaProjectile : public BallisticProjectile {
public:
    engine::Template AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< s after the area's own duration

    /// Bursts and leaves its area lying on what it struck.
    void onHit() override;
};

}  // namespace Game
