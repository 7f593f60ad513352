#pragma once
// A platform without drawing on a fresh data folder, and a bare engine with one empty scene, with or without physics.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform.h"
#include "scratch_folder.h"

namespace test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { platform.reset(); }
    void Open() {
        engine::PlatformSettings s;
        s.mode = engine::DrawMode::None;
        if (dataDir.empty()) dataDir = folder.emplace("skywarden-core").String();
        s.dataDir = dataDir;
        auto opened = engine::Platform::Open(s);
        ASSERT_TRUE(opened.platform) << opened.error;
        platform = std::move(opened.platform);
    }
    /// Closes and opens the store again, as a restart does.
    void Reopen() {
        platform.reset();
        Open();
    }
    engine::Store& Prefs() { return platform->Preferences(); }

    std::optional<ScratchFolder> folder;  ///< unless a test names a folder of its own
    std::string dataDir;
    std::unique_ptr<engine::Platform> platform;
};

/// The store plus an engine stepped at 30 frames a second.
class EngineFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine = std::make_unique<engine::Engine>();
        AddModules(*engine);
        engine->RegisterScene("Empty", [](engine::Scene&) {});
        engine->LoadScene("Empty");
        Frames(1);
    }
    /// Services a test needs in place before the first scene loads.
    virtual void AddModules(engine::Engine&) {}
    void TearDown() override {
        engine->Shutdown();
        EXPECT_EQ(engine->CaughtExceptions(), expectedExceptions);
        engine.reset();
        StoreFixture::TearDown();
    }
    void Frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine->Frame(seconds);
    }
    std::unique_ptr<engine::Engine> engine;
    int expectedExceptions = 0;
};

/// The engine with physics, for the rules that ride on colliders.
class PhysicsFixture : public EngineFixture {
protected:
    void AddModules(engine::Engine& e) override { e.AddModule<engine::PhysicsModule>(); }
};

}  // namespace test
