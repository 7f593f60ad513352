#pragma once
// A vehicle's health as a hit entity. Smoke thickens as health falls; at the last grade the vehicle burns, its
// engine dies and the fire eats it; at zero the driver dies, a wreck is thrown up, a blast goes off and the body
// goes back to its pool. While someone drives it the camera looks through its colliders.
#include <vector>

#include "engine/scene/template.h"
#include "game/player/hit_entity.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Game::Vehicle {

class DrivableVehicle;

class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

    struct Smoke {
        Vehicle::VehicleStatus::SmokeState SmokeState = SmokeState::None;
        engine::Template SmokeParticle;
    };

    static constexpr float DeadVelocity = 250000.0f;  ///< N: the wreck's upward throw and its torque range
    static constexpr float CorpseVelocityPower = 10;  ///< N: the push on a player thrown out dead
    static constexpr float FireDamage = 10;           ///< health a second while burning
    static constexpr float FirePeriod = 1;            ///< s

    bool IsArmored = false;  ///< the driver cannot be shot through it
    std::vector<engine::Ref<engine::Collider>> AdditionalColliders;
    engine::Template DestroyReplace;  ///< the wreck
    engine::Vec3 DestroyOffset{0};    ///< the wreck's place from the body's, world axes
    engine::Ref<engine::SceneObject> SmokePoint;
    std::vector<Smoke> CarSmokes;
    engine::Template Explosion;
    float ReplacementDestroyTime = 5;  ///< s until the wreck goes back to its pool

    /// Health over maximum, rounded to one decimal, ties to even.
    float HealthProcent() const;
    SmokeState CalculateSmokeState(float currentHpProcent) const;
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    void UpdateSmokeState();
    engine::Template GetCurrentSmoke(SmokeState newSmokeState) const;
    bool Burned() const { return burned; }
    void IgniteCar();
    void Repair(float amount);
    void WorsenRelations();
    HitEntity* GetVehicleDriver();
    /// The last wreck this vehicle left.
    engine::SceneObject* DestroyedObject() const { return destroyedObject.TryGet(); }
    void DeInitOnExplosion();

    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    void SpecifficEffect(const engine::Vec3& hitPos) override;
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    bool CameraIgnoresCollision() const { return m_cameraIgnores; }

protected:
    void OnEnable() override;
    void OnStart() override { Initialization(false); }
    void OnDie() override;

private:
    void OnDieAction(bool notDie);
    bool m_awaitingHeal = false;  ///< the robot's death waits for the answer of a heal offer
    int m_life = 0;               ///< counts hand-outs, so an old answer finds a new life and leaves it alone
    void ThrowWreck();
    void Detonate();
    void ReturnSmoke();
    void EjectPlayer();
    engine::Routine Burn();
    bool PlayerSitsHere() const;

    engine::Ref<DrivableVehicle> rootDrivableVehicle;
    engine::Ref<engine::SceneObject> rootObject;
    SmokeState currentSmokeState = SmokeState::None;
    engine::Ref<engine::SceneObject> destroyedObject;
    engine::Ref<engine::SceneObject> currentSmoke;
    std::vector<engine::Ref<engine::ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    bool m_cameraIgnores = false;
    std::vector<engine::Ref<engine::Component>> m_markers;
};

/// The wreck: flings its loose wheels off and puts them back before it returns to its pool.
class DestroyedCar : public engine::Component {
public:
    struct StartedTranform {
        engine::Ref<engine::SceneObject> Object;
        engine::Vec3 LocalPosition{0};
        engine::Quat LocalRotation{1, 0, 0, 0};
    };

    std::vector<engine::Ref<engine::Rigidbody>> LeftWheels;
    std::vector<engine::Ref<engine::Rigidbody>> RightWheels;
    float WheelPushStrength = 10;  ///< N

    void Init();
    void DeInitWithDelay(float delay);
    size_t RecordedWheels() const { return startedTranforms.size(); }

private:
    engine::Routine ReturnAfter(float delay);
    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Game::Vehicle
