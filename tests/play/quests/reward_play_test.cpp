// A quest's pay in the real game: a gun the player owns already comes as a stack of its rounds, and a change of
// standing with a crew is paid and kept over a restart.
#include <gtest/gtest.h>

#include "game/combat/ammo_manager.h"
#include "game/combat/factions.h"
#include "game/shop/shop_manager.h"
#include "quest_play.h"

using namespace quests;

namespace {
int Rounds(Game::AmmoTypes type) {
    auto* reserve = Game::AmmoManager::Instance()->GetContainer(type);
    return reserve ? reserve->AmmoCount() : -1;
}
float Standing(Game::Faction faction) { return Game::FactionsManager::Instance().GetPlayerRelationsValue(faction); }
}  // namespace

TEST(QuestReward, AnOwnedGunIsPaidAsItsRoundsAndAStandingChangeIsKept) {
    Play p(Player({"Start", "Jumping testing", "First Blood"}));
    ASSERT_TRUE(EnterCity(p));
    const Q::UniversalReward mafiaPay = Quest("Break down mafia")->Rewards;
    auto* rifle = mafiaPay.RewardItem();
    ASSERT_NE(rifle, nullptr);
    mafiaPay.GiveReward();
    p.Frames(2);
    ASSERT_TRUE(Game::ShopManager::BoughtAlredy(*rifle));
    const int before = Rounds(Game::AmmoTypes::mm762);
    ASSERT_GE(before, 0);
    // The same job paid again, as a repeat of it would: the rifle is his, so he gets rounds for it.
    mafiaPay.GiveReward();
    p.Frames(2);
    const int stack = Game::AmmoManager::Instance()->GetContainer(Game::AmmoTypes::mm762)->GameItemAmmo.PerStackAmount;
    EXPECT_EQ(Rounds(Game::AmmoTypes::mm762), before + stack);

    Q::UniversalReward truce;
    truce.RelationRewards = {{Game::Faction::Gang, 4}};
    const float gang = Standing(Game::Faction::Gang);
    truce.GiveReward();
    EXPECT_FLOAT_EQ(Standing(Game::Faction::Gang), gang + 4);

    p.Restart();
    ASSERT_TRUE(EnterCity(p));
    EXPECT_EQ(Rounds(Game::AmmoTypes::mm762), before + stack);
    EXPECT_FLOAT_EQ(Standing(Game::Faction::Gang), gang + 4);
}
