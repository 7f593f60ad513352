// Tweens: moved and turned over their time in physics steps, finished ones called back in list order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/player/tweener.h"
#include "player_fixture.h"

namespace {

constexpr double kStep = 0.02;  ///< s, one physics step

class TweenerTest : public test::PlayerFixture {};

}  // namespace

TEST_F(TweenerTest, FinishedTweensCallBackInListOrderAndOneAddedMeanwhileRunsFromTheNextStep) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    Game::Tweener& tweener = Game::Tweener::Instance();
    std::vector<int> calls;
    // A tween of no time lands on its target in its first step; a longer one gets there on its last.
    tweener.MoveTo(a, {4, 0, 0}, 0, [&] {
        calls.push_back(1);
        tweener.MoveTo(a, {4, 2, 0}, 0, [&] { calls.push_back(3); });
    });
    tweener.RotateTo(b, engine::Euler(0, 90, 0), 0, [&] { calls.push_back(2); });
    tweener.MoveTo(b, {0, 0, 1}, 2 * kStep);
    Frames(1, kStep);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.Position(), (engine::Vec3{4, 0, 0}));
    EXPECT_NEAR(b.Position().z, 0.5f, 1e-4f);
    Frames(1, kStep);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.Position(), (engine::Vec3{4, 2, 0}));
    EXPECT_NEAR(b.Position().z, 1, 1e-4f);
    Frames(1, kStep);
    EXPECT_EQ(calls.size(), 3u) << "each tween calls back once";
}
