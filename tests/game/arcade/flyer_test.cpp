// The flyer's rules in a bare 2D world: the hover before the first tap, the pool that ignores a pair already
// returned, scoring and crashing through real contacts, and the freeze after a crash.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/template.h"
#include "game/arcade/flyer_game.h"
#include "game/arcade/flyer_scenery.h"
#include "game/arcade/flyer_spawner.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 50;

// Each test gets a fresh engine with 2D physics and an empty scene. Build must run before Fly,
// because Fly uses the body pointer that Build fills in.
class FlyerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        // The game state is a static shared by all tests in the process, so it is set here as well
        // as in TearDown; a test that ends in Dead or Playing must not leak that into the next.
        GameStateManager::GameState = GameState::Intro;
        engine = std::make_unique<engine::Engine>();
        engine->AddModule<engine::Physics2DModule>();
        engine->RegisterScene("Empty", [](engine::Scene&) {});
        engine->LoadScene("Empty");
        engine->Frame(kFrame);
    }
    void TearDown() override {
        engine->Shutdown();
        // The count has to be read between Shutdown and reset, while the engine object still
        // exists.
        EXPECT_EQ(engine->CaughtExceptions(), 0);
        engine.reset();
        GameStateManager::GameState = GameState::Intro;
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a quotient a hair under a whole number does
        // not lose one: 0.1 s is 5 frames, 0.5 s is 25.
        for (int i = 0; i < int(s / kFrame + 0.5); ++i) engine->Frame(kFrame);
    }
    static void Tagged(engine::SceneObject& o, const char* tag, engine::Vec2 size) {
        o.SetTag(tag);
        o.Add<engine::BoxCollider2D>(size).SetTrigger(true);
    }
    /// A pair with its gap at the pair's origin, 0.4 high, stacks 0.2 wide.
    static engine::Template Pair() {
        return engine::Template("Pair", [](engine::SceneObject& pair) {
            pair.Add<PipeMoveScript>();
            // Each stack is 2 high and centred 1.2 from the origin, so its inner edge lies at 1.2
            // - 1 = 0.2. The gap trigger fills the space from -0.2 to 0.2 and touches neither
            // stack.
            Tagged(pair.AddChild("Top", {0, 1.2f, 0}), FlyerScript::kPipeTag, {0.2f, 2});
            Tagged(pair.AddChild("Bottom", {0, -1.2f, 0}), FlyerScript::kPipeTag, {0.2f, 2});
            Tagged(pair.AddChild("Gap"), FlyerScript::kGapTag, {0.05f, 0.4f});
        });
    }
    /// Manager, spawner (no spawns unless asked), a floor at y -2 and a bird at the origin.
    void Build() {
        auto& root = engine->CreateObject("Flyer");
        game = &root.Add<FlyerGameManager>();
        game->GameRoot = root.AddChild("Field");
        game->GameOverPanel = root.AddChild("Over");
        game->GameOverPanel->SetActive(false);
        auto& spawner = root.AddChild("Spawner").Add<SpawnerScript>();
        spawner.SpawnObjects = {Pair()};
        spawner.poolSize = 3;
        // A delay of 100 seconds outlasts every test here, so pairs appear only through explicit
        // Spawn calls.
        spawner.timeMin = spawner.timeMax = 100;
        game->Spawner = spawner;
        floor = &root.AddChild("Floor", {0, -2, 0});
        floor->SetTag(FlyerScript::kFloorTag);
        // Unlike the pipes this collider is solid. It is 1 high around y -2, so its top is at -1.5
        // and the bird, 0.1 in radius, lands with its centre near -1.4.
        floor->Add<engine::BoxCollider2D>(engine::Vec2{20, 1});
        floor->Add<FloorMoveScript>();
        // Only the bird sits under GameRoot; the spawner and the floor are its siblings, so
        // switching GameRoot off after a crash leaves those two active.
        auto& birdObject = game->GameRoot->AddChild("Bird");
        body = &birdObject.Add<engine::Rigidbody2D>();
        body->SetFreezeRotation(true);
        birdObject.Add<engine::CircleCollider2D>(0.1f);
        bird = &birdObject.Add<FlyerScript>();
        bird->XSpeed = 0;
        bird->GameManager = *game;
        engine->Frame(kFrame);
    }
    // Starts the flight without a tap. Both steps are needed: the state lets pairs spawn, and the
    // body is not simulated during the intro.
    void Fly() {
        GameStateManager::GameState = GameState::Playing;
        body->SetSimulated(true);
    }
    std::unique_ptr<engine::Engine> engine;
    // These point at objects the engine owns. They are null until Build runs and must not be used
    // once TearDown has reset the engine.
    FlyerGameManager* game = nullptr;
    FlyerScript* bird = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::SceneObject* floor = nullptr;
};

TEST_F(FlyerTest, BeforeTheFirstTapNoPipeComesAndFallingIsHeldBack) {
    Build();
    EXPECT_FALSE(body->Simulated()) << "the bird waits on its perch";
    game->Spawner->Spawn();
    EXPECT_TRUE(game->Spawner->activeObjects.empty());
    // Let it fall in the intro: the hover keeps the drop near one unit a second.
    body->SetSimulated(true);
    // Holds the lowest vertical velocity seen, that is the fastest fall, over 50 frames or one
    // second. The upper bound below also demands a real fall, so a hover that stopped the bird
    // dead would fail.
    float slowest = 0;
    for (int i = 0; i < 50; ++i) {
        engine->Frame(kFrame);
        slowest = std::min(slowest, body->Velocity().y);
    }
    EXPECT_GT(slowest, -1.5f);
    EXPECT_LT(slowest, -0.9f);
}

TEST_F(FlyerTest, PairsComeAtRandomHeightsAndAnIdlePairReturnsOnlyOnce) {
    Build();
    Fly();
    SpawnerScript& spawner = *game->Spawner;
    for (int i = 0; i < 3; ++i) spawner.Spawn();
    ASSERT_EQ(spawner.activeObjects.size(), 3u);
    for (const auto& pair : spawner.activeObjects) {
        EXPECT_EQ(pair->Parent(), &spawner.Owner());
        EXPECT_GE(pair->LocalPosition().y, SpawnerScript::kHeightMin);
        EXPECT_LE(pair->LocalPosition().y, SpawnerScript::kHeightMax);
    }
    engine::SceneObject& first = *spawner.activeObjects.front();
    // Every collider of a pair reports it to the destroyer: the second report must not queue it again.
    spawner.ReturnToPool(first);
    spawner.ReturnToPool(first);
    // All three pairs were out, so the queue was empty before the first return; a size of 2 would
    // mean the same pair could be handed out twice.
    EXPECT_EQ(spawner.objectPool.size(), 1u);
    EXPECT_FALSE(first.ActiveSelf());
    spawner.Spawn();
    // The first call takes the one returned pair and brings the count from 2 back to 3. This one
    // finds the pool empty and must add nothing.
    spawner.Spawn();
    EXPECT_EQ(spawner.activeObjects.size(), 3u) << "a pool of three hands out three, the returned one again";
}

TEST_F(FlyerTest, AGapScoresTheFloorKillsAndTheCrashFreezesTheWorld) {
    Build();
    // A pair straddling the bird's fall: it drops through the gap, then onto the floor.
    Fly();
    game->Spawner->Spawn();
    engine::SceneObject& pair = *game->Spawner->activeObjects.front();
    pair.SetPosition({0, -0.5f, 0});
    // With the pair at y -0.5 the upper stack would span -0.3 to 1.7, over the bird's start at 0,
    // and the lower one would block the way down. Only the gap, from -0.7 to -0.3, is left to
    // meet.
    pair.Find("Top")->SetActive(false);
    pair.Find("Bottom")->SetActive(false);
    ASSERT_TRUE([&] {
        // Stops on the first frame that is no longer Playing, so the waits below count from the
        // crash. The cap of 200 frames, 4 seconds, keeps a bird that never lands from hanging the
        // test.
        for (int i = 0; i < 200 && GameStateManager::GameState == GameState::Playing; ++i) engine->Frame(kFrame);
        return GameStateManager::GameState == GameState::Dead;
    }()) << "the floor ends the flight";
    EXPECT_EQ(game->Score, 1);
    EXPECT_LE(bird->birdRotation.z, 0.0f) << "falling tips the nose down";

    const engine::Vec3 pairAt = pair.Position(), floorAt = floor->LocalPosition();
    bird->birdRotation.z = 0;
    Seconds(0.5);
    EXPECT_EQ(pair.Position(), pairAt) << "nothing moves while dead";
    EXPECT_EQ(floor->LocalPosition(), floorAt);
    EXPECT_FALSE(game->GameOverPanel->ActiveSelf());
    // Together with the 0.5 s above this makes 1.1 s since the crash, so the panel must appear
    // somewhere between those two moments.
    Seconds(0.6);
    EXPECT_TRUE(game->GameOverPanel->ActiveSelf());
    EXPECT_FALSE(game->GameRoot->ActiveSelf());
    EXPECT_TRUE(game->Spawner->activeObjects.empty());
    EXPECT_FALSE(body->Simulated());
    EXPECT_EQ(bird->Owner().Position(), engine::Vec3{0}) << "back on the perch";

    game->RestartGame();
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
    EXPECT_TRUE(game->GameRoot->ActiveSelf());
}

TEST_F(FlyerTest, TheTiltStaysWithinItsLimitsAndAPipeKills) {
    Build();
    Fly();
    // Five units a second up for one second, then down for two, would carry the bird to about y
    // -5, through the floor. Without gravity the set velocities are not bent on the way.
    floor->SetActive(false);
    body->SetGravityScale(0);
    body->SetVelocity({0, 5});
    Seconds(1);
    EXPECT_FLOAT_EQ(bird->birdRotation.z, 45.0f);
    EXPECT_EQ(bird->flyerYAxisTravelState, FlyerScript::FlyerYAxisTravelState::GoingUp);
    body->SetVelocity({0, -5});
    Seconds(2);
    EXPECT_FLOAT_EQ(bird->birdRotation.z, -90.0f);

    game->Spawner->Spawn();
    engine::SceneObject& pair = *game->Spawner->activeObjects.front();
    // The lower stack's centre is 1.2 below the pair's origin, which puts it right on the bird.
    // The gap trigger stays more than a unit above, hence the score of 0.
    pair.SetPosition(bird->Owner().Position() + engine::Vec3{0, 1.2f, 0});  // the bird inside the lower stack
    Seconds(0.1);
    EXPECT_EQ(GameStateManager::GameState, GameState::Dead);
    EXPECT_EQ(game->Score, 0);
}

// Runs without the fixture, so it makes its own engine and has to set and restore the shared game
// state by hand.
TEST(FlyerFloor, WrapsAfterOneTile) {
    engine::Engine e;
    e.RegisterScene("Empty", [](engine::Scene&) {});
    e.LoadScene("Empty");
    GameStateManager::GameState = GameState::Playing;
    auto& floor = e.CreateObject("Floor", {-3.95f, 0.3f, 0});
    floor.Add<FloorMoveScript>();
    e.Frame(0.1);
    // One frame of 0.1 s takes the floor from -3.95 to -0.1, a net jump of 3.85 to the right
    // although it scrolls left; the height must come through unchanged.
    EXPECT_NEAR(floor.LocalPosition().x, -0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(floor.LocalPosition().y, 0.3f);
    e.Shutdown();
    GameStateManager::GameState = GameState::Intro;
}

}  // namespace
