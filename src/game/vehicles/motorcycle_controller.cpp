/*
 * Adapts the car controller to a bike with one steered and one driven wheel. Init finds the
 * wheels, the handlebar and the rider's arms, and DeInit releases them. Each physics step reads
 * the controls into MotorInput, steerInput, leanInput and reversing, which Drive, Braking and Lean
 * then turn into torques and forces. LateFrameStep adds the visible roll after that. A knock goes
 * through DropFromSpeed and DropFrom to ThrowRider, which turns the rider into a ragdoll.
 */
#include "game/vehicles/motorcycle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/input/controls.h"
#include "game/items/stuff_helper.h"
#include "game/player/arm_ik.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::Vehicle {
namespace {

constexpr float kKmh = 3.6f;
constexpr float kSteerRate = 4;
constexpr float kCentreRate = 5;  ///< the bar comes back this many times faster than it turns
constexpr float kIdleThrottle = 0.05f;
constexpr float kCreeping = 0.1f;  ///< m/s forward below which pulling back reverses
constexpr float kPlayerLift = 1;   ///< m the thrown rider is lifted
constexpr float kMinTorqueShare = 0.1f, kMaxTorqueShare = 2;
constexpr float kLeanDeadZone = 0.5f;

// The rider's arm bones, where his dressing names none.
constexpr const char* kRightUpperArm = "metarig/hips/spine/chest/shoulder.R/upper_arm.R";
constexpr const char* kRightForearm = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R";
constexpr const char* kRightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* kLeftUpperArm = "metarig/hips/spine/chest/shoulder.L/upper_arm.L";
constexpr const char* kLeftForearm = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L";
constexpr const char* kLeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

}  // namespace

// ------------------------------------------------------------------ entry and exit

void MotorcycleController::Init(Vehicle::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    mainDrivableVehicle = vehicle;
    motorcycleSpecific = dynamic_cast<MotorcycleSpecific*>(VehicleSpecific.TryGet());
    if (motorcycleSpecific) {
        leanAngle = motorcycleSpecific->MaxLeanAngle;
        // Must follow the assignment of motorcycleSpecific, without which the call returns at
        // once.
        SwithDriverModel(true);
        helm = motorcycleSpecific->Helm;
        // Scales wheel degrees to handlebar degrees: with HelmAngle 20 and SteerAngle 40 the
        // factor is 0.5, so full lock turns the bar by 20.
        helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
        if (helm) helmStartRotation = helm->LocalEulerAngles();
    }
    if (MainRigidbody) {
        MainRigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotationZ);
        MainRigidbody->SetMass(BikeMass);
        MainRigidbody->SetMaxAngularVelocity(MaxAngularSpeed);
    }
    // The first entry of SteeringWheels is the front wheel, and any other collider is taken as the
    // rear one. With several others the last one found wins; with no steering list there is no
    // front wheel at all.
    const auto* steering = vehicle.Owner().GetInChildren<SteeringWheels>(true);
    const engine::WheelCollider* front =
        steering && !steering->Wheels.empty() ? steering->Wheels.front().TryGet() : nullptr;
    for (auto* wheel : vehicle.Owner().GetAllInChildren<engine::WheelCollider>(true)) {
        if (wheel == front)
            FrontWheelCollider = wheel;
        else
            RearWheelCollider = wheel;
    }
    FindWheelFollowers();
    if (motorcycleSpecific && motorcycleSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(motorcycleSpecific->BrakeSound);
        BrakeAudioSource->Loop = true;
    }
    maxSpeed = vehicle.MaxSpeed * StatMultiplier(StatsList::DrivingMaxSpeed);
    MotorInput = steerInput = leanInput = 0;
    reversing = false;
    // Set last, because the frame, physics and late steps use this flag to stay idle until the
    // setup is complete.
    IsInitialized = true;
}

void MotorcycleController::SwithDriverModel(bool isGettingIn) {
    if (!isGettingIn || !motorcycleSpecific) return;
    auto* ik = motorcycleSpecific->HandsIKController.TryGet();
    auto* rider = player.TryGet();
    if (!ik || !rider) return;
    const auto* stuff = rider->Owner().GetInChildren<StuffHelper>(true);
    // Prefers the bone named by the rider's StuffHelper and falls back to the fixed path under the
    // rider's object when that reference is empty.
    auto bone = [&](const engine::Ref<engine::SceneObject>& dressed, const char* path) {
        return dressed ? dressed : engine::Ref<engine::SceneObject>(rider->Owner().Find(path));
    };
    for (auto& limb : ik->Limbs) {
        const bool right = limb.LimbName == "RightArm";
        // Limbs with other names keep their bones and their enabled state.
        if (!right && limb.LimbName != "LeftArm") continue;
        limb.upperArm = bone(stuff ? (right ? stuff->RightUpperArm : stuff->LeftUpperArm) : nullptr,
                             right ? kRightUpperArm : kLeftUpperArm);
        limb.forearm = bone(stuff ? (right ? stuff->RightForeArm : stuff->LeftForeArm) : nullptr,
                            right ? kRightForearm : kLeftForearm);
        limb.hand =
            bone(stuff ? (right ? stuff->RightHand : stuff->LeftHand) : nullptr, right ? kRightHand : kLeftHand);
        // The hands wait for the rider to sit: the seat posing switches them on.
        limb.IsEnabled = false;
    }
}

// Called from Init and again from FrameStep for as long as the front collider has no follower, so
// a follower that turns up late is still connected.
void MotorcycleController::FindWheelFollowers() {
    FrontWheelController = FrontWheelCollider ? FrontWheelCollider->Owner().Get<SimpleWheelController>() : nullptr;
    RearWheelController = RearWheelCollider ? RearWheelCollider->Owner().Get<SimpleWheelController>() : nullptr;
    if (FrontWheelController && motorcycleSpecific)
        FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    for (auto* follower : {FrontWheelController.TryGet(), RearWheelController.TryGet()})
        if (follower) follower->ResetWheelCollider();
}

void MotorcycleController::DeInit(std::function<void()> callback) {
    if (helm) helm->SetLocalEulerAngles(helmStartRotation);
    if (FrontWheelController) FrontWheelController->WheelPoint = nullptr;
    if (MainRigidbody) {
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        if (DrivableVehicle) DrivableVehicle->ApplyCenterOfMass(nullptr);
    }
    MotorInput = 0;
    // The wheels get full brake and no drive torque while the references still exist, so the bike
    // is not left under power. The references are cleared only afterwards.
    for (auto* wheel : {FrontWheelCollider.TryGet(), RearWheelCollider.TryGet()})
        if (wheel) wheel->SetBrakeTorque(Brake);
    if (RearWheelCollider) RearWheelCollider->SetMotorTorque(0);
    FrontWheelCollider = RearWheelCollider = nullptr;
    FrontWheelController = RearWheelController = nullptr;
    helm = nullptr;
    mainDrivableVehicle = nullptr;
    CarController::DeInit(std::move(callback));
}

// ------------------------------------------------------------------ riding

// Forces go in the physics step so that they do not depend on the frame rate; the roll is drawn each frame.
void MotorcycleController::FrameStep() {
    if (IsInitialized && !FrontWheelController && FrontWheelCollider) FindWheelFollowers();
}

// The order matters: Inputs has to run first, since the later calls use its results. Inputs itself
// still sees the speed of the previous step, because Drive updates it.
void MotorcycleController::PhysicsStep() {
    if (!IsInitialized || !MainRigidbody || !DrivableVehicle) return;
    Inputs();
    ProceedStamina();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
    Lean();
}

void MotorcycleController::Inputs() {
    auto* vehicle = DrivableVehicle.TryGet();
    if (vehicle->DeepInWater && vehicle->WaterSensor && vehicle->WaterSensor->InWater()) {
        // With no throttle, Drive applies no torque and Braking falls back to the light parking
        // brake.
        MotorInput = 0;
        if (EngineAudioSource) EngineAudioSource->Stop();
        WarnOfDrowning(true);
        return;
    }
    leanInput = Controls::GetAxis(LeanAxisName);
    MotorInput = engineEnabled ? Controls::GetAxis(ThrottleAxeName) : 0;
    const float steer = Controls::GetAxis(SteerAxeName);
    // Share of the way to the stick covered in this step. For a 0.02 s step it is 0.08 at rest and
    // 0.06 at top speed; with the stick released at rest it is 0.4, so the bar centres quickly.
    float k = engine::Time::FixedDeltaTime() * kSteerRate * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    if (steer == 0) k *= kCentreRate;
    steerInput = engine::Lerp(steerInput, steer, std::clamp(k, 0.0f, 1.0f));
    const engine::SceneObject& body = MainRigidbody->Owner();
    const float forward = glm::dot(MainRigidbody->Velocity(), body.Forward());
    // Pulling back while rolling forward at 0.1 m/s or more means braking; when slower, standing
    // or rolling backward it means reverse gear.
    reversing = MotorInput < 0 && forward < kCreeping;
}

void MotorcycleController::ProceedStamina() {
    if (player) player->stats.stamina.DoFixedUpdate();
}

// Full lock is 40 degrees at rest and 30 at maxSpeed with the default SteerAngle. The absolute
// speed makes the steering soften in reverse as well.
float MotorcycleController::FrontSteerAngle() const {
    return SteerAngle * steerInput * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
}

void MotorcycleController::Drive() {
    for (auto* follower : {FrontWheelController.TryGet(), RearWheelController.TryGet()})
        if (follower) follower->ResetWheelCollider();
    speed = CalcSpeedKmh();
    const float angle = FrontSteerAngle();
    if (FrontWheelCollider) FrontWheelCollider->SetSteerAngle(angle);
    // The angle is added to the stored start rotation rather than the present one, so the turn
    // does not build up from step to step.
    if (helm) helm->SetLocalEulerAngles(helmStartRotation + engine::Vec3{0, 0, angle * helmAngleMultiplier});
    if (!RearWheelCollider) return;
    // Above the limit both the torque and the push are dropped, and the bike coasts until it is
    // slower.
    if (speed > maxSpeed) {
        RearWheelCollider->SetMotorTorque(0);
    } else if (!reversing) {
        // At full throttle a gearEffect of 0.5 gives 0.5 * 1 * 1500 = 750 N m. A negative input is
        // clamped to zero here, as Braking deals with it.
        RearWheelCollider->SetMotorTorque(std::clamp(gearEffect, kMinTorqueShare, kMaxTorqueShare) *
                                          std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque);
        const float v = MotorInput;
        // The extra push needs a wheel on the ground, so the throttle cannot drive the bike
        // forward in mid-air.
        const float push = v > 0 && AnyWheelGrounded()
                               ? DrivableVehicle->Acceleration * StatMultiplier(StatsList::CarAcceleration) * v
                               : 0;
        MainRigidbody->AddForce(MainRigidbody->Owner().Forward() * (PushForce * push));
    } else {
        // MotorInput is negative here, so a full pull gives -1 * 1500 * 0.25 = -375 N m.
        RearWheelCollider->SetMotorTorque(MotorInput * EngineTorque * ReverseShare);
    }
}

// Picks one of three states. A nearly idle throttle holds each wheel with 2500 / 25 = 100 N m,
// driving or reversing frees both wheels, and pulling back while still rolling forward brakes. A
// full pull puts 500 N m on the front and 2500 on the rear.
void MotorcycleController::Braking() {
    auto brake = [&](float front, float rear) {
        if (FrontWheelCollider) FrontWheelCollider->SetBrakeTorque(front);
        if (RearWheelCollider) RearWheelCollider->SetBrakeTorque(rear);
    };
    if (std::abs(MotorInput) <= kIdleThrottle) {
        isBraking = false;
        brake(Brake * ParkingBrakeShare, Brake * ParkingBrakeShare);
    } else if (MotorInput >= 0 || reversing) {
        isBraking = false;
        brake(0, 0);
    } else {
        isBraking = true;
        brake(std::abs(MotorInput) * FrontBrakeShare * Brake, std::abs(MotorInput) * Brake);
        // MotorInput is negative in this branch, so the force points backward and slows the body
        // in addition to the wheel brakes.
        if (AnyWheelGrounded()) MainRigidbody->AddForce(MainRigidbody->Owner().Forward() * (MotorInput * Brake));
    }
}

// Torque about the bike's own right axis tips the nose up or down. It is two and a half times
// stronger in the air, and MaxAngularSpeed limits the resulting spin.
void MotorcycleController::Lean() {
    if (std::abs(leanInput) <= kLeanDeadZone) return;
    const float t = AnyWheelGrounded() ? LeanTorqueGrounded : LeanTorqueAirborne;
    MainRigidbody->AddRelativeTorque(engine::Axis::Right * (t * leanInput));
}

bool MotorcycleController::AnyWheelGrounded() const {
    return (FrontWheelCollider && FrontWheelCollider->IsGrounded()) ||
           (RearWheelCollider && RearWheelCollider->IsGrounded());
}

// The roll into the turn is for the eye: rotation about z is frozen in the solver.
void MotorcycleController::LateFrameStep() {
    if (!IsInitialized || !MainRigidbody || !AnyWheelGrounded()) return;
    engine::SceneObject& body = MainRigidbody->Owner();
    // An overturned bike keeps its pose instead of being rolled upright.
    if (body.Up().y <= 0) return;
    const engine::Vec3 angles = body.EulerAngles();
    float target = -steerInput * leanAngle;
    // At low speed the roll shrinks with speed: full steer at 45 of 180 km/h gives 35 * 0.25 =
    // 8.75 degrees, if 45 is still within speedToNextGear.
    if (speed <= speedToNextGear && maxSpeed > 0) target *= speed / maxSpeed;
    const float k = std::clamp(LeanRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
    // DeltaAngle takes the short way round, so going from 350 to 10 degrees turns by 20 and not by
    // -340.
    body.SetEulerAngles({angles.x, angles.y, angles.z + engine::DeltaAngle(angles.z, target) * k});
}

// ------------------------------------------------------------------ throwing the rider

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // In the air any contact throws the rider, however slow; on the ground it takes at least
    // DropSpeed.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    if (!manager || !manager->IsPossibleGetOut() || !Owner().ActiveInHierarchy()) return;
    StartRoutine(ThrowRider());
}

engine::Routine MotorcycleController::ThrowRider() {
    if (IsInitialized && MainRigidbody) {
        auto* manager = PlayerInteractionsManager::Instance.TryGet();
        Player* rider = manager ? manager->Player.TryGet() : nullptr;
        // Read before the exit calls, so that the ragdoll flies on with the speed the bike had at
        // the knock.
        const engine::Vec3 velocity = MainRigidbody->Velocity();
        MainRigidbody->SetConstraints(engine::RigidbodyConstraints::None);
        if (rider) {
            engine::SceneObject& body = rider->Owner();
            // The rider is lifted and detached before he leaves the vehicle, so the ragdoll starts
            // above the seat and no longer moves with the bike.
            body.SetPosition(body.Position() + engine::Axis::Up * kPlayerLift);
            body.SetParent(nullptr, true);
            manager->GetOutFromVehicle(true);
            rider->ReplaceOnRagdoll(true, velocity, false);
        }
        if (MainRigidbody) MainRigidbody->SetConstraints(engine::RigidbodyConstraints::None);
    }
    co_await engine::Seconds(DropFromTimeOut);
}

}  // namespace Game::Vehicle
