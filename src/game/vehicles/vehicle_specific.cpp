#include "game/vehicles/vehicle_specific.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::Vehicle {

// The interior takes the paint of the car that takes the copy, whoever opens the door.
void CarSpecific::Init() {
    if (BodyRenderers.empty()) return;
    if (auto* car = Owner().GetInParent<DrivableVehicle>(true)) car->ChangeBodyColor(BodyRenderers);
}

// Doors are closed again by the animator's own reset when the copy next plays; nothing else outlives a turn.
void CarSpecific::DeInit() {}

engine::BoxCollider* VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Owner().Get<engine::BoxCollider>();
    return sourceCollider.TryGet();
}

DrivableVehicle* VehicleSource::RootVehicle() {
    if (!owner) owner = Owner().GetInParent<DrivableVehicle>(true);
    return owner.TryGet();
}

}  // namespace Game::Vehicle
