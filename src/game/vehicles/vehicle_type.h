#pragma once
// The kinds of vehicle; the numbers reach the hero's animator and the control sets.
#include <cstdint>

namespace Game::Vehicle {

enum class VehicleType : int32_t {
    None = -1,
    Car = 0,
    Any = 1,
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Plane = 7,
    Mech = 8,
};

}  // namespace Game::Vehicle
