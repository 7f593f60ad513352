#pragma once
// What a car leaves when it dies: the smoke of each grade of damage and the burnt-out shell with loose wheels.
#include <vector>

#include "engine/scene/template.h"
#include "game/vehicles/vehicle_status.h"

namespace Content::Vehicles {

struct CarShape;

/// Smoke for each grade of damage: thin grey, thick dark, black with flames.
const std::vector<Game::Vehicle::VehicleStatus::Smoke>& CarSmokes();

/// The burnt-out shell of a car of this shape, its wheels loose; one template a shape name.
engine::Template WreckTemplate(const std::string& name, const CarShape& shape, float mass);

}  // namespace Content::Vehicles
