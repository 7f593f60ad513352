#pragma once
// The player's car: throttle and steering axes to a pull force, wheel torques and a turning torque, with a
// six-gear model that shapes the pull and the engine note, brake lights, the door on entry and exit, and sparks.
#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game::Vehicle {

class CarSpecific;
class VehicleStatus;

class CarController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float SteerMaxAngle = 30;    ///< degrees at full axis
    static constexpr float EngineTorque = 30000;  ///< N m, shared among the wheels
    static constexpr float PullForce = 800000;    ///< also the brake torque while braking
    static constexpr float RotateForce = 1000;    ///< turning torque scale
    static constexpr float StabilizationForce = 3000000;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100;  ///< N m when stopped or drowning
    static constexpr float lastGearOverallPercentage = 0.3f;
    static constexpr float StartPitch = 0.7f;
    static constexpr float minScratchVelocity = 3;  ///< m/s
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float ScratchLifetime = 1;  ///< s

    engine::Template ScratchParticles;
    float speed = 0;  ///< km/h
    engine::PhysicsMaterial minFrictionMaterial;
    engine::PhysicsMaterial standartFrictionMaterial;

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Car; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void Animate(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const engine::Contact& collision) override;
    bool EnabledToExit() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    int CurrentGear() const { return currGear; }
    float GearEffect() const { return gearEffect; }
    float SpeedToNextGear() const { return speedToNextGear; }
    bool IsBraking() const { return isBraking; }

protected:
    void FrameStep() override;
    void PhysicsStep() override;

    float CalcMaxSpeed(bool reverse) const;
    float CalcSpeedKmh() const;
    bool OnGround() const;
    void ProceedEngineSound(int gear);
    void DeferredDeInit();

    engine::Ref<CarSpecific> carSpecific;
    engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    std::vector<engine::Ref<engine::WheelCollider>> steerWheels;
    std::function<void()> deInitAction;
    engine::Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float speedToNextGear = 1;
    float gearEffect = 1;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;  ///< s
    float averageSpeed = 0;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;
};

}  // namespace Game::Vehicle
