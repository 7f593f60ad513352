// Every item the shop lists for a price, bought through the shop's own buttons by a player who can afford them all:
// the price leaves the right purse, the item is worn, slotted or kept, and all of it is still owned after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/items/game_item.h"
#include "game/items/stuff_manager.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

using Game::Items::ItemsTypes;
using play::Play;
using namespace shop_play;

namespace {

constexpr int kMoney = 5'000'000, kGems = 5'000;

/// A rich player of the highest level, whose save is of this version.
play::PlayOptions RichVeteran() {
    play::PlayOptions o = With(kMoney, kGems);
    auto start = o.arrange;
    o.arrange = [start](engine::Store& prefs, engine::Store& settings) {
        start(prefs, settings);
        prefs.SetString("VersionKey", "1.3");
        prefs.SetString("v1_3_LvLPlayerInfo", R"({"$content":50,"$type":"System.Int32"})");
        // The tenth purchase's achievement long earned, so its gems do not muddle the purses.
        prefs.SetString(
            "v1_3_Regular Customer",
            R"({"isDone":true,"achiveCounter":10,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    };
    return o;
}

struct Listed {
    std::string category;  ///< the category button's text
    int id = 0;
};

/// The shop's lists as built: each entry with a price, under the category that lists it, in screen order; the
/// bonuses first, as the VIP levels they sell open items of other lists.
std::vector<Listed> PricedEntries(Play& p) {
    std::vector<Listed> out;
    for (auto* category : p.Engine().FindObjectsOfType<Game::Shop::ShopCategory>(true)) {
        const engine::SceneObject* list = category->Container.TryGet();
        const std::string name = category->Owner().Name().substr(std::string("Category").size());
        if (!list) continue;
        for (auto* entry : p.Engine().FindObjectsOfType<Game::Shop::ShopItem>(true)) {
            const Game::Items::GameItem* item = entry->GameItem.TryGet();
            if (!item || !entry->Owner().IsChildOf(*list) || item->ShopVariables.price <= 0) continue;
            if (item->ShopVariables.Hider && item->ShopVariables.Hider->IsHide()) continue;  // the wheel's prize
            out.push_back({name, item->ID});
        }
    }
    std::stable_partition(out.begin(), out.end(), [](const Listed& e) { return e.category == "Bonuses"; });
    return out;
}

/// Kinds that are used up or take effect on receipt rather than being worn.
bool Consumable(ItemsTypes type) {
    return type == ItemsTypes::HealthKit || type == ItemsTypes::BodyArmor || type == ItemsTypes::PatronContainer ||
           type == ItemsTypes::Bonus || type == ItemsTypes::Pack;
}

}  // namespace

TEST(ShopCatalogue, EveryPricedItemIsBoughtForItsPriceUsedOrWornAndOwnedAfterARestart) {
    Play p(RichVeteran());
    IntoCity(p);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    const std::vector<Listed> entries = PricedEntries(p);
    ASSERT_GT(entries.size(), 40u) << "the shop lists the catalogue";
    std::map<int, bool> bought;  ///< id -> priced in gems
    std::set<std::string> pictured;

    for (const Listed& e : entries) {
        SCOPED_TRACE(e.category + " " + Entry(e.id));
        ASSERT_TRUE(p.Tap("Category" + e.category));
        p.Frames(1);
        ASSERT_TRUE(TapEntry(p, e.id));
        p.Frames(1);
        const Game::Items::GameItem* item = Game::ShopManager::Instance()->CurrentItem()->GameItem.TryGet();
        ASSERT_NE(item, nullptr);
        const auto& v = item->ShopVariables;
        if (pictured.insert(e.category).second) p.Picture("shop_list_" + e.category);  // each list with its preview
        if (!Game::ShopManager::ItemAvailableForBuy(*item)) {
            // Only what an earlier purchase in this list already gave: a pack's contents, a bonus's level.
            EXPECT_TRUE(Game::ShopManager::BoughtAlredy(*item) || item->Type == ItemsTypes::Bonus) << v.Name;
            continue;
        }
        ASSERT_TRUE(Visible("Buy")) << v.Name;
        const int money = Game::PlayerInfoManager::Money(), gems = Game::PlayerInfoManager::Gems();
        const int count = Game::ShopManager::GetBIValue(item->ID, v.gemPrice);
        ASSERT_TRUE(p.Tap("Buy"));
        p.Frames(2);
        if (v.gemPrice) {
            EXPECT_EQ(Game::PlayerInfoManager::Gems(), gems - v.price) << v.Name;
        } else {
            EXPECT_EQ(Game::PlayerInfoManager::Money(), money - v.price) << v.Name;
            EXPECT_EQ(Game::PlayerInfoManager::Gems(), gems) << v.Name;
        }
        EXPECT_EQ(Game::ShopManager::GetBIValue(item->ID, v.gemPrice), count + v.PerStackAmount) << v.Name;
        bought[item->ID] = v.gemPrice;
        // A gun or a power asks for its slot: the player picks the first one open to it.
        if (auto* dialog = Game::ShopManager::Instance()->CurrentDialogPanel();
            dialog && dialog->Owner().ActiveInHierarchy()) {
            for (auto& slot : dialog->DialogHelpers)
                if (slot && slot->Button->Interactable() && !slot->BuyFirst) {
                    p.Tap(slot->Owner().Name());
                    break;
                }
            p.Frames(1);
            if (dialog->Owner().ActiveInHierarchy()) p.Tap("DialogClose");
            p.Frames(1);
        }
        EXPECT_TRUE(Game::Items::StuffManager::AlredyEquiped(*item) || Visible("Equip") || Consumable(item->Type))
            << v.Name << " is neither worn nor offered to wear";
    }
    p.Picture("shop_catalogue_bought");
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);  // an armour kit fills the empty armour as the HUD comes back
    std::map<int, int> owned;
    for (const auto& [id, inGems] : bought) owned[id] = Game::ShopManager::GetBIValue(id, inGems);

    p.Restart();
    IntoCity(p);
    for (const auto& [id, count] : owned) EXPECT_EQ(Game::ShopManager::GetBIValue(id, bought[id]), count) << Entry(id);
}
