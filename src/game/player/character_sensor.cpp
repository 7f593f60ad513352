#include "game/player/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

void CharacterSensor::PhysicsStep() {
    engine::Physics::OverlapBox(Owner().Position(), HalfExtents, m_touching, Owner().Rotation());
    for (auto* collider : m_touching)
        if (collider->Owner().Get<Vehicle::VehicleSource>()) Sense(*collider);
}

void CharacterSensor::Sense(engine::Collider& other) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    auto* vehicle = interactions ? other.Owner().GetInParent<Vehicle::DrivableVehicle>() : nullptr;
    if (!vehicle) return;
    const auto* walker = player ? player.TryGet() : Owner().GetInParent<Player>();
    if (walker && walker->MoveToCar)
        interactions->AddObstacle(*vehicle);
    else
        interactions->NewNearestVehicle(*vehicle);
}

}  // namespace Game
