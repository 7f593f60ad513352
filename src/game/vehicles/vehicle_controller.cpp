/*
 * Ties a controller to the vehicle being driven and lets go of it again, and keeps wheel models
 * and wheel radii in step with the physics. Init borrows a model data object from the pool, takes
 * the body, camera, controls and engine sound, and raises IsInitialized last; DeInit undoes the
 * pool loan and drops the references. In between, each physics step chooses between drowning and a
 * running engine. The wheel code works on its own, moving the model every frame and adjusting the
 * radius at a slower beat.
 */
#include "game/vehicles/vehicle_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/radio_and_water.h"
#include "game/hud/player_info_displays.h"
#include "game/input/controls.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Vehicle {

void VehicleController::Init(Vehicle::DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab) {
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) {
            engine::SceneObject& copy = pool->GetFromPool(vehicle.VehicleSpecificPrefab);
            // The copy is parented first and then given a zero local pose, so it sits exactly at
            // the controller's origin whatever pose it had in the pool.
            copy.SetParent(&Owner(), false);
            copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
            VehicleSpecific = copy.Get<Vehicle::VehicleSpecific>();
        }
    }
    MainRigidbody = vehicle.MainRigidbody();
    // Must be read before ApplyCenterOfMass below, which would otherwise replace the value to be
    // remembered.
    if (MainRigidbody) primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = vehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    if (auto* manager = PlayerInteractionsManager::Instance.TryGet()) player = manager->Player;
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass.TryGet());
    // Null when the prefab's data isn't a CarSpecific; the engine sound is then left alone.
    const auto* car = vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab.Proto<CarSpecific>() : nullptr;
    if (EngineAudioSource && vehicle.SoundsPrefab && !vehicle.SoundsPrefab->EngineSounds.empty() &&
        vehicle.SoundsPrefab->EngineSounds.front() && car && !car->EngineSounds.empty()) {
        EngineAudioSource->SetClip(car->EngineSounds.front());
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

// A stat of 0 or less counts as 1, so it can't wipe out what it multiplies: 1.2 gives 1.2, 0 gives
// 1.
float VehicleController::StatMultiplier(StatsList stat) const {
    if (!player) return 1;
    const float value = player->stats.GetPlayerStat(stat);
    return value > 0 ? value : 1;
}

// The flag falls first and the callback runs last, when the body, vehicle and model data have
// already been let go. An empty callback is allowed.
void VehicleController::DeInit(std::function<void()> callback) {
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip(nullptr);
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    if (VehicleSpecific) {
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*VehicleSpecific);
        VehicleSpecific = nullptr;
    }
    if (callback) callback();
}

void VehicleController::PhysicsStep() {
    // The comma puts both updates under the one test for a player.
    if (player) player->stats.stamina.DoFixedUpdate(), player->Health.DoFixedUpdate();
    auto* vehicle = DrivableVehicle.TryGet();
    // Drowning needs both the sensor in water and the DeepInWater flag. The early return keeps
    // EnableEngine from undoing Drowning in the same step.
    if (vehicle && vehicle->WaterSensor && vehicle->WaterSensor->InWater() && vehicle->DeepInWater) {
        Drowning();
        WarnOfDrowning(true);
        return;
    }
    // Runs on every step out of deep water, so an override must bear repeated calls.
    EnableEngine();
    WarnOfDrowning(false);
}

// Called every physics step, so the indicator is taken down only if it is active. The radio is
// switched off again on each drowning step.
void VehicleController::WarnOfDrowning(bool drowning) {
    if (!player) return;
    auto* danger = UI::DangerIndicator::Instance();
    if (drowning) {
        if (danger) danger->Activate(DrowningMessage);
        if (auto* radio = RadioManager::Instance()) radio->DisableRadio();
    } else if (danger && danger->IsActive) {
        danger->Deactivate();
    }
}

void VehicleController::SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle) {
    auto* camera = Character::CameraManager::Instance();
    if (!camera) return;
    camera->SetCameraTarget(&vehicle.Owner());
    // The config name is applied only if the camera hands back a mode.
    if (auto* mode = camera->SetMode(CameraModeType, false)) mode->SetCameraConfigMode(ConfigName);
}

// ------------------------------------------------------------------ wheels

void SimpleWheelController::OnCreate() {
    if (!WheelModel && !Owner().Children().empty()) WheelModel = Owner().Children().front();
    TakeStartRadius();
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, GrowPeriod);
}

// The start radius is taken once. Taking it again while the wheel is grown in the air would make
// the grown size the new base, and the limit would climb with it.
void SimpleWheelController::TakeStartRadius() {
    if (!Wheel) Wheel = Owner().Get<engine::WheelCollider>();
    if (!Wheel || startWheelRadius > 0) return;
    startWheelRadius = Wheel->Radius;
    maxWheelRadius = startWheelRadius * MaxRadiusShare;
}

void SimpleWheelController::FrameStep() {
    if (!Wheel || !WheelModel) return;
    engine::Vec3 position;
    engine::Quat rotation;
    Wheel->GetWorldPose(position, rotation);
    // A bike wheel takes only its height from the collider; x and z come from the wheel point, so
    // the model stays in line with it.
    if (IsBikeWheel && WheelPoint) {
        const engine::Vec3 point = WheelPoint->Position();
        position = engine::Vec3{point.x, position.y, point.z};
    }
    WheelModel->SetPose(position, rotation);
}

void SimpleWheelController::PhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

// In the air the radius grows towards the maximum; on the ground it shrinks twice as fast. With a
// fixed step of 0.02 s, each call adds 0.02 or takes off 0.04, and the clamp stops a 0.51 wheel at
// its start radius of 0.5.
void SimpleWheelController::SlowUpdate() {
    if (!Wheel) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (Wheel->IsGrounded()) {
        if (Wheel->Radius > startWheelRadius) Wheel->Radius = std::max(startWheelRadius, Wheel->Radius - 2 * dt);
    } else if (Wheel->Radius < maxWheelRadius) {
        Wheel->Radius += dt;
    }
}

// A wheel under a sleeping holder is created only when the holder wakes; a reset before that must not shrink it
// to nothing.
void SimpleWheelController::ResetWheelCollider() {
    TakeStartRadius();
    if (Wheel) Wheel->Radius = startWheelRadius;
}

// Passes contacts felt by this object to the receiver's own handler; with no receiver set they are
// dropped.
void ContactRerouting::OnContactBegin(const engine::Contact& collision) {
    if (Reciever) Reciever->HandleContact(collision);
}

}  // namespace Game::Vehicle
