#pragma once
// The tank: two rows of wheels driven apart (it turns on the spot), a holding brake, an engine note that follows
// its wheels, road wheels and track bones that ride on the ground, turning gears and tracks whose treads scroll
// with the wheels, exhaust and wheel dust that follow the throttle and the speed; and its turret, a tower on a
// hinge that the crosshair's aim turns by torque, a barrel that pitches within limits and a cannon with recoil.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/template.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class AudioClip;
class AudioSource;
class HingeJoint;
class ParticleSystem;
class Renderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace Game {
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game

namespace Game::Vehicle {

class TankGunController;

using WheelColliders = std::vector<engine::Ref<engine::WheelCollider>>;
using Transforms = std::vector<engine::Ref<engine::SceneObject>>;

class DrivableTank : public DrivableVehicle {
public:
    static constexpr float CrushDamage = 100;

    engine::Template GunController;
    Transforms WheelTransformLeft, WheelTransformsRight;
    WheelColliders WheelCollidersLeft, WheelCollidersRight;
    Transforms UselessGearTransformsLeft, UselessGearTransformsRight;
    Transforms TrackBoneTransformsLeft, TrackBoneTransformsRight;
    engine::Ref<engine::Renderer> TrackObjectLeft, TrackObjectRight;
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
    static constexpr float OffsetReducer = 1000;    ///< degrees of wheel turn per texture width of tread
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

    float TrackOffset = 0;  ///< m, a track bone's height above the ground contact
    float TrackScrollSpeedMultipler = 1;
    engine::Curve EngineTorqueCurve{{0, 1}, {100, 1}};
    float EngineTorque = 250;  ///< N m a wheel at full input
    float BrakeTorque = 250;   ///< N m
    float MinEngineRPM = 1000, MaxEngineRPM = 5000;
    float MaxSpeed = 80;    ///< on the tank's speed scale (m/s x 3)
    float SteerTorque = 3;  ///< rad/s² of the hull
    engine::Ref<engine::AudioSource> EngineRunningAudioSource;
    std::shared_ptr<engine::AudioClip> EngineRunningAudioClip;
    engine::Template WheelSlipPrefab;  ///< dust placed at each wheel
    engine::Template NormalExhaustGas, HeavyExhaustGas;

    bool EngineEnabled() const { return engineEnabled; }
    float Speed() const { return speed; }
    const WheelColliders& AllWheels() const { return allWheelColliders; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& WheelParticles() const { return wheelParticles; }
    float CurrentVolume() const { return currentVolume; }

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void DisableEngine() override;
    void Drowning() override;

protected:
    void PhysicsStep() override;
    void FrameStep() override;
    void OnDestroy() override;

private:
    void TakeParts(DrivableTank& tank);
    void SoundInit();
    void OnGameSoundChanged(float volume);
    void StopListening();
    void SmokeInit();
    void SmokeDeinit();
    void AnimateGears(const Transforms& gears, const WheelColliders& colliders, const std::vector<float>& rotations);
    void Engine();
    void ApplyingMotorTorque(const WheelColliders& wheels, float side);
    void Braking();
    void Inputs();
    void AudioSetup();
    void SmokeRate();
    void WheelsAlign();
    void CalculateWheelsTransform(const WheelColliders& colliders, const Transforms& models, const Transforms& bones,
                                  std::vector<float>& rotations);
    void CalculateTextureOffset(engine::Renderer* track, const std::vector<float>& rotations) const;
    void BrakeAll(float torque);

    WheelColliders wheelCollidersLeft, wheelCollidersRight, allWheelColliders;
    Transforms wheelTransformLeft, wheelTransformsRight;
    Transforms gearsLeft, gearsRight, trackBonesLeft, trackBonesRight;
    engine::Ref<engine::Renderer> trackLeft, trackRight;
    engine::Ref<engine::SceneObject> exhaustGasPoint;
    std::vector<float> rotationValueLeft, rotationValueRight;
    bool reversing = false;
    bool listening = false;
    float speed = 0, acceleration = 0, lastVelocity = 0, engineRPM = 0;
    float motorInput = 0, steerInput = 0;
    float currentVolume = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> wheelParticles;
    engine::Ref<engine::ParticleSystem> initedNormalExhaustGas, initedHeavyExhaustGas;
};

/// The turret: a tower on a hinge that torque turns towards the crosshair's aim, a barrel that pitches towards it
/// within limits, and a cannon that fires on "Fire", kicks the tower back and reloads.
class TankGunController : public engine::Component {
public:
    static constexpr const char* ShootStateName = "Fire";

    engine::Template LauncherPrefab;  ///< the cannon
    int FirekickForce = 500;          ///< velocity change of the tower's recoil
    int RotationTorque = 100;         ///< N m at right angles to the aim
    int MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;  ///< rad/s of the tower
    int MaximumRotaitonLimit = 160;    ///< degrees either way
    float MinElevationLimit = 10;      ///< degrees down
    float MaxElevationLimit = 25;      ///< degrees up
    bool UseLimitsForRotation = true;

    void Init(DrivableTank& tank, HitEntity* driver);
    void DeInit();
    /// One step of aiming at a world point: torque on the tower, a turn of the barrel within its limits.
    void MoveBarrel(const engine::Vec3& aim);
    /// The cannon's attack along the barrel; its fire rate and reload are the weapon's.
    void Shooting();
    RangeWeaponProjectile* Cannon() const { return tankWeapon.TryGet(); }
    float InputSteer() const { return inputSteer; }

protected:
    void PhysicsStep() override;
    void FrameStep() override;

private:
    void JointConfiguration();
    void SetShootIndicator();
    void WeaponAttackEvent(Weapon& weapon);

    engine::Ref<engine::SceneObject> tower, mainGun, mainGunOut;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<RangeWeaponProjectile> tankWeapon;
    engine::Ref<engine::HingeJoint> joint;
    float jointRotationLimit = 0;  ///< degrees either way while limited
    float inputSteer = 0;
    engine::Ref<engine::ui::Image> shootIndicator;
    engine::Ref<TankController> currTankController;
};

}  // namespace Game::Vehicle
