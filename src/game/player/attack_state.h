#pragma once
// What a body's weapon hand does this step; one record per body, refilled in place.
#include "game/combat/weapon_types.h"

namespace Game {

struct AttackState {
    Game::MeleeAttackState MeleeAttackState = Game::MeleeAttackState::None;
    Game::RangedAttackState RangedAttackState = Game::RangedAttackState::None;
    Game::RangedWeaponType RangedWeaponType = Game::RangedWeaponType::None;
    Game::MeleeWeaponType MeleeWeaponType = Game::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;

    void Clear() { *this = AttackState{}; }
};

}  // namespace Game
