#pragma once
// Where the arena is: the door on the sunken forecourt, the way out in front of it, and the fighting pit deep
// under the hall, out of sight of the streets.
#include <array>

#include "engine/math/math.h"

namespace Content::Arena {

inline constexpr const char* kArenaScene = "Arena";
inline constexpr engine::Vec3 kDoor{239.81f, -2.86f, -295.57f};
inline constexpr engine::Vec3 kDoorway = kDoor + engine::Vec3{0, 0, 0.9f};  ///< in the opening, between the leaves
inline constexpr float kDoorwayYaw = 180;                                   ///< facing into the hall
inline constexpr engine::Vec3 kOutside{236.5f, -2.86f, -290.5f};            ///< a few steps out from the door
inline constexpr float kOutsideYaw = 0;                                     ///< facing away from the door, north

inline constexpr engine::Vec3 kPit{240, -80, -345};  ///< the centre of the pit's floor
inline constexpr float kPitRadius = 24;              ///< m to the inner face of the wall
inline constexpr float kWallHeight = 11;             ///< m
inline constexpr float kLidHeight = 16;              ///< m: an unseen lid under the roof keeps flyers in

/// Where the hero comes in: at the south gate, facing the centre.
inline constexpr engine::Vec3 kPlayerPoint{kPit.x, kPit.y + 0.1f, kPit.z - 17};
/// Spawn points round the wall, a little above the floor.
inline constexpr int kSpawnPointCount = 8;
inline constexpr float kSpawnRing = 19;    ///< m from the centre
inline constexpr float kSpawnLift = 0.6f;  ///< m above the floor: the ground test reaches down to it

}  // namespace Content::Arena
