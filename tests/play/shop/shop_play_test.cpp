// The shop on the game screen: opened by its button, buying with and without the money, and what a restart keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "content/catalogue/catalogue.h"
#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "game/combat/weapon_controller.h"
#include "game/core/time_manager.h"
#include "game/items/player_store_profile.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_manager.h"
#include "game/shop/sales_manager.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "shop_play.h"

using play::Play;
namespace Ids = Content::Catalogue::Ids;

using namespace shop_play;

namespace {
// Plays the shop by tapping its controls by name, stepping a few frames and then reading the
// outcome from the game's static managers and the texts on screen. Each test builds its own Play
// with a chosen purse, so no test leans on what another bought. Whatever must last is checked
// again after Restart, which has to be followed by IntoCity before the shop can be opened or the
// hero looked at. Money, gems and owned counts are compared exactly, so the starting purse and the
// expected remainder must change together.
struct Sale {
    const char* category;
    int id;
    int price;
    int units;  ///< owned count after one purchase
};
// Prices are written out here rather than read from the catalogue, so a changed catalogue price
// fails the test until its row is updated.
const Sale kSales[] = {
    {"Weapons", Ids::AssaultRifle, 25000, 1}, {"Powers", Ids::SuperKick, 8000, 1}, {"Kits", Ids::HealthKit, 300, 1},
    {"Kits", Ids::BodyArmor, 500, 1},         {"Suits", Ids::HeroSuit, 30000, 1},
};
}  // namespace

TEST(Shop, TheButtonPausesAndTheExitResumes) {
    Play p(With(0));
    IntoCity(p);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Game::ShopManager::IsOpen());
    // The jump button stands for the whole HUD: it must go while the shop is up and return with
    // the exit.
    EXPECT_FALSE(Visible("Jump"));
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Game::ShopManager::IsOpen());
    EXPECT_TRUE(Visible("Jump"));
}

TEST(Shop, EachItemIsBoughtForItsPriceAndKeptAfterARestart) {
    // A failed ASSERT leaves the whole test, so the rows after it are not played; the trace names
    // the item that failed.
    for (const Sale& s : kSales) {
        SCOPED_TRACE(Entry(s.id));
        // The 700 left over shows that exactly the price was taken: the rifle starts at 25700 and
        // ends at 700. It must also cover a second kit (300 or 500), because Buy is hidden when
        // the money is short and the last check expects it to stay for stacks.
        const int start = s.price + 700;
        Play p(With(start));
        IntoCity(p);
        OpenShopAt(p, s.category, s.id);
        ASSERT_TRUE(Visible("Buy"));
        const bool stacks = s.id == Ids::HealthKit || s.id == Ids::BodyArmor;
        ASSERT_TRUE(p.Tap("Buy"));
        p.Frames(2);
        EXPECT_EQ(Game::PlayerInfoManager::Money(), 700);
        EXPECT_EQ(Game::ShopManager::GetBIValue(s.id, false), s.units);
        // The list says so at once: a single copy reads "Owned", a stack keeps its price.
        const auto* entry = Game::ShopManager::Instance()->CurrentItem();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->PriceText->GetText(), stacks ? std::to_string(s.price) : "Owned");
        p.Restart();
        IntoCity(p);
        EXPECT_EQ(Game::PlayerInfoManager::Money(), 700);
        OpenShopAt(p, s.category, s.id);
        EXPECT_EQ(Game::ShopManager::GetBIValue(s.id, false), s.units);
        // Bought once: no second buy; a stack keeps selling.
        EXPECT_EQ(Visible("Buy"), stacks);
    }
}

TEST(Shop, WithoutTheMoneyNothingIsBoughtAndNothingLost) {
    Play p(With(1000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    EXPECT_FALSE(Visible("Buy"));
    EXPECT_TRUE(Visible("NotEnough"));
    p.Picture("shop_not_enough");
    p.Tap("NotEnough");
    p.Frames(2);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::AssaultRifle, false), 0);
    // The exit must still answer after the tap on NotEnough, whatever that tap brought up.
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Restart();
    IntoCity(p);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::AssaultRifle, false), 0);
}

TEST(Shop, ABoughtSuitIsWornAndItsButtonTakesItOffForGood) {
    // Exactly the suit's price, so this also proves that a purse equal to the price is enough.
    Play p(With(30000));
    IntoCity(p);
    OpenShopAt(p, "Suits", Ids::HeroSuit);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    // Looks the shop up on each call, so it reads the current label after the restart too. The
    // label names what the next tap will do: UNEQUIPE means the suit is on.
    auto equipLabel = [&] { return Game::ShopManager::Instance()->Links.EquipButtonText->GetText(); };
    ASSERT_TRUE(Visible("Equip"));
    EXPECT_EQ(equipLabel(), "UNEQUIPE");
    p.Picture("shop_suit_worn");
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    EXPECT_EQ(equipLabel(), "EQUIPE");
    // Restarted with the suit off: buying put it on, so only a saved choice can bring the label
    // back as EQUIPE.
    p.Restart();
    IntoCity(p);
    OpenShopAt(p, "Suits", Ids::HeroSuit);
    EXPECT_EQ(equipLabel(), "EQUIPE");
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    EXPECT_EQ(equipLabel(), "UNEQUIPE");
}

TEST(Shop, AKitButtonWithoutKitsOpensTheShopAtThatKit) {
    Play p(With(0));
    IntoCity(p);
    ASSERT_TRUE(p.Tap("ArmorKitButton"));
    p.Frames(2);
    EXPECT_TRUE(Game::ShopManager::IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(ShownName(), "Body armour");
}

TEST(Shop, AHealthKitHealsTheHurtHeroAndIsKeptWhileHeIsWell) {
    Play p(With(1000));
    IntoCity(p);
    OpenShopAt(p, "Kits", Ids::HealthKit);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("HealthKitButton"));  // at full health: nothing is used
    p.Frames(1);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::HealthKit, false), 1);
    Game::Player& hero = *Game::PlayerManager::Instance->Player;
    // Must lie below Health.Max, or the kit would have nothing to heal and would be kept as
    // before.
    hero.Health.Current = 40;  // arranged: a hurt hero
    ASSERT_TRUE(p.Tap("HealthKitButton"));
    p.Frames(1);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::HealthKit, false), 0);
}

TEST(Shop, TheStartingPistolIsOwnedOnALookAndItsButtonTakesItFromTheHolster) {
    Play p(With(0));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::Pistol);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::Pistol, false), 1);  // free: given on selection
    auto* holder = Game::WeaponController::PlayerController();
    ASSERT_NE(holder, nullptr);
    // The item id the current loadout holds in this slot, read afresh on each call; 0 means the
    // slot is empty.
    auto held = [&] { return *Game::PlayerStoreProfile::CurrentLoadout->Weapons.Find("WeaponSlot2"); };
    EXPECT_EQ(held(), Ids::Pistol);
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    EXPECT_EQ(held(), 0);
    // Off for good: the hero made at the next start does not draw it again.
    p.Restart();
    IntoCity(p);
    EXPECT_EQ(held(), 0);
    // The loadout is only the record; this checks that no weapon was made from it either. The
    // controller is fetched again because the one in holder dates from before the restart.
    EXPECT_FALSE(Game::WeaponController::PlayerController()->WeaponSet.Slots[2].WeaponInstance);
    OpenShopAt(p, "Weapons", Ids::Pistol);
    // Back in: the player picks the slot.
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("WeaponSlot2"));
    p.Frames(1);
    EXPECT_EQ(held(), Ids::Pistol);
    EXPECT_TRUE(Game::WeaponController::PlayerController()->WeaponSet.Slots[2].WeaponInstance);
}

TEST(Shop, GemsMakeUpTheMissingCoinsThenTheItemIsBought) {
    Play p(With(7750, 5));
    IntoCity(p);
    OpenShopAt(p, "Powers", Ids::SuperKick);
    ASSERT_TRUE(p.Tap("NotEnough"));
    p.Frames(1);
    ASSERT_TRUE(Visible("ExchangeYes"));
    p.Picture("shop_exchange");
    ASSERT_TRUE(p.Tap("ExchangeYes"));  // 250 short: 3 gems for 300 coins
    p.Frames(1);
    // Gems go in whole hundreds of coins, rounded up: 5 - 3 = 2 gems stay, and 7750 + 300 = 8050
    // coins.
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), 2);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 8050);
    // The exchange only fills the purse; the item still needs its own tap on Buy, which leaves
    // 8050 - 8000 = 50.
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 50);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::SuperKick, false), 1);
}

TEST(Shop, TooFewGemsOfferNoExchange) {
    // One gem too few: 2 would bring 200 coins where 250 are missing, so no partial exchange may
    // be offered.
    Play p(With(7750, 2));
    IntoCity(p);
    OpenShopAt(p, "Powers", Ids::SuperKick);
    ASSERT_TRUE(p.Tap("NotEnough"));
    p.Frames(1);
    EXPECT_FALSE(Visible("ExchangeYes"));
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), 2);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 7750);
}

TEST(Shop, TheFirstDaysSalesShowABadgeAndTheCutPrice) {
    Play p(With(0, 0, false));
    IntoCity(p);
    const auto sales = Game::Shop::SalesManager::currentSales;
    // Without this an empty list would skip the loop below and pass with nothing checked.
    ASSERT_EQ(sales.size(), 2u);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    auto* shop = Game::ShopManager::Instance();
    for (const auto& [id, percent] : sales) {
        Game::Shop::ShopItem* entry = nullptr;
        Game::Shop::ShopCategory* category = nullptr;
        // Fills both pointers; the category is needed because its name makes up the name of the
        // tab to tap.
        ASSERT_TRUE(shop->GetShopItem(id, entry, category));
        ASSERT_TRUE(p.Tap("Category" + category->GameItem->ShopVariables.Name));
        p.Frames(1);
        ASSERT_TRUE(TapEntry(p, id));
        p.Frames(1);
        // Active in the hierarchy means its parents are active too, so the item's category has to
        // be open first.
        EXPECT_TRUE(entry->SaleImage->Owner().ActiveInHierarchy());
        // The badge of its percent, and the percent on it.
        const auto& badges = Game::Shop::SalesManager::SalesSprites;
        ASSERT_EQ(badges.size(), 3u);
        // Badges stand in steps of ten: 10, 20 and 30 percent give index 0, 1 and 2, so a sale
        // outside 10 to 39 would have no badge.
        EXPECT_EQ(entry->SaleImage->Sprite, badges[size_t(percent / 10 - 1)]);
        EXPECT_EQ(entry->SaleText->GetText(), "-" + std::to_string(percent) + "%");
        const int price = entry->GameItem->ShopVariables.price;
        // The cut price drops its fraction instead of rounding: 10 percent off 25 is 22.5 and
        // reads 22.
        EXPECT_EQ(shop->Links.Price->GetText(), std::to_string(static_cast<int>(price - percent * price / 100.0f)));
        p.Picture("shop_sale");
    }
}

TEST(Shop, APicture) {
    // Enough for the 8000 power, so the second picture shows it affordable; the first is taken
    // before the shop covers the HUD.
    Play p(With(12000));
    IntoCity(p);
    p.Picture("hud_shop_and_kits");
    OpenShopAt(p, "Powers", Ids::SuperKick);
    p.Picture("shop_powers");
}
