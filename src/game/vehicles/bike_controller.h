#pragma once
// The player's bicycle: pedalling costs stamina and stops when he is spent, the front wheel steers, the rear wheel
// drives, a button hops, the "Lean" axis tips it, and a hard knock or the trigger ahead throws the rider off. Its
// animator shows the steering, pedalling, getting on and taking the seat.
#include "engine/scene/routine.h"
#include "game/vehicles/two_wheelers.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class Animator;
}

namespace Game {
class PlayerInteractionsManager;
}

namespace Game::Vehicle {

class BikeController;

class BikeAnimatorController : public engine::Component {
public:
    static constexpr float maxAnimatorSpid = 4;     ///< the animator's speed at top speed
    static constexpr float tweakingTimeout = 0.3f;  ///< s of posing the rider onto the seat

    float TimeToSit = 0.6f;  ///< s from getting on to the seat
    bool sit = false;

    virtual void Init(engine::Animator* bikeAnimator);
    virtual void DeInit();

    void SetSteer(float value);
    void SetDirection(int value);
    void SetSpeed(float value);
    void SetRevers(bool value);
    void SetSit(bool value);
    void SetEnter(bool value);

protected:
    void FrameStep() override;
    /// While getting on: the rider's bones turn towards the seat's, then his skeleton moves into the bicycle.
    void LateFrameStep() override;

private:
    engine::Routine Seat();

    engine::Ref<engine::Animator> animator;
    engine::Ref<BikeController> bikeController;
    bool isTweaking = false;
    float tweakingTimer = 0;
};

class BikeController : public VehicleController, public RiderDropper {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;           ///< kg while ridden
    static constexpr float DropSpeed = 14.8f;        ///< m/s of contact that throws the rider off
    static constexpr float DropFromTimeOut = 0.05f;  ///< s
    static constexpr float DropFromOffsetRate = 2;   ///< m the thrown rider is lifted
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;  ///< N for one step
    static constexpr float ExhaustedStamina = 10;
    static constexpr float MaxAngularSpeed = 2;  ///< rad/s
    static constexpr float LeanTorque = 5000;    ///< N m

    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;  ///< N m at full pedalling
    float SteerAngle = 40;      ///< degrees
    float Speed = 0;            ///< km/h forward
    float maxSpeed = 180;       ///< km/h
    float Brake = 2500;         ///< N m
    float MotorInput = 0;
    bool brakingNow = false;
    float steerInput = 0;
    bool crashed = false;  ///< inputs read as nothing while getting on or thrown off
    bool reversing = false;
    float leanInput = 0;

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed) override;
    bool AnyWheelGrounded() const;

protected:
    void FrameStep() override;
    void PhysicsStep() override;
    void LateFrameStep() override;

private:
    void Inputs();
    void ProceedStamina();
    void Lean();
    void Drive();
    void Braking();
    void Jump();
    engine::Routine ThrowRider();
};

}  // namespace Game::Vehicle
