/*
 * Plain 32-bit enums with explicit values and no logic; because the numbers are authored data, add
 * new entries with unused numbers and don't renumber existing ones.
 */
#pragma once
// The kinds of weapon and attack the body's animation and the weapons agree on. The numbers are authored data.
#include <cstdint>

namespace Game {

enum class WeaponArchetype : int32_t { Ranged = 0, Grenade = 1, Melee = 2 };

enum class RangedWeaponType : int32_t {
    // None sits at -1 because 0 is a real weapon: a zero-initialized value means Pistol, not "no
    // weapon".
    None = -1,
    Pistol = 0,
    Revolver = 1,
    Shotgun = 2,
    SemiRiffle = 3,
    AssaultRifle = 4,
    Launcher = 5,
    Lasergun = 6,
    RocketLauncher = 7,
    Minigun = 8,
    FireEyes = 9,
};

enum class RangedAttackState : int32_t { None = -1, Idle = 0, Shoot = 1, Recharge = 2, ShootInFriendly = 3 };

enum class MeleeWeaponType : int32_t { Hand = 0, Knife = 1, DoubleHand = 2, BattleAxe = 3 };

enum class MeleeAttackState : int32_t {
    // Idle is -1 here, so a below-zero test matches both None and Idle, while in RangedAttackState
    // it matches None alone.
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2 = 1,
    PunchLeft3 = 2,
    PunchRight1 = 3,
    PunchRight2 = 4,
    PunchRight3 = 5,
    PunchRight4 = 6,
    StabRight1 = 20,
    StabRight2 = 21,
    StabRight3 = 22,
    DoubleArmHit1 = 30,
    DoubleArmHit2 = 31,
    DoubleArmHit3 = 32,
    BattleAxeHit1 = 40,
    BattleAxeHit2 = 41,
    LowKickLeft1 = 100,
    LowKickRight1 = 101,
    HighKickLeft1 = 102,
    HighKickRight1 = 103,
    HighKickRight2 = 104,
    HighKick360Right1 = 105,
    GroundSmash = 125,
};

}  // namespace Game
