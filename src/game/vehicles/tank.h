#pragma once
// The tank: two rows of wheels driven apart (it turns on the spot), a holding brake, an engine note that follows
// its wheels, road wheels that ride on the ground, exhaust that follows the throttle; and its turret, which turns
// to where the crosshair aims, pitches its barrel within limits and fires a shell that bursts where it lands.
#include <functional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/template.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::Vehicle {

class TankGunController;

class DrivableTank : public DrivableVehicle {
public:
    static constexpr float CrushDamage = 100;

    engine::Template GunController;
    std::vector<engine::Ref<engine::SceneObject>> WheelTransformLeft, WheelTransformsRight;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersLeft, WheelCollidersRight;
    engine::Ref<engine::SceneObject> ExhaustGasPoint;
    engine::Ref<engine::SceneObject> Tower, MainGun, MainGunOut;

    TankGunController* Gun() const { return gunControll.TryGet(); }

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void DeInit() override;
    void Drive(HitEntity* driver) override;
    void GetOut() override;
    void OnCollisionSpecific(const engine::Contact& collision) override;

private:
    void ReturnGun();
    engine::Ref<TankGunController> gunControll;
};

class TankController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5;  ///< rad/s of the hull
    static constexpr float RpmMultipler = 6;        ///< degrees of wheel turn a second per rpm
    static constexpr float MaxWheelRpm = 1000;
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;
    static constexpr float MinSpeedToHardBrake = 50;  ///< rpm
    static constexpr float SpeedToReversing = 50;     ///< rpm
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float SmokeInitMinSpeed = 25;
    static constexpr float NormalExhaustMaxSpeed = 15;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;
    static constexpr float ReverseTopSpeed = 30;

    engine::Curve EngineTorqueCurve{{0, 1}, {100, 1}};
    float EngineTorque = 250;  ///< N m a wheel at full input
    float BrakeTorque = 250;   ///< N m
    float MinEngineRPM = 1000, MaxEngineRPM = 5000;
    float MaxSpeed = 80;    ///< on the tank's speed scale (m/s x 3)
    float SteerTorque = 3;  ///< rad/s² of the hull
    engine::Ref<engine::AudioSource> EngineRunningAudioSource;
    std::shared_ptr<engine::AudioClip> EngineRunningAudioClip;
    engine::Template NormalExhaustGas, HeavyExhaustGas;

    bool EngineEnabled() const { return engineEnabled; }
    float Speed() const { return speed; }
    const std::vector<engine::Ref<engine::WheelCollider>>& AllWheels() const { return allWheelColliders; }

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void DisableEngine() override;
    void Drowning() override;

protected:
    void PhysicsStep() override;
    void FrameStep() override;

private:
    void SoundInit();
    void SmokeInit();
    void SmokeDeinit();
    void Engine();
    void ApplyingMotorTorque(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, float side);
    void Braking();
    void Inputs();
    void AudioSetup();
    void SmokeRate();
    void WheelsAlign(const std::vector<engine::Ref<engine::WheelCollider>>& colliders,
                     const std::vector<engine::Ref<engine::SceneObject>>& models, std::vector<float>& rotations);
    void BrakeAll(float torque);

    std::vector<engine::Ref<engine::WheelCollider>> wheelCollidersLeft, wheelCollidersRight, allWheelColliders;
    std::vector<engine::Ref<engine::SceneObject>> wheelTransformLeft, wheelTransformsRight;
    engine::Ref<engine::SceneObject> exhaustGasPoint;
    std::vector<float> rotationValueLeft, rotationValueRight;
    bool reversing = false;
    float speed = 0, acceleration = 0, lastVelocity = 0, engineRPM = 0;
    float motorInput = 0, steerInput = 0;
    float currentVolume = 1;
    engine::Ref<engine::ParticleSystem> initedNormalExhaustGas, initedHeavyExhaustGas;
};

/// The turret: turns and pitches towards the crosshair's aim, fires on "Fire" and reloads.
class TankGunController : public engine::Component {
public:
    static constexpr const char* ShootStateName = "Fire";

    engine::Template ShellBurst;   ///< the blast where a shell lands
    engine::Template MuzzleFlash;  ///< shown at the muzzle on each shot
    std::shared_ptr<engine::AudioClip> ShotSound;
    float FirekickForce = 500;  ///< velocity change of the recoil, shared by the tank's mass
    float RotationSpeed = 60;   ///< degrees a second the tower turns
    float MainGunSlerpSpeed = 5;
    float MaximumRotaitonLimit = 160;  ///< degrees either way
    float MinElevationLimit = 10;      ///< degrees down
    float MaxElevationLimit = 25;      ///< degrees up
    bool UseLimitsForRotation = true;
    float ReloadTime = 2.5f;  ///< s
    float ShotRange = 250;    ///< m
    float ShellDamage = 200;

    void Init(DrivableTank& tank, HitEntity* driver);
    void DeInit();
    /// Aims the tower and barrel one step towards a world point.
    void MoveBarrel(const engine::Vec3& aim, float dt);
    /// Fires when loaded; true when a shell left.
    bool Shoot();
    float RechargeStatus() const;
    /// Where the barrel's shot would land now.
    engine::Vec3 ImpactPoint() const;

protected:
    void PhysicsStep() override;
    void FrameStep() override;

private:
    engine::Ref<DrivableTank> tank;
    engine::Ref<TankController> currTankController;
    engine::Ref<HitEntity> owner;
    engine::Ref<engine::SceneObject> tower, mainGun, mainGunOut;
    float towerYaw = 0;
    double lastShotAt = -1e9;  ///< game time of the last shot
};

}  // namespace Game::Vehicle
