// The game camera keeps the hero in view while he stands and runs through the street, and when he is set down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::InGame;
using play::Play;

namespace {
engine::SceneObject* HeroObject(Play& p) { return p.Engine().FindWithTag("Player"); }

/// The hero's chest is inside the picture, in front of the camera and not hidden by the near plane.
::testing::AssertionResult InView(Play& p) {
    auto* manager = Game::Character::CameraManager::Instance();
    engine::SceneObject* hero = HeroObject(p);
    if (!manager || !manager->ViewCamera || !hero) return ::testing::AssertionFailure() << "no camera or hero";
    engine::Camera& cam = *manager->ViewCamera;
    engine::Vec3 chest = hero->Position() + engine::Vec3{0, 1.2f, 0};
    engine::Vec3 v = cam.WorldToViewportPoint(chest);
    float distance = engine::Distance(cam.Owner().Position(), chest);
    if (v.z <= 0.5f || v.x < 0.05f || v.x > 0.95f || v.y < 0.05f || v.y > 0.95f || distance < 1.0f)
        return ::testing::AssertionFailure()
               << "hero at viewport " << v.x << "," << v.y << " depth " << v.z << ", camera " << distance << " m away";
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST(Camera, TheHeroStaysInViewStandingAndRunning) {
    Play p(InGame());
    p.Seconds(1.5);
    EXPECT_TRUE(InView(p));
    p.Picture("camera_standing");
    p.KeyDown(Key::W);
    for (int i = 0; i < 6; ++i) {
        p.Seconds(0.5);
        EXPECT_TRUE(InView(p)) << "after " << (i + 1) * 0.5 << " s of running";
    }
    p.Picture("camera_running");
    p.KeyUp(Key::W);
}

// Set down somewhere new, at the arena, a counter or the map's mark, the hero is seen from behind at once.
TEST(Camera, AHeroSetDownElsewhereIsSeenFromBehind) {
    Play p(InGame());
    p.Seconds(1.5);
    engine::SceneObject& hero = *HeroObject(p);
    const engine::Vec3 ahead = engine::Normalized(engine::Flat(hero.Forward()));
    const engine::Vec3 turned{ahead.z, 0, -ahead.x};  // a quarter turn from where the view looks
    auto* player = hero.Get<Game::Player>();
    ASSERT_NE(player, nullptr);
    player->Teleport(hero.Position() + engine::Vec3{0, 0.05f, 0}, engine::LookRotation(turned));
    p.Seconds(0.5);
    const engine::Vec3 view =
        engine::Normalized(engine::Flat(Game::Character::CameraManager::Instance()->ViewCamera->Owner().Forward()));
    EXPECT_GT(glm::dot(view, turned), 0.95f) << "the view still looks the old way";
    EXPECT_TRUE(InView(p));
}

// The first view looks level over the street; the resting pitch, looking down on the hero, comes back as he runs
// and at once when he is set down elsewhere.
TEST(Camera, TheFirstViewOpensLevelAndSettlesToTheRestingPitch) {
    constexpr float kLevel = 0.03f;    ///< sine of the pitch within which the view counts as level
    constexpr float kResting = 0.15f;  ///< sine of some 9 degrees down: near the resting 12
    auto pitch = [] { return -Game::Character::CameraManager::Instance()->ViewCamera->Owner().Forward().y; };
    {
        Play p(InGame());
        p.Seconds(1.5);
        EXPECT_LT(std::abs(pitch()), kLevel) << "the first view does not look level";
        p.Hold(Key::W, 4);
        EXPECT_GT(pitch(), kResting) << "running, the view stays level";
    }
    Play p(InGame());
    p.Seconds(1.5);
    engine::SceneObject& hero = *HeroObject(p);
    hero.Get<Game::Player>()->Teleport(hero.Position() + engine::Vec3{0, 0.05f, 0}, hero.Rotation());
    p.Seconds(1.5);
    EXPECT_GT(pitch(), kResting) << "set down, the view keeps the first view's level look";
}
