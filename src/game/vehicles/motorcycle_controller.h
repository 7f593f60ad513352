#pragma once
// The player's motorcycle: one steering front wheel and one driven rear wheel, steering that softens with speed,
// a roll into the turn that is only for the eye, a "Lean" axis that tips the machine, and a throw-off in a hard
// knock or a knock in the air. Keeps the car's gears, engine note, brake lamps and exit.
#include "engine/scene/routine.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/two_wheelers.h"

namespace Game::Vehicle {

class SimpleWheelController;

class MotorcycleController : public CarController, public RiderDropper {
public:
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float BikeMass = 500;           ///< kg while ridden
    static constexpr float DropSpeed = 15;           ///< m/s of contact that throws the rider off
    static constexpr float DropFromTimeOut = 0.05f;  ///< s
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;  ///< share of steering lost at top speed
    static constexpr float MaxAngularSpeed = 2;     ///< rad/s
    static constexpr float PushForce = 1000;        ///< N at full throttle
    static constexpr float ReverseShare = 0.25f;    ///< of the rear torque
    static constexpr float ParkingBrakeShare = 1.0f / 25;
    static constexpr float FrontBrakeShare = 1.0f / 5;
    static constexpr float LeanTorqueGrounded = 2000;  ///< N m
    static constexpr float LeanTorqueAirborne = 5000;  ///< N m

    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;  ///< N m at the rear wheel
    float SteerAngle = 40;      ///< degrees at full lock, at rest
    float maxSpeed = 180;       ///< km/h
    float Brake = 2500;         ///< N m
    float MotorInput = 0;
    float steerInput = 0;
    bool reversing = false;
    float leanInput = 0;
    float leanAngle = 35;  ///< degrees
    engine::Ref<SimpleWheelController> FrontWheelController;
    engine::Ref<SimpleWheelController> RearWheelController;
    engine::Ref<Vehicle::DrivableVehicle> mainDrivableVehicle;

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed) override;
    float FrontSteerAngle() const;
    /// Getting on, the model's hand IK takes the rider's arm bones; getting off leaves them.
    void SwithDriverModel(bool isGettingIn);

protected:
    void FrameStep() override;
    void PhysicsStep() override;
    void LateFrameStep() override;

private:
    void Inputs();
    void ProceedStamina();
    void Drive();
    void Braking();
    void Lean();
    bool AnyWheelGrounded() const;
    void FindWheelFollowers();
    engine::Routine ThrowRider();

    engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    engine::Ref<engine::SceneObject> helm;
    engine::Vec3 helmStartRotation{0};
    float helmAngleMultiplier = 1;
};

}  // namespace Game::Vehicle
