#pragma once
// How one side regards another. The shots and blows ask it before they hurt anyone.
#include <array>
#include <cstdint>

#include "game/player/damage_types.h"

namespace Game {

enum class Relations : int32_t { Hostile = -1, Neutral = 0, Friendly = 1 };

class FactionsManager {
public:
    /// How `from` regards `to`. A side is always friendly to itself; the player's side has no friends but his own.
    static Relations GetRelations(Faction from, Faction to);
};

}  // namespace Game
