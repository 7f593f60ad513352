#pragma once
// A bare engine with a data folder of its own, for the arena's rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/core/core_fixture.h"

class ArenaTest : public test::EngineFixture {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        test::EngineFixture::SetUp();
    }
    engine::SceneObject& Root(const std::string& name = "Root") { return engine->ActiveScene().CreateRoot(name); }
    void Run(double seconds, double frame = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += frame) engine->Frame(frame);
    }
};
