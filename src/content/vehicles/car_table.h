#pragma once
// The cars of the city: each model's shape, paint and handling, and the templates made from them.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "content/vehicles/car_model.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_type.h"

namespace engine {
class SceneObject;
}
namespace Game::Vehicle {
class DrivableCar;
}

namespace Content::Vehicles {

struct CarModel {
    Game::Vehicle::VehicleList Name;
    CarShape Shape;
    Livery Paintwork;
    std::function<void(Kit::Mesh&)> Extras;  ///< roof signs, lamps, racks added to the body
    float Mass = 1500;                       ///< kg
    float MaxSpeed = 120;                    ///< km/h
    float Acceleration = 1;                  ///< share of the controller's pull
    float Grip = 1;                          ///< tyre friction stiffness
    float PitchOffset = 0;                   ///< engine note
    bool Armored = false;                    ///< bullets do not reach the driver
    std::string OwnName{};                   ///< a design outside the city's table names its parts by this
};

/// The name a model's parts and templates go by.
std::string ModelName(const CarModel& model);

std::span<const CarModel> CarModels();
const CarModel& CarModelOf(Game::Vehicle::VehicleList name);

/// The pooled template of a parked, drivable car of that model.
const engine::Template& CarTemplate(Game::Vehicle::VehicleList name);
/// Adds a car's driving body: the plain car's, or a kind of its own.
using CarBody = std::function<Game::Vehicle::DrivableCar&(engine::SceneObject&)>;
/// A drivable car template of a design kept by the caller (it must outlive the template), with that body.
engine::Template CarTemplateOf(const CarModel& model, const CarBody& addBody);
/// The one driving controller every car shares.
const engine::Template& CarControllerTemplate();

/// Parks the city's cars near their streets, clear of the lanes and the walkers, each spot keeping its car, and hands
/// the get-in button of the HUD to the player's vehicle interactions.
engine::SceneObject& PlaceParkedCars(engine::SceneObject& root, engine::SceneObject& hud);

}  // namespace Content::Vehicles
