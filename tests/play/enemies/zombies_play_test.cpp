// Zombies in the real game: they find the hero on the navigation mesh, close in, strike and hurt him.
#include <gtest/gtest.h>

#include "content/arena/enemies/zombies.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/core/pool_manager.h"
#include "game/npc/arena/npc_behaviour.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using Content::Arena::Enemies::ZombieKind;
using play::InGame;
using play::Play;

namespace {

/// Puts a zombie of the kind on the navigation mesh, `ahead` metres in front of the hero, facing away from him.
engine::SceneObject& SpawnZombie(Play& p, ZombieKind kind, engine::Vec3 offset) {
    auto& hero = play::Hero(p).Owner();
    engine::NavHit hit;
    const engine::Vec3 wanted = hero.Position() + offset;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(wanted, hit, 4, engine::NavMesh::AllAreas));
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    return pool.GetFromPool(Content::Arena::Enemies::ZombieTemplate(kind), hit.position,
                            engine::LookRotation(glm::normalize(engine::Flat(offset))));
}

float Distance(const engine::SceneObject& a, const engine::SceneObject& b) {
    return glm::length(engine::Flat(a.Position() - b.Position()));
}

}  // namespace

TEST(ZombiesPlay, AWalkerFindsTheHeroAndClawsHim) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto& hero = play::Hero(p);
    auto& zombie = SpawnZombie(p, ZombieKind::Walker, {7, 0, 3});
    const float startHealth = hero.Health.Current;

    ASSERT_TRUE(p.Until(20, [&] { return Distance(zombie, hero.Owner()) < 2.2f; }))
        << "the zombie stayed " << Distance(zombie, hero.Owner()) << " m away\n"
        << p.Describe();
    ASSERT_TRUE(p.Until(8, [&] { return hero.Health.Current < startHealth; })) << p.Describe();
    p.Picture("enemies_walker_claws");
    EXPECT_LT(hero.Health.Current, startHealth);
}
