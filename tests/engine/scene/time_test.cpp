// Fixed physics steps, time scale and clamped stalls.
#include <gtest/gtest.h>

#include "scene_fixture.h"

using namespace engine;
using test::SceneFixture;

namespace {
// Stores the delta read inside the physics step, so a test can check it after the frame has ended.
struct StepProbe : Component {
    int physics = 0, frames = 0;
    float physicsDelta = 0;
    void PhysicsStep() override {
        ++physics;
        physicsDelta = Time::DeltaTime();
    }
    void FrameStep() override { ++frames; }
};
}  // namespace

TEST_F(SceneFixture, PhysicsRunsFiftyStepsASecondWithTheFixedStepAsDelta) {
    auto& p = Object().Add<StepProbe>();
    Frames(1);
    int start = p.physics;
    Frames(60);  // two seconds
    // Sixty frames of 1/30 s hold 2 / 0.02 = 100 steps; the tolerance allows for a step falling on
    // either side of a frame's edge.
    EXPECT_NEAR(p.physics - start, 100, 1);
    EXPECT_FLOAT_EQ(p.physicsDelta, 0.02f);
}

TEST_F(SceneFixture, AtTimeScaleZeroPhysicsStopsAndFramesGoOn) {
    auto& p = Object().Add<StepProbe>();
    Frames(2);
    Time::SetTimeScale(0);
    int physics = p.physics, frames = p.frames;
    double game = Time::GameTime(), unscaled = Time::UnscaledTime();
    Frames(30);
    EXPECT_EQ(p.physics, physics);
    EXPECT_EQ(p.frames, frames + 30);
    EXPECT_DOUBLE_EQ(Time::GameTime(), game);
    EXPECT_NEAR(Time::UnscaledTime() - unscaled, 1.0, 1e-6);
}

TEST_F(SceneFixture, ALongStallIsClampedNotCaughtUp) {
    auto& p = Object().Add<StepProbe>();
    Frames(1);
    int before = p.physics;
    engine.Frame(10.0);  // ten seconds frozen
    // Ten seconds at 0.02 s would be 500 steps; 17 steps cover at most 0.34 s.
    EXPECT_LE(p.physics - before, 17);
    EXPECT_LT(Time::GameTime(), 1.0);
}

TEST_F(SceneFixture, GameTimeSurvivesSceneLoadsAndLevelTimeRestarts) {
    Frames(30);
    engine.RegisterScene("Other", [](Scene&) {});
    engine.LoadScene("Other");
    Frames(15);
    // 30 + 15 frames at 1/30 s make 1.5 s of game time; only the 15 after the load count for the
    // level.
    EXPECT_NEAR(Time::GameTime(), 1.5, 1e-3);
    EXPECT_NEAR(Time::LevelTime(), 0.5, 1e-3);
}
