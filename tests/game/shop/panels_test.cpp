// The shop card's rules that plays reach only in part: the blocked overlay for each mix of hider, ownership and
// requirements; vehicle stats read from the vehicles; a kit's colour tag.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_info_panels.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "shop_fixture.h"

namespace {
// Gives whatever answer the test sets, so one hider can serve several rows.
struct FixedHider : GameItemHider {
    bool hidden = false;
    bool IsHide() const override { return hidden; }
};
}  // namespace

TEST_F(StoreTest, TheBlockedOverlayFollowsHiderOwnershipLevelAndVip) {
    engine::SceneObject& card = engine->CreateObject("Card");
    auto& panels = card.Add<Shop::ShopInfoPanelManager>();
    panels.BlockedItemPanel = card.AddChild("Blocked");
    panels.LvlGO = panels.BlockedItemPanel->AddChild("Level");
    panels.LvlText = panels.LvlGO->Add<engine::ui::Text>();
    panels.VIPImage = panels.BlockedItemPanel->AddChild("Vip").Add<engine::ui::Image>();
    auto& item = Item(70, ItemsTypes::Clothes, 100);
    FixedHider hider;
    Start();
    // The last two columns are expectations: whether the overlay is up, and whether the level is
    // filled in.
    struct Row {
        const char* what;
        bool withHider, hidden, owned;
        int levelNeeded, vipNeeded;
        bool blocked, levelShown;
    };
    // The rows go by precedence. A hider that hides blocks even an owned item; after that,
    // ownership lifts both the level and the VIP requirement. In the last row a hider that shows
    // does not unlock an unowned item: level 1 is met, but VIP 2 still blocks it.
    const Row rows[] = {
        {"hidden by its hider, owned or not", true, true, true, 1, 0, true, false},
        {"shown by its hider and owned", true, false, true, 5, 0, false, false},
        {"owned without a hider", false, false, true, 5, 3, false, false},
        {"within reach", false, false, false, 1, 0, false, true},
        {"above the player's level", false, false, false, 4, 0, true, true},
        {"above the player's VIP", true, false, false, 1, 2, true, true},
    };
    // The player's level is 2 throughout, so a needed level of 1 passes and 4 blocks.
    players->SetInfoValue(PlayerInfoType::LvL, 2);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // One item serves all rows, so hider, level and VIP are each set anew and nothing carries
        // over from the row before.
        item.ShopVariables.Hider = r.withHider ? &hider : nullptr;
        hider.hidden = r.hidden;
        item.ShopVariables.playerLvl = r.levelNeeded;
        item.ShopVariables.VipLvl = r.vipNeeded;
        panels.ShowBlockedItemPanel(item, r.owned);
        EXPECT_EQ(panels.BlockedItemPanel->ActiveSelf(), r.blocked);
        if (r.blocked) {
            EXPECT_EQ(panels.LvlGO->ActiveSelf(), r.levelShown);
            // No VIP entry in this shop: the overlay has nothing to jump to.
            EXPECT_FALSE(panels.VIPImage->Owner().ActiveSelf());
        }
        // Checked outside the branch above because the "within reach" row expects the text "1"
        // even while the overlay is down.
        if (r.levelShown) {
            EXPECT_EQ(panels.LvlText->GetText(), std::to_string(r.levelNeeded));
        }
    }
}

// Both vehicles take part in the maxima: the fast one leads in speed and health, the slow one in
// acceleration, so each best is found on its own.
TEST_F(StoreTest, VehicleStatsAreReadFromTheVehiclesAndScaledByTheBestInTheCatalogue) {
    auto vehicle = [](const char* name, float speed, float acceleration, float health) {
        // The numbers are captured by value because the template's builder can run after this
        // lambda has returned.
        return engine::Template(name, [=](engine::SceneObject& o) {
            auto& body = o.Add<Vehicle::DrivableVehicle>();
            body.MaxSpeed = speed;
            body.Acceleration = acceleration;
            o.Add<Vehicle::VehicleStatus>().Health.Max = health;
        });
    };
    auto& slow = Item<GameItemVehicle>(80, ItemsTypes::Vehicle, 0);
    slow.VehiclePrefab = vehicle("Slow", 90, 3, 400);
    // The two vehicle stats are authored as 0, so the 90 and 400 expected below can only come from
    // the prefab.
    slow.StatAttributes = {{StatsList::DrivingMaxSpeed, 0}, {StatsList::CarHealth, 0}, {StatsList::Stamina, 7}};
    auto& fast = Item<GameItemVehicle>(81, ItemsTypes::Vehicle, 0);
    fast.VehiclePrefab = vehicle("Fast", 210, 2, 900);
    Start();
    // The maxima are static and may already hold a higher value from another test in the same run,
    // hence "at least" rather than "equal".
    EXPECT_GE(GameItemVehicle::maxSpeed, 210);
    EXPECT_GE(GameItemVehicle::maxAcceleration, 3);
    EXPECT_GE(GameItemVehicle::maxHealth, 900);
    EXPECT_EQ(slow.StatAttributes[0].GetStatValue(), 90);
    EXPECT_EQ(slow.StatAttributes[1].GetStatValue(), 400);
    EXPECT_EQ(slow.StatAttributes[2].GetStatValue(), 7);  // not a vehicle's stat: as authored
    // The comparison goes by prefab: the item's own matches, the other vehicle's does not.
    EXPECT_TRUE(slow.SameParametrWithOther({slow.VehiclePrefab}));
    EXPECT_FALSE(slow.SameParametrWithOther({fast.VehiclePrefab}));
}

TEST_F(StoreTest, AKitsCountSitsInItsColourTag) {
    auto& armour = Item<GameItemBodyArmor>(31, ItemsTypes::BodyArmor, 500, 0);
    Start();
    // The count is written straight into the owned map, after Start, so no purchase is needed.
    ShopManager::BoughtItemsCoins()[31] = 5;
    engine::SceneObject& card = engine->CreateObject("Card");
    auto& panel = card.Add<Shop::ShopInfoPanelBodyArmor>();
    panel.CurrBodyArmorAmountText = card.AddChild("Amount").Add<engine::ui::Text>();
    // Full green becomes 00FF00 in the tag: a channel of 1 is written as FF, the alpha is left
    // out, and no hash sign is put before the digits.
    panel.m_AmountColor = {0, 1, 0, 1};
    panel.ShowInfo(armour);
    EXPECT_EQ(panel.CurrBodyArmorAmountText->GetText(), "Current amount: <color=00FF00>5</color>");
}
