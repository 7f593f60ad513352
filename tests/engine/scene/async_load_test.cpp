// Asynchronous scene loads: progress while loading, then the scene, also when activation was held back.
#include <gtest/gtest.h>

#include "scene_fixture.h"

using namespace engine;
using test::SceneFixture;

TEST_F(SceneFixture, AnAsynchronousLoadFinishesAndReplacesTheScene) {
    engine.RegisterScene("Next", [](Scene& s) { s.CreateRoot("NextRoot"); });
    auto op = engine.LoadSceneAsync("Next");
    Frames(1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    Frames(5);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveScene().Name(), "Next");
}

TEST_F(SceneFixture, AHeldLoadWaitsAtNinetyPercentUntilAllowed) {
    engine.RegisterScene("Next", [](Scene&) {});
    auto op = engine.LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveScene().Name(), "Next");
}
