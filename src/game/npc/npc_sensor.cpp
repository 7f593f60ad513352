#include "game/npc/npc_sensor.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/npc/driver_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
/// The entity a collider stands for: a body part stands for its body.
HitEntity* EntityOf(engine::Collider& collider) {
    HitEntity* entity = collider.Owner().GetInParent<HitEntity>();
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity))
        if (HitEntity* body = part->RerouteEntity.TryGet()) return body;
    return entity;
}
}  // namespace

SmartHumanoidController* NPCSensor::Brain() const {
    auto* brain = SmartNpcController.TryGet();
    return brain && brain->IsInited() ? brain : nullptr;
}

void NPCSensor::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Layer() == GameLayers::AmbiantSound) return;
    auto* brain = Brain();
    if (!brain) return;
    HitEntity* entity = EntityOf(other);
    Vehicle::DrivableVehicle* vehicle = other.Owner().GetInParent<Vehicle::DrivableVehicle>();
    if (entity) brain->AddTarget(entity, false);
    if (!vehicle) return;
    if (HitEntity* driver = vehicle->CurrentDriver.TryGet()) {
        if (vehicle->DriverIsVulnerable())
            brain->AddTarget(driver, true);
        else
            brain->AddTarget(vehicle->GetVehicleStatus(), false);
    }
    if (brain->VehiclesAsTargets) {
        Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus();
        if (!status && DebugLog) engine::Log::Info("No vehicle status on {}", vehicle->Owner().Name());
        brain->AddTarget(status, true);
    }
}

void NPCSensor::OnTriggerExit(engine::Collider& other) {
    auto* brain = Brain();
    if (!brain) return;
    HitEntity* entity = EntityOf(other);
    if (DebugLog && entity) engine::Log::Info("Left the sensor: {}", entity->Owner().Name());
    brain->RemoveTarget(entity, true);
}

}  // namespace Game
