#pragma once
// What the combat plays share: a standing opponent to hit and the open square to fight on.
#include "engine/math/math.h"

namespace Game {
class HitEntity;
class Player;
class WeaponController;
}  // namespace Game

namespace play {
class Play;
}

namespace combat_play {

inline constexpr float kTargetHealth = 1000;

/// A standing dummy of a hostile side, a body's size, on the characters' layer, ahead along the given way.
Game::HitEntity& PlaceTarget(Game::Player& hero, const engine::Vec3& ahead, float distance);
/// The fights take place on the open square, clear of walls, with the camera settled behind the hero.
void OutInTheOpen(play::Play& p, Game::Player& hero);
Game::WeaponController& Weapons(Game::Player& hero);

}  // namespace combat_play
