#pragma once
// Kinds of damage, sides and impact looks shared by everything that can be hurt. The numbers are authored data.
#include <cstdint>

namespace Game {

enum class DamageType : int32_t {
    Instant = 0,
    MeleeHit = 1,
    Bullet = 2,
    Explosion = 3,
    Water = 4,
    Collision = 5,
    Energy = 6,
};

enum class Faction : int32_t {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
    Boss = 10,
    Zombie = 20,
};

/// The side's name as the quest screens and written quest sources spell it.
constexpr const char* FactionName(Faction f) {
    switch (f) {
        case Faction::NoneFaction:
            return "NoneFaction";
        case Faction::Player:
            return "Player";
        case Faction::Civilian:
            return "Civilian";
        case Faction::Gang:
            return "Gang";
        case Faction::Police:
            return "Police";
        case Faction::Military:
            return "Military";
        case Faction::Rednecks:
            return "Rednecks";
        case Faction::Mafia:
            return "Mafia";
        case Faction::Yakuza:
            return "Yakuza";
        case Faction::Transformer:
            return "Transformer";
        case Faction::Boss:
            return "Boss";
        case Faction::Zombie:
            return "Zombie";
    }
    return "NoneFaction";
}

enum class HitEffectType : int32_t {
    Blood = 0,
    Sparks = 1,
};

}  // namespace Game
