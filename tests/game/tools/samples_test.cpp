// The camera framework's sample classes: a dying enemy counts one corpse, an enemy without a player idles, the
// health bar never turns inside out, the click marker's opening curve and the stopwatch lines.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/tools/samples/demo_parts.h"
#include "game/tools/samples/enemy_ai.h"

namespace {
namespace Extras = Game::Character::Extras;

class SamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.RegisterScene("Empty", [](engine::Scene&) {});
        e.LoadScene("Empty");
    }
    void TearDown() override { e.Shutdown(); }
    engine::Engine e;
};

TEST_F(SamplesTest, AZombiesDeathCountsExactlyOneCorpseAndOneKill) {
    auto& hud = e.CreateObject("Hud").Add<Extras::ZombieHUD>();
    auto& zombie = e.CreateObject("Zombie").Add<Extras::Zombie>();
    e.Frame(0.02);
    // The counter is static and may already hold corpses from other tests, so only its rise by one
    // is checked.
    const int corpses = Extras::EnemyAI::corpseCounter;
    zombie.Die();
    e.Frame(0.02);
    EXPECT_EQ(Extras::EnemyAI::corpseCounter, corpses + 1);
    EXPECT_EQ(zombie.animState, Extras::EnemyAI::AnimationState::Dead);
    EXPECT_EQ(hud.Zombies, 1);
    EXPECT_EQ(hud.Worms, 0);
}

TEST_F(SamplesTest, AnEnemyWithoutAPlayerStaysIdle) {
    auto& worm = e.CreateObject("Worm").Add<Extras::CaveWorm>();
    // Fifty frames of 0.02 s give the worm a full second in which it could have moved or changed
    // state.
    for (int i = 0; i < 50; ++i) e.Frame(0.02);
    EXPECT_EQ(worm.animState, Extras::EnemyAI::AnimationState::Idle);
    EXPECT_EQ(worm.Owner().Position(), engine::Vec3{0});
}

TEST(HealthBar, NegativeHealthReadsAsATenthAndTheBarShrinksFromTheTop) {
    Extras::HealthBar bar;
    bar.SetHealth(-5);
    EXPECT_FLOAT_EQ(bar.health, 0.1f);
    // Height isn't strictly proportional to health: 100 gives 200, but 50 gives 97.5 and not 100.
    // The last pair is the floor that SetHealth(-5) ends at, where the bar is still 0.2 high.
    const std::pair<float, float> heights[] = {{100, 200}, {50, 97.5f}, {0.1f, 0.2f}};
    for (auto [health, height] : heights) {
        bar.SetHealth(health);
        EXPECT_NEAR(bar.FullHeight(), height, 0.01f) << health;
    }
}

TEST(RTSProjector, TheMarkerOpensFromNarrowToWideAndRestsWide) {
    Extras::RTSProjector p;
    p.AnimTimeout = 1;
    p.FovMin = 20;
    p.FovMax = 40;
    // The first number is the time remaining, so the list runs from the start of the animation to
    // its end. With limits of 20 and 40, the middle value 30 comes at three quarters and at one
    // quarter of the time, and the full 40 at the start, halfway and at the end.
    const std::pair<float, float> curve[] = {{1, 40}, {0.75f, 30}, {0.5f, 40}, {0.25f, 30}, {0, 40}};
    for (auto [remaining, fov] : curve) {
        p.timeout = remaining;
        EXPECT_NEAR(p.FieldOfView(), fov, 0.01f) << remaining;
    }
}

TEST(Profiler, EachStopwatchGivesOneLineInMillisecondsAndMicroseconds) {
    using Game::Character::Utils::Profiler;
    // The stopwatches are static and shared by the whole process, so leftovers would break the
    // check on how the text begins.
    Profiler::Clear();
    Profiler::Start("Solve");
    Profiler::End("Solve");
    // Ending a stopwatch that was never started must add no line.
    Profiler::End("NeverStarted");
    const std::string text = Profiler::GetResults();
    // rfind with position 0 can match only at the very start, so this means "begins with".
    EXPECT_EQ(text.rfind("Solve ", 0), 0u) << text;
    EXPECT_NE(text.find(" [ms] | "), std::string::npos);
    EXPECT_NE(text.find(" [us]\n"), std::string::npos);
    EXPECT_EQ(text.find("NeverStarted"), std::string::npos);
}

}  // namespace
