#include "game/player/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void CharacterSensor::OnTriggerStay(engine::Collider& other) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (!interactions) return;
    auto* vehicle = other.Owner().GetInParent<Vehicle::DrivableVehicle>();
    if (!vehicle) return;
    const auto* walker = player ? player.TryGet() : Owner().GetInParent<Player>();
    if (walker && walker->MoveToCar)
        interactions->AddObstacle(*vehicle);
    else
        interactions->NewNearestVehicle(*vehicle);
}

}  // namespace Game
