// The slot dialogs: a bought gun goes into the slot the player picks, a locked slot is bought from the dialog with
// gems, a super power goes only into a slot of its kind, and the outfit dialog shows what each body slot wears.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/weapons/hero_weapons.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/player_store_profile.h"
#include "game/missions/qwest.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;

namespace {
Game::ShopDialogPanel* OpenDialog() { return Game::ShopManager::Instance()->CurrentDialogPanel(); }
/// Which of the open dialog's slot buttons can be pressed, by button name.
std::vector<std::string> Pressable() {
    std::vector<std::string> out;
    for (auto& slot : OpenDialog()->DialogHelpers)
        if (slot && slot->Button->Interactable()) out.push_back(slot->Owner().Name());
    return out;
}
int InWeaponSlot(int slot) {
    const int32_t* id = Game::PlayerStoreProfile::CurrentLoadout->Weapons.Find("WeaponSlot" + std::to_string(slot));
    return id ? *id : 0;
}
constexpr int kCrowbar = 304;
void BuyCurrent(Play& p) {
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
}
}  // namespace

TEST(ShopDialogs, ABoughtGunGoesIntoTheSlotThePlayerPicks) {
    Play p(With(30000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    BuyCurrent(p);
    ASSERT_TRUE(Visible("WeaponDialog"));
    // A main gun: its own slot, and the slot for any weapon, which is still locked (so it offers the purchase).
    EXPECT_EQ(Pressable(), (std::vector<std::string>{"WeaponSlot3", "WeaponSlot5"}));
    EXPECT_TRUE(OpenDialog()->DialogHelpers.back()->BuyFirst);
    p.Picture("shop_weapon_dialog");
    ASSERT_TRUE(p.Tap("WeaponSlot3"));
    p.Frames(1);
    EXPECT_FALSE(Visible("WeaponDialog"));
    EXPECT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Main), Ids::AssaultRifle);
    // A gun a job lent him, stored with the loadout by chance: not his, so it does not come back.
    Game::PlayerStoreProfile::CurrentLoadout->Weapons.Set("WeaponSlot4", Ids::LaserGun);
    Game::PlayerStoreProfile::SaveLoadout();
    p.Restart();
    IntoCity(p);
    EXPECT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Main), Ids::AssaultRifle);
    // In his hands too, not only in the save: the hero is made holding only his starting weapons.
    auto* holder = Game::WeaponController::PlayerController();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->WeaponSet.Slots[Content::Weapons::HeroSlot::Main].WeaponInstance);
    EXPECT_FALSE(holder->WeaponSet.Slots[Content::Weapons::HeroSlot::Heavy].WeaponInstance);
}

TEST(ShopDialogs, ABoughtMeleeWeaponKeepsItsSlotOverTheStartingBatAfterARestart) {
    Play p(With(30000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", kCrowbar);
    BuyCurrent(p);
    ASSERT_TRUE(p.Tap("WeaponSlot1"));
    p.Frames(1);
    ASSERT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Melee), kCrowbar);
    // The hero is made holding the bat: his making must not write it over the crowbar.
    p.Restart();
    IntoCity(p);
    EXPECT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Melee), kCrowbar);
    const auto& slot = Game::WeaponController::PlayerController()->WeaponSet.Slots[Content::Weapons::HeroSlot::Melee];
    auto* crowbar =
        dynamic_cast<Game::Items::GameItemWeapon*>(Game::Items::ItemsManager::Instance()->GetItem(kCrowbar));
    ASSERT_NE(crowbar, nullptr);
    EXPECT_TRUE(slot.WeaponPrefab == crowbar->WeaponPrefab) << "he holds the crowbar, not the bat";
}

TEST(ShopDialogs, AGunAJobPaysGoesStraightIntoItsOpenSlot) {
    Play p(With(0));
    IntoCity(p);
    Game::GlobalComponent::Qwest::UniversalReward reward;
    reward.ItemRewardID = Ids::AssaultRifle;  // what the mafia job pays
    reward.GiveReward();
    p.Frames(2);
    EXPECT_TRUE(Game::ShopManager::BoughtAlredy(*reward.RewardItem()));
    EXPECT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Main), Ids::AssaultRifle);
    EXPECT_TRUE(
        Game::WeaponController::PlayerController()->WeaponSet.Slots[Content::Weapons::HeroSlot::Main].WeaponInstance);
}

TEST(ShopDialogs, ALockedSlotIsBoughtWithGemsFromTheDialogOnlyWhenThereAreEnough) {
    for (const int gems : {20, 80}) {
        SCOPED_TRACE(gems);
        Play p(With(30000, gems));
        IntoCity(p);
        OpenShopAt(p, "Weapons", Ids::AssaultRifle);
        BuyCurrent(p);
        ASSERT_TRUE(p.Tap("WeaponSlot5"));
        p.Frames(1);
        auto* offer = Game::UI::UniversalYesNoPanel::Instance();
        ASSERT_TRUE(offer->Shown());
        EXPECT_EQ(offer->HeaderText->GetText(), "Buy slot?");
        EXPECT_EQ(offer->MessageText->GetText(), "Do you realy want to buy Extra weapon slot for 50 gems?");
        const bool enough = gems >= 50;
        EXPECT_EQ(offer->YesButton->Interactable(), enough);
        p.Picture(enough ? "shop_buy_slot" : "shop_buy_slot_short");
        if (!enough) {
            ASSERT_TRUE(p.Tap("No"));
            p.Frames(1);
            EXPECT_EQ(Game::PlayerInfoManager::Gems(), gems);
            EXPECT_TRUE(OpenDialog()->DialogHelpers.back()->BuyFirst);
            continue;
        }
        ASSERT_TRUE(p.Tap("Yes"));
        p.Frames(2);
        EXPECT_EQ(Game::PlayerInfoManager::Gems(), gems - 50);
        ASSERT_TRUE(Visible("WeaponDialog"));
        EXPECT_FALSE(OpenDialog()->DialogHelpers.back()->BuyFirst);  // shown unlocked at once
        ASSERT_TRUE(p.Tap("WeaponSlot5"));
        p.Frames(1);
        EXPECT_EQ(InWeaponSlot(Content::Weapons::HeroSlot::Universal), Ids::AssaultRifle);
    }
}

TEST(ShopDialogs, ASuperPowerGoesOnlyIntoASlotOfItsKind) {
    Play p(With(10000));
    IntoCity(p);
    OpenShopAt(p, "Powers", Ids::SuperKick);
    BuyCurrent(p);
    ASSERT_TRUE(Visible("Equip"));
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    ASSERT_TRUE(Visible("PowerDialog"));
    EXPECT_EQ(Pressable(), (std::vector<std::string>{"ActiveSlot0", "ActiveSlot1", "ActiveSlot2"}));
    p.Picture("shop_power_dialog");
    ASSERT_TRUE(p.Tap("ActiveSlot2"));
    p.Frames(1);
    EXPECT_FALSE(Visible("PowerDialog"));
    auto* kick = Game::PlayerAbilityManager::ActiveAbilities()[2];
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->ID, Ids::SuperKick);
}

TEST(ShopDialogs, TheOutfitDialogShowsTheBodySlotsAndClosesWithoutChangingThem) {
    Play p(With(0));
    IntoCity(p);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("OutfitButton"));
    p.Frames(1);
    ASSERT_TRUE(Visible("SkinDialog"));
    EXPECT_TRUE(Pressable().empty());
    p.Picture("shop_outfit_dialog");
    ASSERT_TRUE(p.Tap("DialogClose"));
    p.Frames(1);
    EXPECT_FALSE(Visible("SkinDialog"));
    EXPECT_TRUE(Visible("ShopExit"));
}
