#pragma once
// Every vehicle model of the city by its name, whatever its kind.
#include <span>

#include "engine/scene/template.h"
#include "game/vehicles/vehicle_type.h"

namespace Content::Vehicles {

/// The pooled template of a parked vehicle of that model; throws std::out_of_range for one not built.
const engine::Template& VehicleTemplate(Game::Vehicle::VehicleList name);
/// Every model that has a template, cars first.
std::span<const Game::Vehicle::VehicleList> VehicleModels();

bool IsCar(Game::Vehicle::VehicleList name);

/// The motorcycles: a dirt bike and a sports bike.
const engine::Template& MotorcycleTemplate(Game::Vehicle::VehicleList name);
const engine::Template& BicycleTemplate();
const engine::Template& HelicopterTemplate();
/// The tank, on the model name HoneyBadger.
const engine::Template& TankTemplate();

}  // namespace Content::Vehicles
