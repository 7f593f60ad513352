/*
 * Runs each test on a real engine that draws nothing and keeps its data in a scratch folder. SetUp
 * builds the scene, the test then adds its items through Item, and Start registers them before the
 * shop is initialised. TearDown also fails a test during which the engine caught an exception.
 */
#pragma once
// A scene with the player's counters, the item registry, the equipping service and the shop, for a test's own items.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/core/base_profile.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/kits.h"
#include "game/items/stuff_manager.h"
#include "game/player/player_info_manager.h"
#include "game/shop/sales_manager.h"
#include "game/shop/shop_manager.h"
#include "scratch_folder.h"

using namespace Game;
using namespace Game::Items;

class StoreTest : public ::testing::Test {
protected:
    // The platform is opened before the engine is made, and a scene is loaded and run for one
    // frame before objects are added to it.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        Open();
        engine = std::make_unique<engine::Engine>();
        engine->RegisterScene("Empty", [](engine::Scene&) {});
        engine->LoadScene("Empty");
        engine->Frame(1.0 / 30);
        players = &engine->CreateObject("PlayerInfoManager").Add<PlayerInfoManager>();
        engine::SceneObject& root = engine->CreateObject("Items");
        registry = &root.Add<ItemsManager>();
        root.Add<StuffManager>();
        shop = &engine->CreateObject("Shop").Add<ShopManager>();
        catalogue = &root;
        Shop::SalesManager::currentSales.clear();
    }
    // The exception count is read after Shutdown, so errors raised while closing count too, and
    // before the engine is released.
    void TearDown() override {
        engine->Shutdown();
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        platform.reset();
    }
    void Open() {
        engine::PlatformSettings s;
        s.mode = engine::DrawMode::None;
        s.dataDir = folder.String();
        platform = engine::Platform::Open(s).platform;
        ASSERT_TRUE(platform);
    }
    // A maxAmount of 0 means no limit. T picks the item class, while type is set separately and
    // need not match it.
    template <class T = GameItem>
    T& Item(int id, ItemsTypes type, int price, int maxAmount = 1, int perStack = 1, bool gems = false) {
        T& item = catalogue->AddChild("Item" + std::to_string(id)).Add<T>();
        item.ID = id;
        item.Type = type;
        item.ShopVariables.price = price;
        item.ShopVariables.MaxAmount = maxAmount;
        item.ShopVariables.PerStackAmount = perStack;
        item.ShopVariables.gemPrice = gems;
        return item;
    }
    // Call it once the items exist. Initialising the shop can draw random sales, which would
    // change prices, so they are cleared afterwards.
    void Start() {
        registry->Init();
        shop->Init();
        Shop::SalesManager::currentSales.clear();  // each test sets its own sales
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the platform
    // and engine that use it.
    test::ScratchFolder folder{"skywarden-shop"};
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    PlayerInfoManager* players = nullptr;
    ItemsManager* registry = nullptr;
    ShopManager* shop = nullptr;
    engine::SceneObject* catalogue = nullptr;
};
