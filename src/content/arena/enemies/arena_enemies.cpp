/*
 * Gives the hero a hit entity tied to his player when he has none, then sets a Walker spawner in
 * the forecourt; a second call would skip the first step but add another spawner.
 */
#include "content/arena/enemies/arena_enemies.h"

#include "content/arena/enemies/zombies.h"
#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/attackable_hit_entity.h"
#include "game/player/player.h"

namespace Content::Arena::Enemies {

namespace {
constexpr float kForecourtYaw = 200;  ///< degrees: facing the way in from the street
}

void PlaceArenaEnemies(engine::Scene& scene, engine::SceneObject& hero) {
    if (!hero.Get<Game::AttackableHitEntity>())
        hero.Add<Game::AttackableHitEntity>().m_HitEntity = hero.Get<Game::Player>();
    PlaceZombieSpawner(scene, City::Place("ArenaForecourt").Point, kForecourtYaw, ZombieKind::Walker);
}

}  // namespace Content::Arena::Enemies
