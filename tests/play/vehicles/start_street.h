#pragma once
// The stretch of the start street the vehicle plays drive on: no parked vehicle in reach, road ahead to the east.
#include <string>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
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

/// The hero, set at the vehicle's side, gets on by the button; the vehicle once he sits and may drive off. A press
/// that started nothing (the button came up a frame late) is made again.
inline Game::Vehicle::DrivableVehicle* SeatTheHero(Play& p, Game::Vehicle::DrivableVehicle& vehicle) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    auto seated = [&] {
        return interactions->inVehicle && vehicle.Controller() && !interactions->MovePlayerToVehicle &&
               interactions->IsPossibleGetOut();
    };
    for (int attempt = 0; attempt < 2 && !interactions->inVehicle; ++attempt) {
        Hero(p).Teleport(vehicle.GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, Hero(p).Owner().Rotation());
        if (!p.Until(4, [&] {
                return interactions->GetInVehicleButton->ActiveInHierarchy() &&
                       interactions->LastDrivableVehicle == &vehicle;
            }))
            continue;
        p.Press(engine::Key::E);
        p.Until(15, seated);
    }
    if (!seated()) return nullptr;
    p.Seconds(1.5);
    return &vehicle;
}

/// A picture of the vehicle from its left, `out` metres aside, `ahead` forward and `up` high, the view camera held
/// there for the picture alone.
inline void PictureFromTheLeft(Play& p, const engine::SceneObject& body, const std::string& name, float out,
                               float ahead, float up) {
    constexpr float kAim = 0.8f;  ///< m over the body's origin
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!cameras || !cameras->ViewCamera) return;
    engine::SceneObject& view = cameras->ViewCamera->Owner();
    const engine::Vec3 eye = body.Position() - body.Right() * out + body.Forward() * ahead + engine::Vec3{0, up, 0};
    cameras->SetEnabled(false);
    view.SetPosition(eye);
    view.SetRotation(engine::LookRotation(body.Position() + engine::Vec3{0, kAim, 0} - eye));
    p.Frames(1);
    p.Picture(name);
    cameras->SetEnabled(true);
    p.Frames(1);
}

/// A picture of the vehicle from beside its driver's door.
inline void PictureFromTheDriversSide(Play& p, const engine::SceneObject& body, const std::string& name) {
    PictureFromTheLeft(p, body, name, 4.5f, 3, 1.8f);
}

}  // namespace play
