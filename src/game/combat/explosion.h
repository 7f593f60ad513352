#pragma once
// The pooled blast: one call shows it, hurts everything in its radius with a linear fall-off, pushes bodies,
// characters and loose props, and hands the object back to its pool.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "game/player/damage_types.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Game {

class HitEntity;
namespace Vehicle {
class VehicleStatus;
}

enum class ExplodableTypes : int32_t {
    None = 0,
    Rigidbody = 1,
    HitEntity = 2,
    BodyPartDMGReceiver = 3,
    PDO = 4,
    Ragdoll = 5
};

/// The base of effect components.
class Effect : public engine::Component {};

/// How hard each kind of thing is pushed, as a share of the blast's force.
struct ForceMultipliers {
    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

class Explosion : public Effect {
public:
    static constexpr float MinMassToBeExploded = 4.5f;  ///< kg; lighter bodies are left alone
    static constexpr size_t kHitCapacity = 100;

    engine::LayerMask AffectedLayerMask = engine::LayerMask::Everything();
    engine::LayerMask ExplosionBlockerLayerMask = engine::LayerMask::Nothing();
    engine::Template ExplosionFxPrefab;
    float ExplosionRange = 10;  ///< m
    float MaxDamage = 100;      ///< at the centre
    Game::DamageType DamageType = DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;
    float MaxForce = 1000;  ///< at the centre
    Game::ForceMultipliers ForceMultipliers;

    void Init(engine::Ref<HitEntity> initiator, const std::vector<engine::SceneObject*>& ignored = {});
    virtual void Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange,
                      const std::vector<engine::SceneObject*>& ignored = {});
    void Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const std::vector<engine::SceneObject*>& ignored = {});
    void ExplosionProcess(const std::vector<engine::SceneObject*>& ignored);
    void ExplodeRigidbody(engine::Rigidbody* body, float multiplier);

protected:
    bool TargetIsBlocked() const;
    void ExplodeHitEntity(HitEntity* entity, engine::Rigidbody* body);
    void ExplodeVehicle(Vehicle::VehicleStatus& vehicle, engine::Rigidbody* body);
    void Push(engine::Rigidbody* body, const engine::Vec3& force, const engine::Vec3& torque);
    static bool Ignored(const engine::Collider& c, const std::vector<engine::SceneObject*>& ignored);

    engine::Ref<HitEntity> explosionInitiator;
    engine::Vec3 currentTargetPos{0};
    engine::Vec3 currentDirection{0};
    float currentMaxDamage = 0;
    float currentForce = 0;
    float currentDistance = 0;
    float currentDamage = 0;
    std::vector<engine::Ref<HitEntity>> explodedEntities;

private:
    std::vector<engine::Collider*> m_overlaps;
};

}  // namespace Game
