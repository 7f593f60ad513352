#include <array>
#include <string>

#include "content/city/city_plan.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/vehicle_respawner.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;

constexpr const char* kGetInButtonPath = "Canvas/Game/Controls/Character/OnGroundControls/GetInButton";
constexpr float kKerbGap = 1.6f;  ///< m from the kerb to the car's middle

/// A car at the kerb of a street line, `along` metres down it, on the given side, facing with the traffic there.
struct ParkingSpot {
    VehicleList Model;
    bool OnXLine;  ///< true: a north-south street (x line); false: an east-west one (z line)
    int Line;
    float Along;
    float Side;  ///< -1 or +1 of the centre line
};

// Near the hero's start first, then by the places people go; every model of the table stands somewhere.
constexpr std::array kSpots{
    ParkingSpot{VehicleList::Cervo, true, 3, -60, 1},          ParkingSpot{VehicleList::Taxi, false, 4, -350, 1},
    ParkingSpot{VehicleList::SteelSnake, true, 7, 38, -1},     ParkingSpot{VehicleList::Van, false, 3, 215, -1},
    ParkingSpot{VehicleList::Police, true, 10, -48, 1},        ParkingSpot{VehicleList::Jeep, false, 3, -262, -1},
    ParkingSpot{VehicleList::Cervo, true, 9, 88, -1},          ParkingSpot{VehicleList::Taxi, true, 9, -56, -1},
    ParkingSpot{VehicleList::Arancione, false, 4, -322, -1},   ParkingSpot{VehicleList::Pregunta, false, 4, -280, 1},
    ParkingSpot{VehicleList::ZBird, false, 4, -250, -1},       ParkingSpot{VehicleList::Hammster, false, 4, -205, 1},
    ParkingSpot{VehicleList::Ambulance, true, 2, -50, 1},      ParkingSpot{VehicleList::Avalanche, true, 2, -25, -1},
    ParkingSpot{VehicleList::Longcarr, true, 2, -110, -1},     ParkingSpot{VehicleList::MisterSmall, true, 3, -35, -1},
    ParkingSpot{VehicleList::NimbusOver9K, true, 3, -112, 1},  ParkingSpot{VehicleList::Alpine, true, 4, -40, 1},
    ParkingSpot{VehicleList::Skull, true, 4, -100, -1},        ParkingSpot{VehicleList::Universal, false, 3, -340, 1},
    ParkingSpot{VehicleList::SkyRay, false, 3, -265, -1},      ParkingSpot{VehicleList::F80Guard, false, 5, -335, 1},
    ParkingSpot{VehicleList::MamasCar, false, 5, -262, -1},    ParkingSpot{VehicleList::RateSpacer, true, 5, -40, 1},
    ParkingSpot{VehicleList::Steam, true, 5, -100, -1},        ParkingSpot{VehicleList::Ombrix, false, 3, -190, 1},
    ParkingSpot{VehicleList::MotoCrosser, false, 4, -362, -1}, ParkingSpot{VehicleList::ShadowFighter, true, 2, -85, 1},
    ParkingSpot{VehicleList::Bike, true, 3, -88, -1},
};

/// Vehicles that need room of their own stand at the plan's places.
struct PlacedVehicle {
    VehicleList Model;
    const char* Place;
    float Yaw;  ///< degrees
};

constexpr std::array kPlaced{
    PlacedVehicle{VehicleList::Helicopter, "LandingSquare", 90},
    PlacedVehicle{VehicleList::Helicopter, "Helipad", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "TankPark", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "BlacktownYard", 90},
};

engine::Vec3 SpotPosition(const ParkingSpot& s, float& yawDegrees) {
    const City::Plan& plan = City::CityPlan();
    const City::StreetKind kind = s.OnXLine ? plan.KindX[s.Line] : plan.KindZ[s.Line];
    const float offset = s.Side * (City::Profile(kind).RoadHalfWidth() - kKerbGap);
    if (s.OnXLine) {
        // Right-hand traffic: east of a north-south centre line runs north (+z).
        yawDegrees = s.Side > 0 ? 0 : 180;
        return {plan.LinesX[s.Line] + offset, City::StreetY, s.Along};
    }
    // North of an east-west centre line (larger z) runs west.
    yawDegrees = s.Side > 0 ? -90 : 90;
    return {s.Along, City::StreetY, plan.LinesZ[s.Line] + offset};
}

}  // namespace

engine::SceneObject& PlaceParkedCars(engine::SceneObject& root, engine::SceneObject& hud) {
    engine::SceneObject& holder = root.AddChild("ParkedCars");
    for (const ParkingSpot& spot : kSpots) {
        float yaw = 0;
        const engine::Vec3 at = SpotPosition(spot, yaw);
        engine::SceneObject& place = holder.AddChild(std::string(Game::Vehicle::VehicleListName(spot.Model)) + "Spot");
        place.SetPose(at, engine::Euler({0, yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = VehicleTemplate(spot.Model);
    }
    for (const PlacedVehicle& placed : kPlaced) {
        engine::SceneObject& place = holder.AddChild(std::string(placed.Place) + "Vehicle");
        place.SetPose(City::Place(placed.Place).Point, engine::Euler({0, placed.Yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = VehicleTemplate(placed.Model);
    }
    engine::SceneObject* manager = root.OwnerScene().Find("PlayerInteractionsManager");
    if (auto* interactions = manager ? manager->Get<Game::PlayerInteractionsManager>() : nullptr) {
        interactions->GetInVehicleButton = hud.Find(kGetInButtonPath);
        interactions->BlockedLayerMask = engine::LayerMask::Of(Game::GameLayers::SimpleStaticObject) |
                                         engine::LayerMask::Of(Game::GameLayers::ComplexStaticObject) |
                                         engine::LayerMask::Of(Game::GameLayers::BigDynamic);
    }
    return holder;
}

}  // namespace Content::Vehicles
