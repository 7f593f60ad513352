#pragma once
// What the shop's plays share: a returning player with money and gems, the way into the city, and taps on the
// shop's lists as a player makes them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ui/ui_query.h"
#include "game/core/time_manager.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_info_panels.h"
#include "play/harness/play.h"

namespace shop_play {

using play::Play;

/// A returning player with that much money and those gems.
inline play::PlayOptions With(int money, int gems = 0, bool salesDrawn = true) {
    play::PlayOptions o;
    o.arrange = [money, gems, salesDrawn](engine::Store& prefs, engine::Store&) {
        const std::string storedGems = R"({"$content":)" + std::to_string(gems) + R"(,"$type":"System.Int32"})";
        prefs.SetString("v1_3_GemsPlayerInfo", storedGems);
        prefs.SetString("v1_3_AllReceivedGemsPlayerInfo", storedGems);
        // Today's sales already drawn, and none: prices stay as listed.
        const int64_t now = Game::TimeManager::FromUnixMillis(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        if (salesDrawn)
            prefs.SetString("v1_3_SalesUpdateTime",
                            R"({"$content":)" + std::to_string(now) + R"(,"$type":"System.Int64"})");
        prefs.SetString("v1_3_PPConfirmed", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_PerformanceDetected", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_MoneyPlayerInfo",
                        R"({"$content":)" + std::to_string(money) + R"(,"$type":"System.Int32"})");
    };
    return o;
}
inline bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }
/// From the menu's play button into the city.
inline void IntoCity(Play& p) {
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Menu") && Visible("PlayButton"); }));
    ASSERT_TRUE(p.Tap("PlayButton"));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); }));
    p.Frames(5);
}
inline std::string Entry(int id) { return "Item" + std::to_string(id); }
/// Scrolls the open list up, a drag at a time as a player would, until the entry is on screen; then taps it.
inline bool TapEntry(Play& p, int id) {
    constexpr int kMostDrags = 12;
    for (int i = 0; i < kMostDrags && !Visible(Entry(id)); ++i) {
        const float x = engine::ui::LocateControl(Entry(id)).point.x;
        p.Drag({x, 200}, {x, 450}, 0.25);
        p.Frames(10);
    }
    return p.Tap(Entry(id));
}

inline void OpenShopAt(Play& p, const char* category, int id) {
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap(std::string("Category") + category));
    p.Frames(1);
    ASSERT_TRUE(TapEntry(p, id));
    p.Frames(1);
}

/// Opens the shop at an item, buys it, puts it on and leaves the shop, as a player does.
inline void BuyEquipAndLeave(Play& p, const char* category, int id) {
    OpenShopAt(p, category, id);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ShopExit"));
}

/// The name on the shop card's information panel.
inline std::string ShownName() {
    auto* panel = Game::Shop::ShopInfoPanelManager::Instance()->CurrentPanel();
    return panel && panel->ItemName ? panel->ItemName->GetText() : "";
}

}  // namespace shop_play
