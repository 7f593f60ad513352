/*
 * Drives the player's car: throttle and steering become forces on the body and torques on the
 * wheels, while a simple gearbox shapes the pull and the engine sound. Each physics step measures
 * the speed and decides whether the input brakes, then updates brake effects, gear and pitch
 * before any force is applied, since the force uses the gear's effect. Init collects the wheels
 * and works out the speed band of a gear, on which shifting, pitch and brake sound all rely.
 * DeInit stops the car at once but may put off the base's part until the door animation has
 * played. Contacts that scrape along a surface raise sparks from the pool.
 */
#include "game/vehicles/car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/controls.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {
namespace {

constexpr float kKmh = 3.6f;
constexpr float kPitchRate = 5;
constexpr float kPitchSettled = 0.01f;
constexpr float kShiftThrottle = 0.2f;
constexpr float kShiftSpeed = 0.1f;
constexpr float kQuietThrottle = 0.1f;

// Covers a share of the remaining gap, not a fixed distance: from 1 to 2 with 0.1 gives 1.1. The
// clamp keeps a long step from overshooting the target.
float MoveTowards01(float from, float to, float factor) {
    return engine::Lerp(from, to, std::clamp(factor, 0.0f, 1.0f));
}

}  // namespace

// ------------------------------------------------------------------ figures

float CarController::CalcSpeedKmh() const {
    // Sideways sliding does not count, and rolling backwards gives a negative speed.
    if (!MainRigidbody) return 0;
    return glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) * kKmh;
}

// Reverse is limited to half, so a top of 120 allows 60 before the stat multiplier. Without a
// vehicle the limit is 0.
float CarController::CalcMaxSpeed(bool reverse) const {
    const float top = DrivableVehicle ? DrivableVehicle->MaxSpeed : 0;
    return (reverse ? top * 0.5f : top) * StatMultiplier(StatsList::DrivingMaxSpeed);
}

bool CarController::OnGround() const {
    // All wheels have to touch. Missing ones are skipped, and an empty list counts as on the
    // ground.
    return std::all_of(wheels.begin(), wheels.end(), [](const auto& w) { return !w || w->IsGrounded(); });
}

bool CarController::EnabledToExit() {
    // One touching wheel is enough here, and an empty list gives false, the opposite of OnGround.
    return std::any_of(wheels.begin(), wheels.end(), [](const auto& w) { return w && w->IsGrounded(); });
}

// ------------------------------------------------------------------ entry and exit

void CarController::Init(Vehicle::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // Emptied first so that a repeated Init does not add the same wheels twice.
    wheels.clear();
    steerWheels.clear();
    engine::SceneObject& body = MainRigidbody ? MainRigidbody->Owner() : vehicle.Owner();
    for (auto* wheel : body.GetAllInChildren<engine::WheelCollider>(true)) {
        wheel->SetBrakeTorque(0);
        wheels.emplace_back(wheel);
    }
    if (auto* steering = body.GetInChildren<SteeringWheels>(true)) steerWheels = steering->Wheels;
    carSpecific = VehicleSpecific ? dynamic_cast<CarSpecific*>(VehicleSpecific.TryGet()) : nullptr;
    vehicleStatus = vehicle.GetVehicleStatus();
    if (carSpecific) {
        vehicleSound = vehicle.SoundsPrefab;
        if (vehicleSound) {
            // The car's own clips replace those of the sounds prefab only where it has them.
            if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
            if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
        }
        if (carSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->SetClip(carSpecific->BrakeSound);
            BrakeAudioSource->Loop = true;
        }
        if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
    }
    const float top = CalcMaxSpeed(false);
    // The speed band of one gear in km/h: a top of 200 with a last-gear share of 0.25 gives 150 /
    // 5 = 30. A top of 0 gives a band of 0, and the check below then keeps the division out.
    speedToNextGear = (top - top * lastGearOverallPercentage) / 5;
    if (speedToNextGear > 0) shiftGearTimeOut = top / (speedToNextGear * GearsCount);
    if (auto* manager = PlayerInteractionsManager::Instance.TryGet()) player = manager->Player;
    inited = true;
}

void CarController::Animate(Vehicle::DrivableVehicle& vehicle) {
    if (!carSpecific || !carSpecific->CarAnimator || !vehicle.AnimateGetInOut) return;
    carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
    carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
}

void CarController::DeInit(std::function<void()> callback) {
    // Has to come before the wheel lists are cleared, because it brakes through them.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    // Ends steering and driving at once, even when the base's DeInit waits for the animation.
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    // The next ride starts with a working engine, whatever state this one ended in.
    engineEnabled = true;
    const bool animated =
        carSpecific && carSpecific->CarAnimator && DrivableVehicle && DrivableVehicle->AnimateGetInOut;
    if (animated) {
        carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, false);
        carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
        // The callback is kept until the getting-out animation has had its time, and
        // DeferredDeInit then hands it to the base. There is room for one only.
        deInitAction = std::move(callback);
        Invoke([this] { DeferredDeInit(); }, carSpecific->GetOutAnimationTime);
    } else {
        VehicleController::DeInit(std::move(callback));
    }
    inited = false;
}

void CarController::DeferredDeInit() {
    // The member is emptied before the base can run the callback, so nothing is left over to run a
    // second time.
    auto action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(action));
}

// With inMoment the body stops dead; otherwise the brakes alone slow it down.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment && MainRigidbody) MainRigidbody->SetVelocity(engine::Vec3{0});
    for (auto& wheel : wheels)
        if (wheel) wheel->SetBrakeTorque(BrakeTorque);
    if (vehicleStatus && vehicleStatus->MainCollider)
        vehicleStatus->MainCollider->SetMaterial(standartFrictionMaterial);
}

void CarController::Drowning() {
    // After DeInit this does nothing, as inited is false by then.
    if (!inited) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    for (auto& wheel : wheels)
        if (wheel) wheel->SetBrakeTorque(BrakeTorque);
}

// ------------------------------------------------------------------ driving

void CarController::FrameStep() {
    if (!IsInitialized) return;
    const float steer = Controls::GetAxis(SteerAxeName) * SteerMaxAngle;
    for (auto& wheel : steerWheels)
        if (wheel) wheel->SetSteerAngle(steer);
}

void CarController::PhysicsStep() {
    VehicleController::PhysicsStep();
    if (!IsInitialized) return;
    const float dt = engine::Time::FixedDeltaTime();
    speed = CalcSpeedKmh();
    const float v = Controls::GetAxis(ThrottleAxeName);
    const float h = Controls::GetAxis(SteerAxeName);
    // Input against the direction of travel is braking. Truncation ignores anything under 1 km/h:
    // at 12.6 a pull back brakes, at 0.8 it already drives backwards. The raw axis is used, so a
    // dead engine does not hide the braking.
    isBraking = v * std::trunc(speed) < 0;
    BrakeEffect();
    const float input = engineEnabled ? v : 0;
    ShiftGears(input);
    ProceedEnginePitchSound(input);
    if (!MainRigidbody) return;

    // Past the limit only input against the motion is let through, so the car can be slowed but
    // not pushed further.
    const bool belowTop = std::abs(speed) < CalcMaxSpeed(speed < 0);
    if (belowTop || (input < 0 && speed > 0) || (input > 0 && speed < 0)) {
        if (OnGround()) {
            // The push needs the ground under all wheels; gearEffect weakens it just after an
            // upshift.
            const float pull = input * PullForce * dt * gearEffect * DrivableVehicle->Acceleration *
                               StatMultiplier(StatsList::CarAcceleration);
            MainRigidbody->AddRelativeForce(engine::Axis::Forward * pull);
        }
        // The torque is shared out evenly, so each of four wheels gets a quarter.
        const float motor = wheels.empty() ? 0 : input * EngineTorque * dt / static_cast<float>(wheels.size());
        for (auto& wheel : wheels) {
            if (!wheel) continue;
            wheel->SetMotorTorque(isBraking ? 0 : motor);
            // Writing 0 also releases the brakes that StopVehicle or an earlier step left on.
            wheel->SetBrakeTorque(isBraking ? PullForce : 0);
        }
    }
    // The turning torque changes sign in reverse, so the car swings the way a reversing car does.
    const float sense = speed >= 0 ? 1.0f : -1.0f;
    MainRigidbody->AddRelativeTorque(engine::Axis::Up * (sense * h * RotateForce * dt));
    DrivableVehicle->ApplyStabilization(StabilizationForce * dt);
}

// Picks the gear from the speed and lets the pull recover after a shift. While the timer runs or
// the throttle is light it returns early, so gearEffect stays reduced for that time too.
void CarController::ShiftGears(float throttle) {
    const float dt = engine::Time::FixedDeltaTime();
    shiftGearTimer -= dt;
    if (shiftGearTimer > 0) return;
    if (std::abs(throttle) < kShiftThrottle || std::abs(speed) < kShiftSpeed) return;
    const float step = speedToNextGear;
    const int g = currGear;
    float rate = 1;
    // Gear 0 serves for reverse and is entered as soon as the car rolls backwards.
    if (speed <= 0 && g != 0) {
        currGear = 0;
        shiftGearTimer = shiftGearTimeOut;
    } else {
        // The higher the gear and the further the speed is into its band, the smaller this usually
        // gets, and the slower the pull recovers.
        rate = 1 - 0.5f * (static_cast<float>(g) / GearsCount + (speed - step * (g - 1)) / step);
        // Up and down shifts lie half a band apart so that the gears do not flutter. With a band
        // of 30, gear 2 goes up above 60 km/h, and gear 3 comes back down only below 45.
        if (speed > step && g <= 5 && speed > step * g) {
            currGear = g + 1;
            gearEffect = 0.5f;
            shiftGearTimer = shiftGearTimeOut;
        } else if (g >= 2 && speed + step / 2 < step * (g - 1)) {
            currGear = g - 1;
            shiftGearTimer = shiftGearTimeOut;
        }
    }
    gearEffect = std::clamp(engine::Lerp(gearEffect, 1.0f, std::abs(rate) * dt), 0.0f, 1.0f);
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody || !EngineAudioSource) return;
    const float dt = engine::Time::FixedDeltaTime();
    // The pitch follows a smoothed speed, so sudden jolts are not heard.
    averageSpeed = MoveTowards01(averageSpeed, speed, dt);
    const float o = carSpecific ? carSpecific->PitchOffset : 0;
    float low, target, high;
    if (currGear > 1) {
        low = o + 0.45f;
        // In gear 3 with a band of 30, an average of 81 km/h and no offset this gives 81 / 90 =
        // 0.9, and the value drops with each upshift.
        target = o + averageSpeed / (speedToNextGear * currGear);
        high = o + 2;
    } else {
        low = o + 0.4f;
        // The absolute value makes reverse sound like first gear. Half a band with no offset gives
        // 0.4 + 0.5 * 0.4 = 0.6.
        target = low + (std::abs(averageSpeed) / speedToNextGear + o) * low;
        high = o + 1.5f;
    }
    float& pitch = EngineAudioSource->Pitch;
    auto fallBack = [&] {
        reducePitch = true;
        pitch = MoveTowards01(pitch, low, kPitchRate * dt);
    };
    // Off the throttle the pitch sinks and the clip stays as it is, since ProceedEngineSound is
    // not reached.
    if (std::abs(throttle) < kQuietThrottle) {
        fallBack();
        return;
    }
    const bool wasReducing = reducePitch;
    ProceedEngineSound(currGear);
    if (isBraking) {
        fallBack();
    } else if (wasReducing) {
        // After a fall the pitch glides back until it is within 0.01 of the target and follows it
        // directly from then on; jumping there at once would be audible.
        pitch = std::clamp(MoveTowards01(pitch, target, kPitchRate * dt), low, high);
        if (std::abs(pitch - target) < kPitchSettled) reducePitch = false;
    } else if (OnGround()) {
        pitch = std::clamp(target, low, high);
    } else {
        // With a wheel off the ground the pitch no longer follows the speed and drifts towards
        // half the upper limit.
        pitch = MoveTowards01(pitch, high / 2, high * dt);
    }
}

void CarController::ProceedEngineSound(int gear) {
    if (!vehicleSound || vehicleSound->EngineSounds.empty() || !EngineAudioSource) return;
    const auto& sounds = vehicleSound->EngineSounds;
    // Gears beyond the last clip share it: with three clips, gear 5 plays index 2. No clip changes
    // between such gears, so no shift sound is heard either.
    const auto& clip = sounds[std::clamp(gear, 0, static_cast<int>(sounds.size()) - 1)];
    if (EngineAudioSource->Clip() != clip) {
        if (auto* points = PointSoundManager::Instance(); points && vehicleSound->GearShiftSound)
            points->PlaySoundAtPoint(Owner().Position(), vehicleSound->GearShiftSound, 1);
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    // Acts only when braking and playback differ. The sound starts above one gear's band of speed,
    // but once playing it goes on while the car slows below that.
    if (BrakeAudioSource && isBraking != BrakeAudioSource->IsPlaying()) {
        if (std::abs(speed) > speedToNextGear && isBraking)
            BrakeAudioSource->Play();
        else
            BrakeAudioSource->Stop();
    }
    if (!OnGround() && BrakeAudioSource) BrakeAudioSource->Stop();
    const auto& first = carSpecific->Taillights.front();
    // The first light stands for the whole row, so the lights are switched only when the state
    // changes.
    if (first && isBraking != first->ActiveSelf())
        for (auto& light : carSpecific->Taillights)
            if (light) light->SetActive(isBraking);
}

// ------------------------------------------------------------------ sparks

void CarController::Particles(const engine::Contact& collision) {
    if (collision.points.empty() || !ScratchParticles) return;
    const engine::Vec3 n = collision.points.front().normal;
    const engine::Vec3 r = collision.relativeVelocity;
    // The part of the relative velocity that runs along the surface. With normal (0, 1, 0) and
    // velocity (6, -8, 0) it points along x, the sliding speed is 6 and its share of the whole is
    // 0.6.
    engine::Vec3 t = glm::cross(glm::cross(n, r), n);
    const float length = glm::length(t);
    // A head-on hit has no sliding part; zero here fails the speed test below instead of dividing
    // by zero.
    t = length > 1e-5f ? t / length : engine::Vec3{0};
    const float rLength = glm::length(r);
    if (rLength <= 1e-5f) return;
    // Both the sliding speed and its share must exceed their limits, so steep hits give no sparks
    // however hard they are.
    if (std::abs(glm::dot(t, r)) <= minScratchVelocity || glm::dot(t, r / rLength) <= normalizedImpactAngle) return;
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool) return;
    engine::SceneObject& sparks =
        pool->GetFromPool(ScratchParticles, collision.points.front().point, engine::LookRotation(t + r));
    // The sparks are borrowed from the pool and have to go back once they have burnt out.
    pool->ReturnToPoolWithDelay(&sparks, ScratchLifetime);
}

}  // namespace Game::Vehicle
