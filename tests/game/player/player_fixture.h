#pragma once
// A bare engine with one empty scene for the hero's rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace test {

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.RegisterScene("Game", [](engine::Scene&) {});
        engine.RegisterScene("Menu", [](engine::Scene&) {});
        engine.LoadScene("Empty");
        Frames(1);
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    engine::SceneObject& Object(const std::string& name = "Object") { return engine.CreateObject(name); }

    engine::Engine engine;
};

}  // namespace test
