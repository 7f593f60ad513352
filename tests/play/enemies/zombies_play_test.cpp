// Zombies in the real game: they find the hero on the navigation mesh, go round buildings and each other, strike
// and hurt him, and fall into a body or burst when they die.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "content/arena/enemies/zombies.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/pool_manager.h"
#include "game/npc/arena/npc_behaviour.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/npc/base_npc.h"
#include "game/player/player.h"
#include "game/traffic/traffic_manager.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Content::Arena::Enemies::ZombieKind;
using Game::GlobalComponent::PoolManager;
using play::InGame;
using play::Play;

namespace {

constexpr float kClose = 2.2f;  ///< m: near enough to strike

/// Puts a zombie of the kind on the navigation mesh near `offset` from the hero, facing the way it points.
engine::SceneObject& SpawnZombie(Play& p, ZombieKind kind, engine::Vec3 offset) {
    auto& hero = play::Hero(p).Owner();
    engine::NavHit hit;
    const bool onMesh = engine::NavMesh::SamplePosition(hero.Position() + offset, hit, 4, engine::NavMesh::AllAreas);
    if (!onMesh) throw std::runtime_error("no navigation mesh near the spawn point");
    return PoolManager::Instance().GetFromPool(Content::Arena::Enemies::ZombieTemplate(kind), hit.position,
                                               engine::LookRotation(glm::normalize(engine::Flat(offset))));
}

float Distance(const engine::SceneObject& a, const engine::SceneObject& b) {
    return glm::length(engine::Flat(a.Position() - b.Position()));
}

/// The open square, clear of walls, with the camera settled behind the hero. Beside the helicopter parked in its
/// middle, not in it: a body knocked down into its skids thrashes there long after the blast.
Game::Player& OutInTheOpen(Play& p) {
    Game::Player& hero = play::Hero(p);
    const engine::Vec3 besideTheHelicopter{-9, 0.1f, 0};
    hero.Teleport(Content::City::Place("LandingSquare").Point + besideTheHelicopter, hero.Owner().Rotation());
    p.Seconds(1.5);
    return hero;
}

int InUse(const engine::Template& t) {
    const auto* config = PoolManager::Instance().Config(t.Name());
    return config ? config->ItemsInUse : 0;
}

void StartIn(Play& p) {
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    // The zombies' own fights: no passer-by on his beat or car in the street gets to them first.
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->AllowSpawnTraffic(false);
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseNPC>()) PoolManager::Instance().ReturnToPool(*npc);
}

}  // namespace

TEST(ZombiesPlay, AWalkerFindsTheHeroAndClawsHim) {
    Play p(InGame());
    StartIn(p);
    auto& hero = play::Hero(p);
    auto& zombie = SpawnZombie(p, ZombieKind::Walker, {7, 0, 3});
    const float startHealth = hero.Health.Current;

    ASSERT_TRUE(p.Until(20, [&] { return Distance(zombie, hero.Owner()) < kClose; }))
        << "the zombie stayed " << Distance(zombie, hero.Owner()) << " m away\n"
        << p.Describe();
    ASSERT_TRUE(p.Until(8, [&] { return hero.Health.Current < startHealth; })) << p.Describe();
    p.Picture("enemies_walker_claws");

    // The arena's forecourt has one of its own, standing on the mesh, waiting for the hero.
    auto spawners = p.Engine().FindObjectsOfType<Brekko::AI::NPC::NPCSpawner>();
    ASSERT_EQ(spawners.size(), 1u);
    auto* lurker = spawners[0]->Spawned.TryGet();
    ASSERT_NE(lurker, nullptr);
    engine::NavHit onMesh;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(lurker->Position(), onMesh, 0.5f, engine::NavMesh::AllAreas));
    EXPECT_GT(Distance(*lurker, hero.Owner()), 60) << "it waits at the arena, far from the start";
}

TEST(ZombiesPlay, AZombieBehindABuildingComesRoundIt) {
    Play p(InGame());
    StartIn(p);
    auto& hero = play::Hero(p);
    // A few steps down the street, where a block stands near enough to hide behind: the start faces a passage.
    hero.Teleport(Content::City::Place("HeroStart").Point + engine::Vec3{1, 0.05f, -7.7f}, hero.Owner().Rotation());
    p.Seconds(0.5);
    // A place 10 to 18 m off whose way to the hero on the mesh is 40 % longer than the straight line:
    // a building stands between them.
    engine::Vec3 offset{0};
    float pathLength = 0;
    for (int i = 0; i < 108 && pathLength == 0; ++i) {
        const float a = glm::radians(10.0f * float(i % 36));
        const float r = 10.0f + 4.0f * float(i / 36);
        const engine::Vec3 o{std::sin(a) * r, 0, std::cos(a) * r};
        engine::NavHit hit;
        if (!engine::NavMesh::SamplePosition(hero.Owner().Position() + o, hit, 1, engine::NavMesh::AllAreas)) continue;
        engine::NavPath path;
        engine::NavMesh::CalculatePath(hit.position, hero.Owner().Position(), engine::NavMesh::AllAreas, path);
        if (path.status == engine::NavPathStatus::Complete && path.Length() > 1.4f * glm::length(o) &&
            path.Length() < 50) {
            offset = o;
            pathLength = path.Length();
        }
    }
    ASSERT_GT(pathLength, 0) << "no place behind a building round the start";
    auto& zombie = SpawnZombie(p, ZombieKind::Runner, offset);
    ASSERT_TRUE(p.Until(40, [&] { return Distance(zombie, hero.Owner()) < kClose; }))
        << "the runner stayed " << Distance(zombie, hero.Owner()) << " m away on a " << pathLength << " m way\n"
        << p.Describe();
}

TEST(ZombiesPlay, AFourSurroundTheHeroWithoutStandingInEachOther) {
    Play p(InGame());
    StartIn(p);
    auto& hero = OutInTheOpen(p);
    std::vector<engine::SceneObject*> pack;
    const ZombieKind kinds[] = {ZombieKind::Walker, ZombieKind::Runner, ZombieKind::Walker, ZombieKind::Brute};
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(90.0f * float(i) + 20);
        pack.push_back(&SpawnZombie(p, kinds[i], {std::sin(a) * 7, 0, std::cos(a) * 7}));
    }
    const float startHealth = hero.Health.Current;
    p.Seconds(2.5);
    p.Picture("enemies_pack_closing_in");
    auto allClose = [&] {
        for (auto* z : pack)
            if (Distance(*z, hero.Owner()) > kClose + 0.4f) return false;
        return true;
    };
    auto where = [&] {
        std::string out;
        for (auto* z : pack) {
            auto* state = z->Get<Brekko::AI::NPC::NPCBehaviour>()->CurrentState();
            out += z->Name() + " " + std::to_string(Distance(*z, hero.Owner())) + " m, " +
                   (state ? state->Name() : std::string("none")) + "; ";
        }
        return out;
    };
    ASSERT_TRUE(p.Until(30, allClose)) << where() << "\n" << p.Describe();
    p.Picture("enemies_pack_surrounds");
    for (size_t i = 0; i < pack.size(); ++i)
        for (size_t j = i + 1; j < pack.size(); ++j)
            EXPECT_GT(Distance(*pack[i], *pack[j]), 0.45f) << "zombies " << i << " and " << j << " stand in each other";
    EXPECT_TRUE(p.Until(6, [&] { return hero.Health.Current < startHealth; }));
}

TEST(ZombiesPlay, AShotWalkerFallsIntoABodyThatGoesAwayAfterAWhile) {
    Play p(InGame());
    StartIn(p);
    auto& hero = OutInTheOpen(p);
    for (int press = 0; press < 2; ++press) {  // fists, bat, pistol
        p.Press(Key::Z);
        p.Frames(2);
    }
    ASSERT_NE(dynamic_cast<Game::RangedWeapon*>(hero.Owner().Get<Game::WeaponController>()->CurrentWeapon()), nullptr);
    p.Seconds(0.5);
    // Down the camera's line, where the crosshair points.
    auto& zombie = SpawnZombie(p, ZombieKind::Walker, engine::Flat(engine::Camera::Main()->Owner().Forward()) * 7.0f);
    auto* entity = zombie.Get<Brekko::Entity::RagdollableHitEntity>();
    const auto& body = Content::Arena::Enemies::ZombieRagdollTemplate();
    ASSERT_EQ(InUse(body), 0);
    for (int shot = 0; shot < 30 && !entity->IsDead(); ++shot) {
        p.KeyDown(Key::F);
        p.Seconds(0.25);
        p.KeyUp(Key::F);
        p.Seconds(0.25);
    }
    ASSERT_TRUE(entity->IsDead()) << "health left " << entity->Health.Current << "\n" << p.Describe();
    EXPECT_FALSE(zombie.ActiveSelf());
    EXPECT_EQ(InUse(body), 1);
    p.Picture("enemies_walker_falls");
    EXPECT_TRUE(p.Until(8, [&] { return InUse(body) == 0; })) << "the body lies for good";
}

TEST(ZombiesPlay, ABomberRunsUpAndBurstsBesideTheHero) {
    Play p(InGame());
    StartIn(p);
    auto& hero = OutInTheOpen(p);
    const float startHealth = hero.Health.Current;
    // Off to one side of the camera's line, so the picture shows it coming.
    const engine::Vec3 ahead = engine::Flat(engine::Camera::Main()->Owner().Forward());
    auto& bomber = SpawnZombie(p, ZombieKind::Bomber, engine::AngleAxis(25, {0, 1, 0}) * ahead * 13.0f);
    ASSERT_TRUE(p.Until(10, [&] { return Distance(bomber, hero.Owner()) < 7; })) << p.Describe();
    p.Picture("enemies_bomber_runs_up");
    ASSERT_TRUE(p.Until(10, [&] { return !bomber.ActiveSelf(); })) << p.Describe();
    EXPECT_LT(hero.Health.Current, startHealth);
    EXPECT_EQ(InUse(Content::Arena::Enemies::ZombieTemplate(ZombieKind::Bomber)), 0);
}

TEST(ZombiesPlay, WhileTheHeroLiesKnockedDownTheyMakeForHisBodyAndThenForHim) {
    Play p(InGame());
    StartIn(p);
    auto& hero = OutInTheOpen(p);
    // Far enough that they are still on their way when he gets up: walkers at his body claw it.
    auto& left = SpawnZombie(p, ZombieKind::Walker, {-32, 0, 4});
    auto& right = SpawnZombie(p, ZombieKind::Walker, {32, 0, -4});
    auto* leftBrain = left.Get<Brekko::AI::NPC::NPCBehaviour>();
    auto* rightBrain = right.Get<Brekko::AI::NPC::NPCBehaviour>();
    p.Seconds(1);
    ASSERT_EQ(leftBrain->MoveTarget(), &hero.Owner());
    ASSERT_EQ(rightBrain->MoveTarget(), &hero.Owner());

    // A bomber's blast throws the hero down.
    SpawnZombie(p, ZombieKind::Bomber, {0, 0, 6});
    ASSERT_TRUE(p.Until(10, [&] { return !hero.Owner().ActiveSelf(); })) << p.Describe();
    p.Seconds(0.2);
    auto* body = hero.CurrentRagdoll();
    ASSERT_NE(body, nullptr);
    for (auto* brain : {leftBrain, rightBrain}) {
        auto* target = brain->MoveTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->IsChildOf(*body)) << brain->Owner().Name() << " follows " << target->Name();
    }
    ASSERT_TRUE(p.Until(15, [&] { return hero.Owner().ActiveSelf(); })) << p.Describe();
    p.Seconds(0.2);
    EXPECT_EQ(leftBrain->MoveTarget(), &hero.Owner());
    EXPECT_EQ(rightBrain->MoveTarget(), &hero.Owner());
}
