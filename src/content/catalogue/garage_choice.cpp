#include "content/catalogue/garage_choice.h"

#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/shop/garage_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace Content::Catalogue {

void AddGarageManager(engine::SceneObject& garage) {
    auto& manager = garage.Add<Game::GarageManager>();
    // One respawner for both: the chosen vehicle counts as equipped as soon as the sensor takes it.
    if (auto* spot = garage.Find("GarageSpot"))
        manager.MainRespawner = spot->Get<Game::GlobalComponent::ControlableObjectRespawner>();
    if (auto* floor = garage.Find("GarageSensor")) manager.GarageSensor = floor->Get<Game::Vehicle::GarageSensor>();
}

}  // namespace Content::Catalogue
