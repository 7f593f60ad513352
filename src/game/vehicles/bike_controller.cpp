/*
 * Turns the rider's axes into wheel torques, steering, brakes, lean and hops for a ridden bicycle,
 * and feeds the same state to its animator. Each physics step reads the inputs first, lets stamina
 * cancel the pedalling, and only then applies lean, drive and brakes, so the later stages work on
 * what is left of MotorInput. The two components share the crashed flag, which holds pedalling and
 * steering at zero while the rider is being seated and again once he is thrown. Init must come
 * before the steps do anything, and DeInit lets go of the wheels and the animator.
 */
#include "game/vehicles/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/input/controls.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::Vehicle {
namespace {

constexpr float kKmh = 3.6f;
constexpr float kIdleThrottle = 0.05f;
// Stick noise up to this value gives no lean torque.
constexpr float kLeanDeadZone = 0.3f;
constexpr float kReverseShare = 1.0f / 5;
constexpr float kParkingBrakeShare = 1.0f / 25;
constexpr float kFrontBrakeShare = 1.0f / 5;
constexpr float kOnItsSide = 0.4f;  ///< up-axis height below which the bicycle lies down
// In the bicycle's own axes, so on a tipped bicycle this point lies beside it and not above it.
const engine::Vec3 kRiderSeat{0, 2, 0};

}  // namespace

// ------------------------------------------------------------------ the animator

void BikeAnimatorController::Init(engine::Animator* bikeAnimator) {
    tweakingTimer = 0;
    bikeController = Owner().Get<BikeController>();
    if (bikeController) bikeController->crashed = true;  // until the rider sits
    animator = bikeAnimator;
    if (animator) animator->SetEnabled(true);
}

// Clearing sit lets the next ride start Seat again; the timer is reset in Init.
void BikeAnimatorController::DeInit() {
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    animator = nullptr;
    sit = false;
    isTweaking = false;
}

void BikeAnimatorController::FrameStep() {
    auto* controller = bikeController.TryGet();
    if (!controller || !controller->IsInitialized) return;
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    // The sit flag makes Seat start once per ride, on the first frame the manager reports the
    // player in a vehicle.
    if (manager && manager->inVehicle && !sit) {
        sit = true;
        StartRoutine(Seat());
    }
    // The -1 to 1 axis becomes 0 to 1, so straight ahead is 0.5.
    SetSteer((controller->steerInput + 1) * 0.5f);
    SetDirection(static_cast<int>(controller->MotorInput));
    // Scaled to the animator's range: 90 km/h of a 180 km/h top gives 2 of 4. A top speed of zero
    // gives 0 and avoids the division.
    SetSpeed(controller->maxSpeed > 0 ? controller->Speed * maxAnimatorSpid / controller->maxSpeed : 0);
    SetRevers(controller->reversing);
}

engine::Routine BikeAnimatorController::Seat() {
    isTweaking = true;
    // Waits two frames longer than the posing in LateFrameStep, so the skeletons have normally
    // been switched before the enter animation starts. With frames of 0.02 s that is 0.34 s, and
    // the controls come back after another 0.6 s.
    co_await engine::Seconds(2 * engine::Time::DeltaTime() + tweakingTimeout);
    SetEnter(true);
    co_await engine::Seconds(TimeToSit);
    SetSit(true);
    if (bikeController) bikeController->crashed = false;
}

// Poses the bones a little further each frame while isTweaking is set, and switches skeletons once
// 0.3 s have built up. Without both hips the timer stands still.
void BikeAnimatorController::LateFrameStep() {
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    if (!isTweaking || !manager || !manager->characterHips || !manager->driverHips) return;
    tweakingTimer += engine::Time::DeltaTime();
    manager->TweakingSkeleton(*manager->characterHips, *manager->driverHips, tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    manager->SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

void BikeAnimatorController::SetSteer(float value) {
    if (animator) animator->SetFloat("Steer", value);
}
void BikeAnimatorController::SetDirection(int value) {
    if (animator) animator->SetInteger("Direction", value);
}
void BikeAnimatorController::SetSpeed(float value) {
    if (animator) animator->SetFloat("Speed", value);
}
void BikeAnimatorController::SetRevers(bool value) {
    if (animator) animator->SetBool("Revers", value);
}
void BikeAnimatorController::SetSit(bool value) {
    if (animator) animator->SetBool("Sit", value);
}
void BikeAnimatorController::SetEnter(bool value) {
    if (animator) animator->SetBool("Enter", value);
}

// ------------------------------------------------------------------ entry and exit

void BikeController::Init(Vehicle::DrivableVehicle& vehicle) {
    // The base runs first because the lines below already use MainRigidbody.
    VehicleController::Init(vehicle);
    if (MainRigidbody) {
        MainRigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotationZ);
        MainRigidbody->SetMass(BikeMass);
        MainRigidbody->SetMaxAngularVelocity(MaxAngularSpeed);
    }
    const auto* steering = vehicle.Owner().GetInChildren<SteeringWheels>(true);
    // The first steering wheel is taken as the front one and any other collider becomes the rear.
    // With no steering wheel listed, FrontWheelCollider is not assigned here.
    const engine::WheelCollider* front =
        steering && !steering->Wheels.empty() ? steering->Wheels.front().TryGet() : nullptr;
    for (auto* wheel : vehicle.Owner().GetAllInChildren<engine::WheelCollider>(true)) {
        wheel->SetBrakeTorque(0);
        if (wheel == front)
            FrontWheelCollider = wheel;
        else
            RearWheelCollider = wheel;
    }
    MotorInput = steerInput = leanInput = 0;
    // Must stay ahead of the animator's Init below, which sets crashed again until the rider sits.
    // Without that component the controls work at once.
    crashed = reversing = brakingNow = false;
    if (auto* animation = Owner().Get<BikeAnimatorController>()) {
        auto* bike = dynamic_cast<DrivableBike*>(&vehicle);
        animation->Init(bike ? bike->animator() : nullptr);
    }
    maxSpeed = vehicle.MaxSpeed * StatMultiplier(StatsList::DrivingMaxSpeed);
    // Set last, as the step methods return early until it is true.
    IsInitialized = true;
}

// Undoes what Init did to the body and leaves the wheels at full brake so that the empty bicycle
// does not roll away. The base gets the callback at the very end.
void BikeController::DeInit(std::function<void()> callback) {
    if (MainRigidbody) {
        MainRigidbody->SetConstraints(engine::RigidbodyConstraints::None);
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        if (DrivableVehicle) DrivableVehicle->ApplyCenterOfMass(nullptr);
    }
    MotorInput = 0;
    if (RearWheelCollider) RearWheelCollider->SetMotorTorque(0);
    for (auto* wheel : {FrontWheelCollider.TryGet(), RearWheelCollider.TryGet()})
        if (wheel) wheel->SetBrakeTorque(Brake);
    // Only after the loop above, which still needs both wheels.
    FrontWheelCollider = RearWheelCollider = nullptr;
    if (auto* animation = Owner().Get<BikeAnimatorController>()) animation->DeInit();
    VehicleController::DeInit(std::move(callback));
}

// ------------------------------------------------------------------ riding

// Forces go in the physics step so that they do not depend on the frame rate.
void BikeController::PhysicsStep() {
    VehicleController::PhysicsStep();
    if (!IsInitialized || !MainRigidbody) return;
    Inputs();
    ProceedStamina();
    Lean();
    Drive();
    Braking();
}

// A press is seen in the frame it happens, however many physics steps that frame holds.
void BikeController::FrameStep() {
    if (IsInitialized && Controls::GetButtonDown(JumpAxisName)) Jump();
}

void BikeController::Inputs() {
    leanInput = Controls::GetAxis(LeanAxisName);
    // Crashed leaves leanInput as read, but Lean also asks for pedalling, so no torque comes of
    // it.
    if (crashed) {
        MotorInput = steerInput = 0;
        return;
    }
    MotorInput = engineEnabled ? Controls::GetAxis(ThrottleAxeName) : 0;
    steerInput = Controls::GetAxis(SteerAxeName);
    const float forward = glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward());
    // Pulling back while rolling forward is braking; it becomes reversing only once the bicycle
    // really moves backwards.
    reversing = MotorInput < 0 && forward < 0;
}

// Pedalling costs stamina, 0.02 in a step of 0.02 s, and DoFixedUpdate runs only in steps without
// it. A spent rider who keeps pressing forward still pays, since the cost is taken before
// MotorInput is cleared. The clearing lasts one step, as Inputs reads the axis anew.
void BikeController::ProceedStamina() {
    if (!player) return;
    CharacterStat& stamina = player->stats.stamina;
    if (MotorInput <= 0)
        stamina.DoFixedUpdate();
    else
        stamina.SetAmount(-StaminaPerSecond * engine::Time::FixedDeltaTime());
    if (stamina.Current <= ExhaustedStamina && MotorInput > 0) MotorInput = 0;
}

void BikeController::Lean() {
    if (std::abs(leanInput) > kLeanDeadZone && MotorInput > 0)
        MainRigidbody->AddRelativeTorque(engine::Axis::Right * (leanInput * LeanTorque));
}

// Steering works without a rear wheel, but drive needs one. Speed is signed, so 10 m/s backwards
// reads as -36 km/h and never meets the top speed check.
void BikeController::Drive() {
    Speed = glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) * kKmh;
    if (FrontWheelCollider) FrontWheelCollider->SetSteerAngle(steerInput * SteerAngle);
    if (!RearWheelCollider) return;
    // The clamp turns a braking input into zero torque, so the motor does not push against the
    // brakes. Full reverse gives -1 * 1500 / 5 = -300 N m.
    if (Speed > maxSpeed)
        RearWheelCollider->SetMotorTorque(0);
    else if (!reversing)
        RearWheelCollider->SetMotorTorque(std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque);
    else
        RearWheelCollider->SetMotorTorque(MotorInput * EngineTorque * kReverseShare);
}

// Sets both wheels in every case, because a brake torque stays on a wheel until it is replaced.
// Idle input gives 2500 / 25 = 100 N m on each wheel; a half pull back while rolling forward gives
// 250 in front and 1250 behind.
void BikeController::Braking() {
    auto brake = [&](float front, float rear) {
        if (FrontWheelCollider) FrontWheelCollider->SetBrakeTorque(front);
        if (RearWheelCollider) RearWheelCollider->SetBrakeTorque(rear);
    };
    brakingNow = false;
    if (std::abs(MotorInput) <= kIdleThrottle) {
        brake(Brake * kParkingBrakeShare, Brake * kParkingBrakeShare);
    } else if (MotorInput < 0 && !reversing) {
        brakingNow = true;
        brake(std::abs(MotorInput) * kFrontBrakeShare * Brake, std::abs(MotorInput) * Brake);
    } else {
        brake(0, 0);
    }
}

void BikeController::Jump() {
    // The rear wheel must touch the ground, so a hop cannot be repeated in the air.
    if (!RearWheelCollider || !RearWheelCollider->IsGrounded() || !MainRigidbody) return;
    if (player) player->stats.stamina.SetAmount(-StaminaPerJump);
    // At 500 kg and a step of 0.02 s this adds 160000 * 0.02 / 500 = 6.4 m/s upwards.
    MainRigidbody->AddForce(engine::Axis::Up * jumpForce);
}

bool BikeController::AnyWheelGrounded() const {
    return (FrontWheelCollider && FrontWheelCollider->IsGrounded()) ||
           (RearWheelCollider && RearWheelCollider->IsGrounded());
}

// On the ground the bicycle never leans sideways.
void BikeController::LateFrameStep() {
    // In the air the roll is left alone; pitch and heading are kept in either case.
    if (!IsInitialized || !MainRigidbody || !AnyWheelGrounded()) return;
    engine::SceneObject& body = MainRigidbody->Owner();
    const engine::Vec3 angles = body.EulerAngles();
    body.SetEulerAngles({angles.x, angles.y, 0});
}

// ------------------------------------------------------------------ throwing the rider

void BikeController::DropFromSpeed(float relativeSpeed) {
    // A missing wheel counts as off the ground. With no wheel touching, a knock of any speed
    // throws the rider; otherwise it takes 14.8 m/s, about 53 km/h, in either direction.
    const bool airborne = !(FrontWheelCollider && FrontWheelCollider->IsGrounded()) &&
                          !(RearWheelCollider && RearWheelCollider->IsGrounded());
    if (std::abs(relativeSpeed) >= DropSpeed || airborne) DropFrom();
}

void BikeController::DropFrom() {
    if (Owner().ActiveInHierarchy()) StartRoutine(ThrowRider());
}

engine::Routine BikeController::ThrowRider() {
    crashed = true;
    co_await engine::Seconds(DropFromTimeOut);
    // Checked again after the wait, because the ride may have ended in the meantime.
    if (!IsInitialized || !MainRigidbody) co_return;
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    Player* rider = manager ? manager->Player.TryGet() : nullptr;
    if (!rider) co_return;
    engine::SceneObject& bike = MainRigidbody->Owner();
    const float up = bike.Up().y;
    engine::SceneObject& body = rider->Owner();
    body.SetPosition(bike.TransformPoint(kRiderSeat));
    // With the bicycle flat, the seat point is level with it, and the extra 2 m keep the rider
    // from starting inside it or the ground.
    if (up < kOnItsSide) body.SetPosition(body.Position() + engine::Axis::Up * DropFromOffsetRate);
    // Detached with his world position kept, so the place just set is not lost.
    body.SetParent(nullptr, true);
    rider->ResetRotation();
    // Lets the riderless bicycle fall over. The rider then leaves the vehicle before he is turned
    // into a ragdoll.
    MainRigidbody->SetConstraints(engine::RigidbodyConstraints::None);
    manager->GetOutFromVehicle(true);
    rider->ReplaceOnRagdoll(true, false);
}

}  // namespace Game::Vehicle
