// Gang members the traffic hands out in the western districts: each comes for the hero, and once his gang no longer
// counts the hero an enemy he goes back to his quiet ways.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "content/city/city_plan.h"
#include "content/city/road_graph.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/quality_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "game/traffic/traffic_manager.h"
#include "play/harness/play.h"

using Game::BaseNPC;
using Game::Traffic::TrafficManager;
using play::Hero;
using play::InGame;
using play::Play;
using Type = Game::BaseNPC::NPCControllerType;

namespace {
constexpr engine::Vec3 kGangCorner{-300, 0, -250};  ///< the south-western mix, the gangs' heaviest
constexpr float kReachSlack = 1;                    ///< m past his weapon's reach, measured centre to centre

engine::Vec3 SidewalkNear(const engine::Vec3& to) {
    engine::Vec3 best{0};
    float range = std::numeric_limits<float>::infinity();
    for (const auto& node : Content::City::CitySidewalks().Nodes)
        if (const float d = glm::length(engine::Flat(node.Point - to)); d < range) range = d, best = node.Point;
    return best;
}

float Range(const BaseNPC& npc, const Game::Player& hero) {
    return glm::length(engine::Flat(npc.Owner().Position() - hero.Owner().Position()));
}

/// A gang member the traffic has out in the street, turned on the hero from the start.
BaseNPC* GangWalker(Play& p) {
    auto& traffic = TrafficManager::Instance();
    for (auto* npc : p.Engine().FindObjectsOfType<BaseNPC>()) {
        const auto* status = npc->StatusNpc.TryGet();
        if (!status || status->Faction != Game::Faction::Gang || status->IsDead()) continue;
        if (npc->Owner().Parent() == &traffic.Owner() && npc->CurrentControllerType() == Type::Smart) return npc;
    }
    return nullptr;
}
}  // namespace

TEST(TrafficPlay, AGangWalkerComesForTheHeroAndWalksAgainOnceAtPeace) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto& hero = Hero(p);
    hero.Teleport(SidewalkNear(kGangCorner) + engine::Vec3{0, 0.1f, 0}, engine::kIdentity);
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::QualityManager::SetCountPedestrians(Game::QualityManager::MaxCountPedestrians);
    ASSERT_EQ(Game::FactionsManager::Instance().GetPlayerRelations(Game::Faction::Gang), Game::Relations::Hostile);

    BaseNPC* gang = nullptr;
    ASSERT_TRUE(p.Until(120, [&] { return (gang = GangWalker(p)) != nullptr; })) << "no gang member came out";
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(gang->CurrentController());
    ASSERT_NE(brain, nullptr);
    const float from = Range(*gang, hero);
    p.Picture("traffic_gang_walker_out");

    // He runs for the hero on his own, into his weapon's reach: the hero stands still and nobody has touched him.
    float closest = from;
    const bool came = p.Until(60, [&] {
        if (!gang->Owner().ActiveInHierarchy() || gang->CurrentController() != brain) return false;
        closest = std::min(closest, Range(*gang, hero));
        return closest < brain->AttackDistance() + kReachSlack;
    });
    EXPECT_TRUE(came) << "handed out " << from << " m away, closest " << closest << " m, reach "
                      << brain->AttackDistance() << " m, target "
                      << (brain->EnemyTarget() ? brain->EnemyTarget()->Owner().Name() : "none");
    EXPECT_EQ(brain->EnemyTarget(), static_cast<Game::HitEntity*>(&hero)) << "the hero is whom he hunts";
    p.Picture("traffic_gang_walker_close");
    std::printf("gang member handed out %.0f m from the hero came within %.1f m (reach %.1f m)\n", from, closest,
                brain->AttackDistance());

    // At peace with the gang, the hero is no one to hunt: a short search, and the quiet controller again.
    Game::FactionsManager::Instance().ChangePlayerRelations(Game::Faction::Gang, Game::Relations::Neutral);
    EXPECT_TRUE(p.Until(8, [&] { return gang->CurrentControllerType() == gang->QuietControllerType; }))
        << "still " << int(gang->CurrentControllerType());
    EXPECT_NE(gang->QuietControllerType, Type::Smart);
}
