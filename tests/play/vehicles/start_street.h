#pragma once
// The stretch of the start street the vehicle plays drive on: no parked vehicle in reach, road ahead to the east.
#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace play {

/// The stretch's centre on the road's surface.
inline engine::Vec3 StartStreetCentre() { return {-150, Content::City::StreetY + 0.05f, -70}; }

/// Puts the hero 8 m north of the centre (a vehicle set down outside the streets around him goes back to its pool),
/// waits a second, and sets a vehicle of that kind from its pool down on the centre, facing east.
inline engine::SceneObject& SetDownOnTheStartStreet(Play& p, Game::Vehicle::VehicleList kind) {
    Game::Player& hero = Hero(p);
    hero.Teleport(StartStreetCentre() + engine::Vec3{0, 0.1f, 8}, hero.Owner().Rotation());
    p.Seconds(1);
    return Game::GlobalComponent::PoolManager::Instance().GetFromPool(Content::Vehicles::VehicleTemplate(kind),
                                                                      StartStreetCentre(), engine::Euler({0, 90, 0}));
}

}  // namespace play
