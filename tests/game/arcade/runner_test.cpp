// The arcade's switching and the runner's rules: the pool's order, one spawn chain, speed and score, the best.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/template.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/runner_game_manager.h"
#include "game/arcade/runner_player.h"
#include "game/arcade/spawner.h"
#include "game/core/core_fixture.h"
#include "game/core/game_layers.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 50;

class RunnerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that starting the engine already logs at this level.
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        test::EngineFixture::SetUp();
    }
    void AddModules(engine::Engine& e) override { e.AddModule<engine::PhysicsModule>(); }
    void Seconds(double s) {
        for (int i = 0; i < int(s / kFrame + 0.5); ++i) engine->Frame(kFrame);
    }
    static engine::Template Obstacle(const char* name) {
        return engine::Template(name, [](engine::SceneObject& o) {
            // ActiveObstacles finds the copies by this tag, so an obstacle built without it would
            // go uncounted.
            o.SetTag(RunnerObstacle::kTag);
            o.Add<RunnerObstacle>();
        });
    }
    /// A runner without pictures: manager, spawner with a crate and a bird, no player.
    RunnerGameManager& Game(float timeMin = 100, float timeMax = 100) {
        auto& root = engine->CreateObject("Runner");
        auto& game = root.Add<RunnerGameManager>();
        auto& spawner = root.AddChild("Spawner").Add<Spawner>();
        spawner.SpawnObjects = {Obstacle("Crate"), Obstacle("Bird")};
        // The default delay of 100 seconds is longer than any run here, so a test that does not
        // pass its own times sees just the spawn made at the start.
        spawner.timeMin = timeMin;
        spawner.timeMax = timeMax;
        game.spawner = spawner;
        engine->Frame(kFrame);  // the spawner starts: pools and spawns once
        return game;
    }
    int ActiveObstacles() {
        int n = 0;
        // Pooled copies carry the tag too, so only the active ones are added; the bool counts as 0
        // or 1.
        for (auto* o : engine->FindAllWithTag(RunnerObstacle::kTag)) n += o->ActiveSelf();
        return n;
    }
    // Reads the saved setting rather than a field of the manager, so it proves the best was
    // written. The default of -1 tells "never stored" from a best of 0.
    float Stored() const { return float(platform->Settings().GetFloat(RunnerGameManager::kHiscoreKey, -1)); }
};

TEST_F(RunnerTest, ThePoolHandsOutTwentyOfEachTemplateInOrderAndBirdsFlyHigher) {
    Spawner& spawner = *Game().spawner;
    ASSERT_EQ(spawner.objectPool.size(), 39u);  // 40 copies, one already out
    // The start already took one crate, so these 19 calls bring the total to 20 and use up the
    // crates. The queue holds all copies of one template before the next, which is why the 21st is
    // a bird.
    for (int i = 2; i <= 20; ++i) spawner.Spawn();
    EXPECT_EQ(spawner.activeObjects.back()->Name(), "Crate(Clone)");
    spawner.Spawn();  // the 21st
    const engine::SceneObject& bird = *spawner.activeObjects.back();
    EXPECT_EQ(bird.Name(), "Bird(Clone)");
    EXPECT_FLOAT_EQ(bird.LocalPosition().y, Spawner::kBirdHeight);
    // A returned obstacle goes to the back of the queue.
    engine::SceneObject& first = *spawner.activeObjects.front();
    spawner.ReturnToPool(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(&*spawner.objectPool.back(), &first);
    // 21 were out and one came back.
    EXPECT_EQ(spawner.activeObjects.size(), 20u);
}

TEST_F(RunnerTest, OnlyOneSpawnIsPendingWhateverStartsTheGame) {
    RunnerGameManager& game = Game(1.0f, 1.0f);
    game.NewGame();  // the play button right after the spawner's own start
    // The extra half second keeps the count away from the moment of a spawn. A second chain left
    // running beside the first would give about ten more obstacles instead of five.
    Seconds(5.5);
    EXPECT_EQ(ActiveObstacles(), 1 + 5) << "one chain: a spawn a second";
    game.ExitButton();
    game.PlayButton();
    Seconds(3.5);
    // The six obstacles of the earlier run must be gone and its pending spawn replaced: one at the
    // start, then one in each of three seconds.
    EXPECT_EQ(ActiveObstacles(), 1 + 3);
    game.GameOver();
    EXPECT_FALSE(game.spawner->SpawnPending());
    EXPECT_EQ(ActiveObstacles(), 0);
    // Game over leaves the time scale at 0, where no delay would run out and the check below would
    // pass even with a spawn still pending.
    engine::Time::SetTimeScale(1);
    Seconds(3);
    EXPECT_EQ(ActiveObstacles(), 0) << "game over cancels the chain";
}

TEST_F(RunnerTest, SpeedAndScoreRiseWithTimeAndGameOverFreezesAndKeepsTheBest) {
    RunnerGameManager& game = Game();
    auto& score = engine->CreateObject("Score").Add<engine::ui::Text>();
    game.scoreText = score;
    game.NewGame();
    Seconds(10);
    // Speed starts at 5 and gains 0.1 a second, so ten seconds give 6. The score is then 20 x (50
    // + 5) = 1100, with a tolerance for summing it frame by frame.
    EXPECT_NEAR(game.gameSpeed, 6.0f, 0.02f);
    EXPECT_NEAR(game.score, 1100.0f, 5.0f);  // the integral of 20 x (5 + 0.1 t)
    EXPECT_EQ(score.GetText(), RunnerGameManager::Digits(game.score));
    // The fraction is cut off, not rounded, and the number is padded to five digits; a longer one
    // is shown whole.
    EXPECT_EQ(RunnerGameManager::Digits(42.9f), "00042");
    EXPECT_EQ(RunnerGameManager::Digits(123456.0f), "123456");

    const float ended = game.score;
    game.GameOver();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(game.gameSpeed, 0.0f);
    EXPECT_FLOAT_EQ(Stored(), ended);
    Seconds(1);
    EXPECT_FLOAT_EQ(game.score, ended) << "nothing moves after the end";

    // A shorter run leaves the best alone.
    game.NewGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // One second earns about 20 x 5.05 = 101, far below the stored best. Had NewGame kept the old
    // score, the sum would beat it and the last check would fail.
    Seconds(1);
    game.GameOver();
    EXPECT_FLOAT_EQ(Stored(), ended);
}

TEST_F(RunnerTest, TheMachineStartsOncePerEntryAndLeavingRestoresTheCity) {
    GameLayers::DefineLayers();
    auto& city = engine->CreateObject("City");
    auto& ambient = engine->CreateObject("Ambient");
    // Ambient is in neither of the manager's lists; it is hidden and shown through its tag alone.
    ambient.SetTag(ArcadeManager::kAmbientTag);
    auto& runner = engine->CreateObject("RunnerWorld");
    runner.SetActive(false);
    auto& arcade = engine->CreateObject("Arcade").Add<ArcadeManager>();
    arcade.Dazavo_Object = {city};
    arcade.Runner_Object = {runner};

    auto& machine = engine->CreateObject("Machine", {0, 1, 0});
    // The trigger reaches from x -1 to 1, so the hero at x 10 starts well outside and the first
    // move to x 0 counts as an entry.
    machine.Add<engine::BoxCollider>(engine::Vec3{2, 2, 2}).SetTrigger(true);
    auto& detect = machine.Add<ArcadeDetect>();
    detect.arcadeManager = arcade;
    auto& hero = engine->CreateObject("Hero", {10, 1, 0});
    hero.SetTag(Tags::Player);
    hero.Add<engine::BoxCollider>(engine::Vec3{0.5f, 1.8f, 0.5f});
    Seconds(0.1);

    hero.SetPosition({0, 1, 0});
    Seconds(0.1);
    EXPECT_TRUE(detect.check);
    EXPECT_TRUE(runner.ActiveSelf());
    EXPECT_FALSE(city.ActiveSelf());
    EXPECT_FALSE(ambient.ActiveSelf());

    // Leaving has to undo this as well, or the city would come back with its time standing still.
    engine::Time::SetTimeScale(0);  // a game over
    arcade.ExitGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(city.ActiveSelf());
    EXPECT_TRUE(ambient.ActiveSelf());
    EXPECT_FALSE(runner.ActiveSelf());
    Seconds(0.5);
    EXPECT_FALSE(runner.ActiveSelf()) << "standing on in the volume does not start it again";

    // Walking out clears the check flag, and only after that can a new entry start the machine
    // again.
    hero.SetPosition({10, 1, 0});
    Seconds(0.1);
    EXPECT_FALSE(detect.check);
    hero.SetPosition({0, 1, 0});
    Seconds(0.1);
    EXPECT_TRUE(runner.ActiveSelf()) << "walking back in does";

    // The runner is on at this point and ambient hidden, so the first toggle shows it and the
    // second hides it again.
    arcade.ToggleActiveState();
    EXPECT_TRUE(ambient.ActiveSelf());
    arcade.ToggleActiveState();
    EXPECT_FALSE(ambient.ActiveSelf());
}

}  // namespace
