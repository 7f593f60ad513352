// The flyer cabinet: walk in, flap through the chimneys, score, crash, retry, leave, and find the city running.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/flyer_game.h"
#include "game/arcade/flyer_spawner.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Game::GameState;
using play::InGame;
using play::Play;

namespace {
// Plays the flyer cabinet through the harness, sending keys and taps and then reading the
// controls, the game state and the scene objects. One test goes through the whole visit in order,
// and each stage needs the one before it: the walk in returns the hero, whose hiding and return
// are checked at either end. A small autopilot does the flying, so the score comes from real key
// presses.
bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }
GameState State() { return Game::GameStateManager::GameState; }

engine::SceneObject* WalkIntoTheFlyer(Play& p) {
    if (!p.Until(5, [&] { return p.SceneIs("Game"); })) return nullptr;
    p.Seconds(1);
    // Stays at the origin if no detector of the flyer's type is found.
    engine::Vec3 machine{0};
    for (auto* detect : p.Engine().FindObjectsOfType<Game::ArcadeDetect>())
        if (detect->GType == Game::ArcadeDetect::Gametype::Tap_Flyer) machine = detect->Owner().Parent()->Position();
    auto* hero = p.Engine().FindObjectOfType<Game::Player>();
    if (!hero) return nullptr;
    // Seven metres short of the machine on the z axis and facing along it, so holding W alone
    // walks him in.
    hero->Teleport(machine + engine::Vec3{0, 0.05f, -7}, engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1.5);
    p.Picture("flyer_machine");
    p.KeyDown(Key::W);
    const bool inside = p.Until(6, [&] { return Visible("FlyerPlay"); });
    // Released whether or not the start screen came up, so the key is not left held for later
    // steps.
    p.KeyUp(Key::W);
    EXPECT_FALSE(Visible("RunnerPlay")) << "only the flyer's machine answers";
    return inside ? &hero->Owner() : nullptr;
}

/// Flaps whenever the bird is about to sink below the middle of the next gap ahead of it.
void Autopilot(Play& p, Game::FlyerScript& bird, Game::SpawnerScript& spawner) {
    const engine::Vec3 at = bird.Owner().Position();
    // With no gap ahead the bird aims at its own height, so it flaps only once it sinks faster
    // than 0.5 a second (0.04 / 0.08).
    float target = at.y;
    float nearest = 1e9f;
    for (const auto& pair : spawner.activeObjects) {
        if (!pair) continue;
        const engine::SceneObject* gap = pair->Find("Gap");
        const float ahead = gap->Position().x - at.x;
        // A gap still counts until the bird is 0.07 past its centre; switching to the next one
        // sooner could steer it into the chimney it is leaving.
        if (ahead > -0.07f && ahead < nearest) nearest = ahead, target = gap->Position().y;
    }
    const float vy = bird.Owner().Get<engine::Rigidbody2D>()->Velocity().y;
    constexpr float kLookAhead = 0.08f;  ///< s: a press lands a frame or two late
    // Sinking at 1 a second, the bird is judged 0.08 lower than it is, so it flaps once it is less
    // than 0.04 above the target. The limit on vy stops a second press while it is still rising
    // from the last one.
    if (at.y + vy * kLookAhead < target - 0.04f && vy < 0.1f) p.Press(Key::Space);
}
}  // namespace

TEST(FlyerPlay, FlapScoreCrashRetryAndLeave) {
    Play p(InGame());
    engine::SceneObject* hero = WalkIntoTheFlyer(p);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->ActiveInHierarchy());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_FALSE(Visible("DevButton")) << "the development panel goes with the city";
    p.Picture("flyer_start");

    auto* game = p.Engine().FindObjectOfType<Game::FlyerGameManager>();
    auto* bird = p.Engine().FindObjectOfType<Game::FlyerScript>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(p.Tap("FlyerPlay"));
    p.Seconds(0.5);
    // Looked up again now that play has begun; the earlier result was never checked, and this
    // pointer serves the rest of the test.
    ASSERT_NE(bird = p.Engine().FindObjectOfType<Game::FlyerScript>(), nullptr);
    EXPECT_EQ(State(), GameState::Intro);
    EXPECT_TRUE(Visible("FlyerHint"));
    const float perch = bird->Owner().Position().y;
    p.Seconds(0.5);
    EXPECT_NEAR(bird->Owner().Position().y, perch, 1e-3f) << "the bird waits on its perch for the first tap";
    EXPECT_TRUE(game->Spawner->activeObjects.empty()) << "no chimneys before the first tap";

    p.Press(Key::Space);
    p.Frames(2);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(Visible("FlyerHint"));
    // The autopilot runs inside the polled condition. Leaving Playing also ends the wait, so a
    // crash fails at the state check below instead of using up the 40 s.
    ASSERT_TRUE(p.Until(40, [&] {
        Autopilot(p, *bird, *game->Spawner);
        return game->Score >= 3 || State() != GameState::Playing;
    })) << p.Describe();
    EXPECT_EQ(State(), GameState::Playing) << "the autopilot threads the gaps";
    EXPECT_GE(game->Score, 3);
    EXPECT_EQ(game->Scoretext->GetText(), std::to_string(game->Score));
    p.Picture("flyer_flight");

    // Hands off: the bird drops onto the ledge.
    ASSERT_TRUE(p.Until(5, [&] { return State() == GameState::Dead; }));
    // Kept so that the label can be compared once the game-over panel is up.
    const int scored = game->Score;
    p.Press(Key::Space);
    p.Frames(2);
    EXPECT_EQ(State(), GameState::Dead) << "taps do nothing after the crash";
    ASSERT_TRUE(p.Until(3, [&] { return Visible("FlyerRetry"); }));
    EXPECT_TRUE(Visible("FlyerGameOver"));
    EXPECT_EQ(game->Scoretext->GetText(), std::to_string(scored));
    EXPECT_TRUE(game->Spawner->activeObjects.empty());
    p.Picture("flyer_over");

    ASSERT_TRUE(p.Tap("FlyerRetry"));
    p.Frames(2);
    EXPECT_EQ(State(), GameState::Intro);
    EXPECT_NEAR(bird->Owner().Position().y, perch, 1e-3f) << "back on the perch";
    p.Press(Key::Space);
    p.Frames(2);
    EXPECT_EQ(game->Scoretext->GetText(), "0");

    // Nobody flaps in this second run, so it soon crashes and brings up the panel with the menu
    // button.
    ASSERT_TRUE(p.Until(5, [&] { return Visible("FlyerRetry"); }));
    ASSERT_TRUE(p.Tap("FlyerMenu"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("FlyerExit"));
    p.Frames(3);
    EXPECT_TRUE(hero->ActiveInHierarchy());
    EXPECT_NE(engine::Camera::Main(), nullptr);
    EXPECT_FALSE(Visible("FlyerPlay"));
    EXPECT_TRUE(Visible("DevButton"));
    // Moving more than 2 m shows that the hero obeys the keys again, not merely that he is
    // visible.
    const engine::Vec3 before = hero->Position();
    p.Hold(Key::S, 1.5);
    EXPECT_GT(glm::length(hero->Position() - before), 2.0f) << p.Describe();
}
