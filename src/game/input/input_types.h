/*
 * Defines the enums that key the input records and the on-screen control sets.
 */
#pragma once
// The kinds of abstract input, their groups, the input presets and the control sets.
#include <cstdint>

namespace Game::Character::Input {

// The values index the record array and must stay contiguous from 0; EnableInputGroup also relies
// on their order.
enum class InputType : int32_t {
    Pan = 0,
    Zoom = 1,
    Rotate = 2,
    Move = 3,
    Reset = 4,
    Aim = 5,
    Fire = 6,
    Crouch = 7,
    Walk = 8,
    Sprint = 9,
    Jump = 10,
    Die = 11,
    WaypointPos = 12,
    ShootRope = 13,
    MeleeArm = 14,
    MeleeFoot = 15,
    Fly = 16,
    Action = 17,
    InputLast = 18,
};
// InputLast gets a slot of its own, so the count is 19 and the last index 18.
inline constexpr int kInputCount = static_cast<int>(InputType::InputLast) + 1;

enum class InputGroup : int32_t { CameraMove = 0, Character = 1, All = 2, None = 3 };

enum class InputPreset : int32_t { ThirdPerson = 0, RTS = 1, RPG = 2, Orbit = 3, FPS = 4, Custom = 5 };

}  // namespace Game::Character::Input

namespace Game {

enum class ControlsType : int32_t {
    None = 0,
    Any = 1,
    Character = 2,
    OnFoot = 3,
    OnFly = 4,
    Car = 5,
    Tank = 6,
    Moto = 7,
    Bike = 8,
    Boat = 9,
    Copter = 10,
    Plane = 11,
    Mech = 12,
};

}  // namespace Game
