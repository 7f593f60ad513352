#pragma once
// A bare engine with a data folder of its own, for the arena's rules.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

class ArenaTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        dir =
            std::filesystem::temp_directory_path() / ("skywarden-arena-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        engine::PlatformSettings s;
        s.mode = engine::DrawMode::None;
        s.dataDir = dir.string();
        platform = engine::Platform::Open(s).platform;
        ASSERT_TRUE(platform);
        engine = std::make_unique<engine::Engine>();
        engine->RegisterScene("Empty", [](engine::Scene&) {});
        engine->LoadScene("Empty");
        engine->Frame(kFrame);
    }
    void TearDown() override {
        engine->Shutdown();
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        platform.reset();
        std::filesystem::remove_all(dir);
    }
    engine::SceneObject& Root(const std::string& name = "Root") { return engine->ActiveScene().CreateRoot(name); }
    void Run(double seconds, double frame = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += frame) engine->Frame(frame);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
};
