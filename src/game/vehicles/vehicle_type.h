#pragma once
// The kinds of vehicle, the doors and the models; the numbers reach the hero's animator, the control sets, quests
// and stored data.
#include <cstdint>
#include <string_view>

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

enum class VehicleDoor : int32_t { LeftDoor = 0, RightDoor = 1 };

enum class VehicleList : int32_t {
    None = 0,
    F80Guard = 1,
    Pregunta = 2,
    Alpine = 3,
    SteelSnake = 4,
    ZBird = 5,
    Arancione = 6,
    SkyRay = 7,
    Cervo = 8,
    Bike = 9,
    MamasCar = 10,
    Jeep = 11,
    Van = 12,
    Universal = 13,
    Ambulance = 14,
    Police = 15,
    Helicopter = 16,
    MotoCrosser = 17,
    ShadowFighter = 18,
    RateSpacer = 19,
    Avalanche = 20,
    Longcarr = 21,
    Hammster = 22,
    Taxi = 23,
    Bigfoot = 24,
    Dazavo = 25,
    Steam = 26,
    Skull = 27,
    NimbusOver9K = 28,
    HoneyBadger = 29,
    Ombrix = 30,
    MisterSmall = 31,
};

/// The member's name, as the HUD shows it on entering a car.
std::string_view VehicleListName(VehicleList model);

}  // namespace Game::Vehicle
