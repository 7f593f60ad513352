#pragma once
// The designs of the city's cars beyond the first six, one function a family.
#include <vector>

#include "content/vehicles/car_table.h"

namespace Content::Vehicles {

/// The glossy paint of a car's body.
inline Kit::Paint Lacquer(uint32_t hex) { return Kit::Hex(hex, 0.7f); }

/// Hatchbacks, estates, a minivan, a city car and a micro car.
std::vector<CarModel> EverydayCars();
/// Work vehicles: ambulance, pickup, armoured truck, limousine.
std::vector<CarModel> WorkCars();
/// Coupes and supercars, a hot rod, a vintage saloon and a concept car.
std::vector<CarModel> FastCars();

}  // namespace Content::Vehicles
