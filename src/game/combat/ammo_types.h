#pragma once
// The ammunition kinds; the names are also the names of the reserves' objects.
#include <cstdint>

namespace Game {

enum class AmmoTypes : int32_t {
    None = -1,
    mm9 = 0,
    Magnum357 = 1,
    NATO556mm = 2,
    mm762 = 3,
    cal12 = 4,
    Rocket = 5,
    HomingRocket = 6,
    Grenade = 7,
    Battery = 8,
    HVBattery = 9,
};

const char* AmmoTypeName(AmmoTypes type);

}  // namespace Game
