// The owned-item store, its stored form, and the rules of buying and giving.
#include "game/combat/powers/player_ability_manager.h"
#include "game/shop/daily_bonuses.h"
#include "shop_fixture.h"

TEST_F(StoreTest, BoughtItemsAreStoredAsFourArraysAndReadBack) {
    auto& kit = Item<GameItemHealth>(30, ItemsTypes::HealthKit, 300, 0, 2);
    auto& gemItem = Item(77, ItemsTypes::Bonus, 5, 0, 1, true);
    Start();
    shop->Give(kit, false);
    shop->Give(kit, false);
    shop->Give(gemItem, false);
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("BoughtItemsKeys"), std::vector<int32_t>{30});
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("BoughtItemsValues"), std::vector<int32_t>{4});
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("GemsBoughtItemsKeys"), std::vector<int32_t>{77});
    ShopManager::BoughtItemsCoins().clear();
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(30, false), 4);
    EXPECT_EQ(ShopManager::GetBIValue(77, true), 1);
    EXPECT_EQ(ShopManager::GetBIValue(77, false), 0);  // each currency has its own map
    EXPECT_FALSE(ShopManager::BoughtAlredy(12345));    // unknown id
}

TEST_F(StoreTest, ASaveCutShortLosesOnlyTheBrokenPairs) {
    // Keys written, values cut short after one; and an id stored twice.
    BaseProfile::StoreArray(std::vector<int32_t>{5, 6, 5, 7}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int32_t>{10, 20, 30}, "BoughtItemsValues");
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::BoughtItemsCoins(), (ShopManager::OwnedMap{{5, 10}, {6, 20}}));
}

TEST_F(StoreTest, WhatMayBeBoughtFollowsOwnedCountMaximumAndLevel) {
    struct Row {
        int maxAmount, perStack, owned, playerLvl, level;
        bool buyable;
    };
    const Row rows[] = {
        {1, 1, -1, 1, 1, true},                            // not owned
        {1, 1, 1, 1, 1, false},                            // bought once
        {10, 5, 5, 1, 1, false},                           // 5 + 5 is not below 10
        {10, 5, 4, 1, 1, true},  {0, 1, 999, 1, 1, true},  // no limit
        {1, 1, -1, 5, 4, false},                           // level too low for the first purchase
        {0, 1, 3, 5, 4, true},                             // once owned, the level no longer matters
    };
    auto& item = Item(40, ItemsTypes::HealthKit, 100);
    Start();
    for (const Row& r : rows) {
        item.ShopVariables.MaxAmount = r.maxAmount;
        item.ShopVariables.PerStackAmount = r.perStack;
        item.ShopVariables.playerLvl = r.playerLvl;
        players->SetInfoValue(PlayerInfoType::LvL, r.level);
        ShopManager::BoughtItemsCoins().clear();
        if (r.owned >= 0) ShopManager::BoughtItemsCoins()[40] = r.owned;
        EXPECT_EQ(ShopManager::ItemAvailableForBuy(item), r.buyable)
            << r.maxAmount << " " << r.perStack << " " << r.owned << " " << r.playerLvl;
    }
    // Without the counters (a scene started on its own) the player is at his start level, 1: a free starting
    // weapon of level 1 is still his on a look, not locked behind "Needs level 1".
    engine->DestroyImmediate(players->Owner());
    item.ShopVariables.MaxAmount = 1;
    item.ShopVariables.playerLvl = 1;
    ShopManager::BoughtItemsCoins().clear();
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(item));
}

TEST_F(StoreTest, SalePricesAreShownCutAndChargedRounded) {
    struct Row {
        int price, sale, shown, charged;
    };
    const Row rows[] = {
        {15, 10, 13, 14}, {155, 10, 139, 140}, {125, 10, 112, 112}, {1000, 30, 700, 700}, {300, 0, 300, 300}};
    auto& item = Item(50, ItemsTypes::HealthKit, 0, 0);
    Start();
    for (const Row& r : rows) {
        item.ShopVariables.price = r.price;
        Shop::SalesManager::currentSales[50] = r.sale;
        EXPECT_EQ(ShopManager::ShownPrice(item), r.shown) << r.price << " at " << r.sale;
        EXPECT_EQ(ShopManager::ChargedPrice(item), r.charged) << r.price << " at " << r.sale;
    }
    // Exactly the shown amount buys it, and the rounding up leaves the player at 0.
    item.ShopVariables.price = 15;
    Shop::SalesManager::currentSales[50] = 10;
    PlayerInfoManager::SetMoney(13);
    ASSERT_TRUE(ShopManager::EnoughMoneyToBuyItem(item));
    shop->Buy(&item);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -14);
    EXPECT_EQ(ShopManager::GetBIValue(50, false), 1);
}

TEST_F(StoreTest, GemItemsAreChargedInGemsAndABonusPaysOut) {
    auto& pouch = Item<GameItemBonus>(60, ItemsTypes::Bonus, 5, 0, 1, true);
    pouch.BonusType = BonusTypes::Money;
    pouch.BonusValue = 500;
    pouch.ShopVariables.InstantEquip = true;
    Start();
    PlayerInfoManager::SetGems(7);
    PlayerInfoManager::SetMoney(100);
    ASSERT_TRUE(ShopManager::EnoughMoneyToBuyItem(pouch));
    shop->Buy(&pouch);
    EXPECT_EQ(PlayerInfoManager::Gems(), 2);
    EXPECT_EQ(PlayerInfoManager::Money(), 600);
    EXPECT_FALSE(ShopManager::EnoughMoneyToBuyItem(pouch));
    // Near the money maximum the bonus cannot be bought, and the sum does not wrap.
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 100);
    pouch.BonusValue = 2147483000;
    EXPECT_FALSE(pouch.CanBeBought());
}

TEST_F(StoreTest, ADailyBonusNearTheMaximumFillsThePurseInsteadOfWrappingIt) {
    Start();
    auto& bonuses = engine->CreateObject("DailyBonuses").Add<DailyBonusesManager>();
    bonuses.Bonuses = {{nullptr, nullptr, 2'000'000'000, 2'000'000'000, nullptr}};
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 100);
    PlayerInfoManager::SetGems(500'000'000);
    bonuses.ProceedCurrentBonus();
    EXPECT_EQ(PlayerInfoManager::Money(), PlayerInfoManager::MoneyMaxValue);
    EXPECT_EQ(PlayerInfoManager::Gems(), players->GetMaxValue(PlayerInfoType::Gems));
    EXPECT_EQ(bonuses.currentBonusIndex, 0) << "a cycle of one starts again";
}

TEST_F(StoreTest, AGiftOfAnItemOwnedOnceChangesNothing) {
    struct Counting : GameItemHealth {
        int bought = 0;
        void OnBuy() override { ++bought; }
    };
    auto& item = Item<Counting>(70, ItemsTypes::HealthKit, 100, 1);
    Start();
    shop->Give(item, false);
    shop->Give(item, false);
    EXPECT_EQ(item.bought, 1);
    EXPECT_EQ(ShopManager::GetBIValue(70, false), 1);
}

TEST_F(StoreTest, TheStartingKitIsGivenAndWornOnceAndWhatThePlayerTakesOffStaysOff) {
    auto& rope = Item<GameItemRope>(90, ItemsTypes::Ability, 0);
    rope.IsActive = true;
    auto& climb = Item<GameItemWallClimb>(91, ItemsTypes::Ability, 0);
    StuffManager& stuff = *StuffManager::Instance();
    stuff.StartingKit = {&rope, &climb};
    Start();
    EXPECT_EQ(ShopManager::GetBIValue(90, false), 1);
    EXPECT_EQ(ShopManager::GetBIValue(91, false), 1);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[0], &rope);
    EXPECT_EQ(PlayerAbilityManager::PasiveAbilities()[0], &climb);
    // Taken off in the shop, then the next start-up: still owned, still off, not given again.
    PlayerAbilityManager::RemoveAbility(climb);
    stuff.GiveStartingKit();
    EXPECT_EQ(ShopManager::GetBIValue(91, false), 1);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(climb));
    EXPECT_TRUE(PlayerAbilityManager::IsAbilityAdded(rope));
}

TEST_F(StoreTest, DuplicateIdsKeepTheFirstAndTheLaterGetsARuntimeId) {
    auto& first = Item(80, ItemsTypes::HealthKit, 1);
    auto& second = Item(80, ItemsTypes::HealthKit, 1);
    auto& rifle = Item<Items::GameItemWeapon>(81, ItemsTypes::Weapon, 1);
    rifle.Damage = 450;
    rifle.AttackDelay = 0.2f;
    Start();
    EXPECT_EQ(registry->GetItem(80), &first);
    EXPECT_NE(second.ID, 80);
    EXPECT_EQ(registry->GetItem(second.ID), &second);
    EXPECT_EQ(registry->GetItem(0), nullptr);
    EXPECT_EQ(Items::GameItemWeapon::maxDamage, Items::GameItemWeapon::DamageLimit);
}

TEST_F(StoreTest, AnEmptiedArmourIsRefilledFromAKitAndAFullOneKeepsIt) {
    auto& kit = Item<GameItemBodyArmor>(31, ItemsTypes::BodyArmor, 500, 0);
    Start();
    auto& armour = engine->CreateObject("Armour").Add<PowerShield::BodyArmorManager>();
    armour.BodyArmorGameItem = &kit;
    auto& display = engine->CreateObject("ArmorKitButton").Add<PlayerEquipmentItemDisplay>();
    display.gameItem = &kit;
    ShopManager::SetBIValue(31, 2, false);

    armour.BodyArmor.Setup(30, 100);
    armour.Change(-50);  // the hit empties it; a kit refills it at once
    EXPECT_EQ(armour.BodyArmor.Current, 100);
    EXPECT_EQ(ShopManager::GetBIValue(31, false), 1);

    // Back from a panel at full armour: the kit stays.
    display.Owner().SetActive(false);
    display.Owner().SetActive(true);
    EXPECT_EQ(ShopManager::GetBIValue(31, false), 1);
    armour.BodyArmor.Setup(45, 100);
    display.Owner().SetActive(false);
    display.Owner().SetActive(true);
    EXPECT_EQ(armour.BodyArmor.Current, 100);
    EXPECT_EQ(ShopManager::GetBIValue(31, false), 0);

    armour.BodyArmor.Setup(45, 100);
    armour.Owner().SetActive(false);  // the scene ends: the armour is stored
    EXPECT_EQ(BaseProfile::ResolveValue<float>("BodyArmor", 0), 45);
}

TEST_F(StoreTest, TheFirstStartDrawsSalesAmongPricedUnownedItemsAndTheSameDayKeepsThem) {
    Item(90, ItemsTypes::HealthKit, 0, 0);  // first in the registry: never on sale
    for (int id = 91; id <= 96; ++id) Item(id, ItemsTypes::HealthKit, 100, 0);
    Item(97, ItemsTypes::HealthKit, 0, 0);  // free
    auto& owned = Item(98, ItemsTypes::HealthKit, 100, 0);
    BaseProfile::StoreArray(std::vector<int32_t>{98}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int32_t>{1}, "BoughtItemsValues");
    registry->Init();
    shop->Init();
    const auto drawn = Shop::SalesManager::currentSales;
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& [id, percent] : drawn) {
        EXPECT_TRUE(id >= 91 && id <= 96) << id;
        EXPECT_TRUE(percent == 10 || percent == 20 || percent == 30) << percent;
    }
    (void)owned;
    Shop::SalesManager::currentSales.clear();
    Shop::SalesManager::Init();  // a later start on the same day reads them back
    EXPECT_EQ(Shop::SalesManager::currentSales, drawn);
}
