/*
 * Builds the platform before the engine for each test and takes both down in reverse order, so the
 * engine still has its platform while it shuts down. Tests create objects in the loaded scene and
 * step frames of a chosen length.
 */
#pragma once
// A platform without drawing on a fresh data folder and a bare engine with one empty scene, for the hero's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "scratch_folder.h"

namespace test {

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        engine::PlatformSettings s;
        s.mode = engine::DrawMode::None;
        s.dataDir = folder.String();
        auto opened = engine::Platform::Open(s);
        ASSERT_TRUE(opened.platform) << opened.error;
        platform = std::move(opened.platform);
        engine = std::make_unique<engine::Engine>();
        for (const char* name : {"Empty", "Game", "Menu"}) engine->RegisterScene(name, [](engine::Scene&) {});
        engine->LoadScene("Empty");
        Frames(1);
    }
    void TearDown() override {
        engine->Shutdown();
        // Read after Shutdown so that exceptions caught during it count too, and before the reset
        // that ends the engine.
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        platform.reset();
    }
    void Frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine->Frame(seconds);
    }
    engine::SceneObject& Object(const std::string& name = "Object") { return engine->CreateObject(name); }

    // Declared first, so destroyed last: the data folder outlives the platform that was opened on
    // it.
    ScratchFolder folder{"skywarden-hero"};
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace test
