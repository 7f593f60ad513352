/*
 * Gives each test a platform that draws nothing and a running engine with one empty scene, where a
 * single "Items" object carries both item services. SetUp builds platform, engine, scene and
 * services in that order, each step needing the one before. TearDown frees the engine ahead of the
 * platform, so the raw pointers to the object and its services are good only between the two. Skin
 * hangs every new item below the same object, ready for the test to register or equip.
 */
#pragma once
// A scene with the item registry and the equipping service, for a test's own clothes and accessories.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/player_store_profile.h"
#include "game/items/stuff_manager.h"
#include "scratch_folder.h"

class WardrobeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::PlatformSettings s;
        s.mode = engine::DrawMode::None;
        s.dataDir = folder.String();
        platform = engine::Platform::Open(s).platform;
        ASSERT_TRUE(platform);
        engine = std::make_unique<engine::Engine>();
        engine->RegisterScene("Empty", [](engine::Scene&) {});
        engine->LoadScene("Empty");
        engine->Frame(1.0 / 30);
        root = &engine->CreateObject("Items");
        registry = &root->Add<Game::Items::ItemsManager>();
        stuff = &root->Add<Game::Items::StuffManager>();
    }
    void TearDown() override {
        engine->Shutdown();
        engine.reset();
        platform.reset();
    }
    /// A piece of clothing or an accessory of the registry, taking up those slots.
    template <class T>
    T& Skin(int id, std::vector<Game::Items::SkinSlot> slots) {
        // The ID also goes into the object's name: Skin&lt;T&gt;(7, ...) makes "Skin7".
        T& item = root->AddChild("Skin" + std::to_string(id)).Add<T>();
        item.ID = id;
        // Settled at compile time from T: GameItemClothes itself or a class derived from it gives
        // Clothes, every other T gives Accessory.
        item.Type = std::is_base_of_v<Game::Items::GameItemClothes, T> ? Game::Items::ItemsTypes::Clothes
                                                                       : Game::Items::ItemsTypes::Accessory;
        item.OccupiedSlots = std::move(slots);
        return item;
    }

    test::ScratchFolder folder{"skywarden-wardrobe"};
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    engine::SceneObject* root = nullptr;
    Game::Items::ItemsManager* registry = nullptr;
    Game::Items::StuffManager* stuff = nullptr;
};
