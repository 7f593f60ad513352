// The street arcade: walk into the machine, run, score, crash, retry, leave, and find the city as it was.
#include <gtest/gtest.h>

#include <cstdio>

#include "content/city/city_plan.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_query.h"
#include "game/arcade/runner_game_manager.h"
#include "game/arcade/runner_player.h"
#include "game/arcade/spawner.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::InGame;
using play::Play;

namespace {
bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }
Game::RunnerGameManager& Runner() { return *Game::RunnerGameManager::Instance; }
float Best() { return float(engine::Platform::Current().Settings().GetFloat(Game::RunnerGameManager::kHiscoreKey, 0)); }

/// Sets the hero down on the pavement a few steps short of the machine, facing it, and walks him in. Returns
/// the hero, who is hidden while the arcade runs.
engine::SceneObject* WalkIntoTheMachine(Play& p) {
    if (!p.Until(5, [&] { return p.SceneIs("Game"); })) return nullptr;
    p.Seconds(1);
    const engine::Vec3 machine = Content::City::Place("Arcade").Point;
    auto* hero = p.Engine().FindObjectOfType<Game::Player>();
    if (!hero) return nullptr;
    hero->Teleport(machine + engine::Vec3{0, 0.05f, -7}, engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1.5);  // the camera settles behind him
    p.Picture("arcade_machine");
    EXPECT_FALSE(Visible("RunnerPlay"));
    p.KeyDown(Key::W);
    const bool inside = p.Until(6, [&] { return Visible("RunnerPlay"); });
    p.KeyUp(Key::W);
    const engine::Vec3 at = hero->Owner().Position();
    EXPECT_TRUE(inside) << "hero at " << at.x << " " << at.y << " " << at.z;
    return inside ? &hero->Owner() : nullptr;
}
}  // namespace

TEST(ArcadePlay, RunScoreCrashRetryLeaveAndTheBestIsKept) {
    Play p(InGame());
    engine::SceneObject* hero = WalkIntoTheMachine(p);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->ActiveInHierarchy());
    EXPECT_FALSE(Visible("Jump"));
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    p.Picture("arcade_start");

    ASSERT_TRUE(p.Tap("RunnerPlay"));
    p.Seconds(0.5);
    const float ground = Runner().player->Owner().Position().y;
    p.Press(Key::Space);
    p.Seconds(0.25);
    EXPECT_GT(Runner().player->Owner().Position().y, ground + 0.8f) << "the courier jumps";
    p.Seconds(0.6);
    EXPECT_NEAR(Runner().player->Owner().Position().y, ground, 0.1f) << "and lands within 0.7 s";
    p.Picture("arcade_runner");

    // Standing still, the first obstacle ends the run.
    ASSERT_TRUE(p.Until(10, [&] { return Visible("RunnerRetry"); })) << p.Describe();
    EXPECT_TRUE(Visible("RunnerGameOver"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const float first = Runner().score;
    EXPECT_GT(first, 50.0f);
    EXPECT_FLOAT_EQ(Best(), first);
    p.Picture("arcade_runner_over");

    ASSERT_TRUE(p.Tap("RunnerRetry"));
    p.Frames(2);
    EXPECT_FALSE(Visible("RunnerGameOver"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_LT(Runner().score, 20.0f);
    // Jumping whenever an obstacle comes near keeps the courier running far longer than standing did.
    const double start = engine::Time::GameTime();
    ASSERT_TRUE(p.Until(20, [&] {
        const engine::Vec3 at = Runner().player->Owner().Position();
        bool jump = false;
        for (const auto& o : Runner().spawner->activeObjects) {
            const float gap = o->Position().x - at.x;
            if (gap > 0.4f && gap < 1.0f + Runner().gameSpeed * 0.08f) jump = true;
        }
        if (jump) p.Press(Key::Space);
        return Runner().IsOver() || engine::Time::GameTime() - start > 12;
    }));
    EXPECT_FALSE(Runner().IsOver()) << "jumps clear every obstacle; score " << Runner().score;

    ASSERT_TRUE(p.Tap("RunnerBack"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ArcadeExit"));
    p.Frames(3);
    EXPECT_TRUE(hero->ActiveInHierarchy());
    EXPECT_TRUE(Visible("Jump"));
    EXPECT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Visible("RunnerPlay"));
    // The city runs on: the hero walks away from the machine.
    const engine::Vec3 before = hero->Position();
    p.Hold(Key::S, 1.5);
    EXPECT_GT(glm::length(hero->Position() - before), 2.0f) << p.Describe();
    const float best = Best();
    EXPECT_GE(best, first);

    p.Restart();
    ASSERT_NE(WalkIntoTheMachine(p), nullptr);
    ASSERT_TRUE(p.Tap("RunnerPlay"));
    p.Frames(2);
    EXPECT_FLOAT_EQ(Best(), best);
    EXPECT_EQ(Runner().hiscoreText->GetText(), Game::RunnerGameManager::Digits(best));
}
