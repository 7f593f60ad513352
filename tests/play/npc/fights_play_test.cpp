// City people in a fight: gangs that notice the hero, passers-by that flee or fight back, the police and the
// whole road of a kill, played through the hero's own controls.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/entity_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Game::BaseNPC;
using play::Hero;
using play::InGame;
using play::Play;
using Type = Game::BaseNPC::NPCControllerType;

namespace {

std::vector<BaseNPC*> People(Play& p, Game::Faction faction) {
    std::vector<BaseNPC*> out;
    for (auto* npc : p.Engine().FindObjectsOfType<BaseNPC>())
        if (auto* status = npc->StatusNpc.TryGet(); status && status->Faction == faction && !status->IsDead())
            out.push_back(npc);
    return out;
}

BaseNPC* Nearest(Play& p, Game::Faction faction, const engine::Vec3& to) {
    BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : People(p, faction)) {
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

void PutHeroAt(Play& p, Game::Player& hero, const engine::Vec3& at, const engine::Vec3& facing) {
    hero.Teleport(at + engine::Vec3{0, 0.1f, 0}, engine::LookRotation(engine::Normalized(engine::Flat(facing))));
    p.Seconds(0.5);
}

}  // namespace

TEST(FightsPlay, AGangNoticesTheHeroChasesHimAndHurtsHim) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    const engine::Vec3 hangout = Content::City::Place("GangHangout").Point;
    // Just inside the crew's sight, across the street from them.
    PutHeroAt(p, hero, hangout + engine::Vec3{-14, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(p.Until(3, [&] { return People(p, Game::Faction::Gang).size() >= 3; })) << p.Describe();
    const float before = hero.Health.Current;
    BaseNPC* gang = Nearest(p, Game::Faction::Gang, hero.Owner().Position());
    ASSERT_NE(gang, nullptr);
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(gang->CurrentController());
    ASSERT_NE(brain, nullptr) << "a guard stands in its combat mode";
    ASSERT_TRUE(p.Until(5, [&] { return brain->EnemyTarget() == &hero; })) << p.Describe();
    p.Picture("npc_gang_notices");
    ASSERT_TRUE(p.Until(15, [&] { return hero.Health.Current < before; })) << p.Describe();
    p.Picture("npc_street_fight");
    std::printf("hero health %.0f -> %.0f\n", before, hero.Health.Current);
}

namespace {

/// The nearest walking civilian of that action type.
BaseNPC* NearestCivilian(Play& p, Game::ActionType action, const engine::Vec3& to) {
    BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : People(p, Game::Faction::Civilian)) {
        const auto* links = npc->SpecificNpcLinks.TryGet();
        if (!links || links->SmartActionType != action || npc->CurrentControllerType() != Type::Pedestrian) continue;
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

/// Stands the hero face to face with someone, at arm's length.
void FaceTo(Play& p, Game::Player& hero, BaseNPC& npc) {
    const engine::Vec3 at = npc.Owner().Position() + engine::Flat(npc.Owner().Forward()) * 0.9f;
    PutHeroAt(p, hero, at, npc.Owner().Position() - at);
}

void Punch(Play& p, int blows) {
    for (int i = 0; i < blows; ++i) {
        p.Press(Key::F);
        p.Seconds(0.5);
    }
}

}  // namespace

TEST(FightsPlay, AStruckCowardFleesAndTheBlowIsACrime) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position());
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    const float police = factions->GetPlayerRelationsValue(Game::Faction::Police);
    FaceTo(p, hero, *npc);
    ASSERT_TRUE(p.Until(4, [&] {
        Punch(p, 1);
        return npc->CurrentControllerType() == Type::Smart;
    })) << "a struck passer-by takes its combat brain";
    EXPECT_LT(factions->GetPlayerRelationsValue(Game::Faction::Police), police) << "hitting a citizen is a crime";
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(
        p.Until(2, [&] { return brain->CurrentActionState() == Game::SmartHumanoidController::ActionState::RunOut; }));
    const float start = glm::length(npc->Owner().Position() - hero.Owner().Position());
    p.Seconds(2);
    p.Picture("npc_coward_flees");
    EXPECT_GT(glm::length(npc->Owner().Position() - hero.Owner().Position()), start + 4) << "it ran away";
}

TEST(FightsPlay, KillingAPasserByIsBookedLeavesABodyAndAngersThePolice) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Neutral, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Neutral, hero.Owner().Position());
    Game::BaseStatusNPC& status = *npc->StatusNpc;
    auto* factions = Game::FactionsManager::TryInstance();
    ASSERT_NE(factions, nullptr);
    int killers = 0;
    Game::EntityManager::Instance().PlayerKillEvent.Add(
        hero, [&](Game::HitEntity& killed) { killers += &killed == &status; });

    bool foughtBack = false;
    ASSERT_TRUE(p.Until(30, [&] {
        if (!npc->Owner().ActiveInHierarchy()) return status.IsDead();
        FaceTo(p, hero, *npc);
        Punch(p, 2);
        if (auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController()))
            foughtBack = foughtBack || brain->CurrentActionState() == Game::SmartHumanoidController::ActionState::Enemy;
        return status.IsDead();
    })) << p.Describe();
    EXPECT_TRUE(foughtBack) << "a neutral passer-by stands up for himself while healthy";
    EXPECT_TRUE(Game::EntityManager::Instance().EntityWasKilled(status));
    EXPECT_EQ(killers, 1) << "the player-kill event";
    EXPECT_LE(factions->GetPlayerRelationsValue(Game::Faction::Police), -2) << "the police are after the hero";
    EXPECT_GE(Game::FactionsManager::StarsFor(factions->GetPlayerRelationsValue(Game::Faction::Police)), 1);
    bool body = false;
    for (auto* mark : p.Engine().FindObjectsOfType<Game::RagdollMark>())
        body = body || mark->Owner().ActiveInHierarchy();
    EXPECT_TRUE(body) << "his body lies in the street";
    p.Picture("npc_after_a_kill");
}

TEST(FightsPlay, AKnockedDownPasserByLiesStillThenGetsUpAndHerRagdollGoesBack) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    Game::Player& hero = Hero(p);
    ASSERT_TRUE(p.Until(3, [&] { return NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position()); }));
    BaseNPC* npc = NearestCivilian(p, Game::ActionType::Coward, hero.Owner().Position());
    auto& status = dynamic_cast<Game::HumanoidStatusNPC&>(*npc->StatusNpc);
    p.Seconds(2.5);
    // Thrown ten metres along the sidewalk within a second, as a blast or a car would throw her.
    const engine::Vec3 thrown = npc->Owner().Position() + engine::Flat(npc->Owner().Forward()) * 10.0f;
    npc->Owner().SetPosition(thrown + engine::Vec3{0, 0.3f, 0});
    ASSERT_TRUE(p.Until(1.5, [&] { return status.CurrentRagdoll() != nullptr; })) << "too fast to stay on her feet";
    engine::SceneObject* body = status.CurrentRagdoll();
    EXPECT_FALSE(npc->Owner().ActiveSelf()) << "the ragdoll stands for her while she lies";
    p.Picture("npc_knocked_down");
    ASSERT_TRUE(p.Until(12, [&] { return npc->Owner().ActiveSelf(); })) << "she gets up once she lies still";
    EXPECT_FALSE(status.IsDead());
    EXPECT_EQ(status.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(body->ActiveSelf()) << "her ragdoll went back to its pool";
    EXPECT_LT(glm::length(engine::Flat(npc->Owner().Position() - thrown)), 3) << "up where she fell";
}
