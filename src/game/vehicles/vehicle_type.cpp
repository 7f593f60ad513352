/*
 * Maps a vehicle model's number to its display name through a fixed table indexed by the enum
 * value.
 */
#include "game/vehicles/vehicle_type.h"

#include <array>

namespace Game::Vehicle {

std::string_view VehicleListName(VehicleList model) {
    static constexpr std::array<std::string_view, 32> kNames{
        "None",         "F80Guard",    "Pregunta",   "Alpine",      "SteelSnake",    "ZBird",      "Arancione",
        "SkyRay",       "Cervo",       "Bike",       "MamasCar",    "Jeep",          "Van",        "Universal",
        "Ambulance",    "Police",      "Helicopter", "MotoCrosser", "ShadowFighter", "RateSpacer", "Avalanche",
        "Longcarr",     "Hammster",    "Taxi",       "Bigfoot",     "Dazavo",        "Steam",      "Skull",
        "NimbusOver9K", "HoneyBadger", "Ombrix",     "MisterSmall"};
    // The table must follow the enum's order without gaps. A negative value becomes a huge index,
    // so it fails the bound just as 32 does and yields None.
    const auto i = static_cast<size_t>(model);
    return i < kNames.size() ? kNames[i] : std::string_view{"None"};
}

}  // namespace Game::Vehicle
