// A massacre lends its rifle for the job: in his hands, never dry, and his own gun back in the slot after it.
#include <gtest/gtest.h>

#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/missions/catalogue/quest_builder.h"
#include "story_player.h"

using namespace quests;

namespace {

Game::RangedWeapon* GunInHand(const Game::WeaponController& holder) {
    return dynamic_cast<Game::RangedWeapon*>(holder.CurrentWeapon());
}

}  // namespace

// The mafia job pays the very rifle the massacre lends, into the slot the loan takes: the item's negative id
// handed back by the equip was taken for a refusal, so the loan stopped halfway, the rifle left out of his hands
// and unlimited for good.
TEST(MassacrePlay, TheLentRifleIsInHisHandsThroughADeathAndHisOwnComesBackAfterTheJob) {
    Play p(Player({"Start", "Jumping testing", "First Blood", "Break down mafia"}));
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    Quest("Break down mafia")->Rewards.GiveReward();
    p.Frames(2);
    auto* holder = Game::WeaponController::PlayerController();
    auto* items = Game::Items::ItemsManager::Instance();
    ASSERT_TRUE(holder && items);
    auto* rifle = dynamic_cast<Game::Items::GameItemWeapon*>(items->GetItem(Game::Catalogue::AssaultRifleItem));
    ASSERT_NE(rifle, nullptr);
    const int slot = holder->WeaponSet.FirstSlotOfType(rifle->SlotType);
    ASSERT_GE(slot, 0);
    ASSERT_NE(holder->WeaponSet.Slots[size_t(slot)].WeaponInstance.TryGet(), nullptr) << "the pay is in its slot";

    Q::Qwest* quest = Quest("Massacre 1");
    ASSERT_NE(quest, nullptr);
    auto& manager = Q::GameEventManager::Instance();
    manager.StartQwest(*quest);
    CloseScreens(p);
    quest->MoveToTask(quest->GetCurrentTask()->NextTask);  // at the base: the massacre
    CloseScreens(p);
    ASSERT_TRUE(dynamic_cast<Q::MassacreTask*>(quest->GetCurrentTask()));
    auto lent = [&](const char* when) {
        const Game::RangedWeapon* gun = GunInHand(*holder);
        ASSERT_NE(gun, nullptr) << when;
        EXPECT_EQ(holder->currentSlotIndex, slot) << when;
        EXPECT_FALSE(gun->IsFiniteAmmo) << when;
        EXPECT_TRUE(holder->WeaponSet.Locked) << when;
    };
    lent("lent");

    Game::Player& hero = Hero(p);
    hero.Die();
    ASSERT_TRUE(p.Until(30, [&] { return !hero.IsDead() && hero.Owner().ActiveInHierarchy(); })) << p.Describe();
    CloseScreens(p, true);
    lent("back from the hospital");

    quest->MoveToTask(quest->GetCurrentTask()->NextTask);  // the job done
    CloseScreens(p);
    EXPECT_FALSE(holder->WeaponSet.Locked);
    const auto* own =
        dynamic_cast<const Game::RangedWeapon*>(holder->WeaponSet.Slots[size_t(slot)].WeaponInstance.TryGet());
    ASSERT_NE(own, nullptr) << "his rifle is back in its slot";
    EXPECT_TRUE(own->IsFiniteAmmo);
}
