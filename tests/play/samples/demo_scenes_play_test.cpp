// The camera framework's demo scenes: each opens in the development build and answers its controls; the zombies
// chase and hit the player; the multiplayer demo hands the camera to the other player; the release build opens
// none of them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_manager.h"
#include "game/player/hit_entity.h"
#include "game/tools/samples/demo_controllers.h"
#include "game/tools/samples/enemy_ai.h"
#include "play/harness/play.h"

using play::Play;
namespace Key = engine::Key;

namespace {

play::PlayOptions Demo(const char* scene) {
    play::PlayOptions o = play::InGame();
    o.scene = scene;
    return o;
}

TEST(DemoScenesPlay, EachDemoOpensMovesItsPlayerAndPlaysEveryEffect) {
    // The scenes run in turn, each in its own Play. A failed ASSERT leaves the whole test, so the
    // scenes after it are not tried; a failed EXPECT lets them run.
    for (const char* scene : {"DemoMain", "DummyDemo", "MultiplayerDemo"}) {
        Play p(Demo(scene));
        ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs(scene); })) << scene;
        p.Frames(3);
        auto* demo = p.Engine().FindObjectOfType<Game::Character::DemoMain>();
        ASSERT_NE(demo, nullptr) << scene;
        ASSERT_FALSE(demo->Players.empty());
        engine::SceneObject& player = demo->Players[0]->Owner();
        const engine::Vec3 start = player.Position();
        p.Hold(Key::W, 1);
        EXPECT_GT(glm::distance(player.Position(), start), 1.0f) << scene << ": W moves the player";
        // PlayEffect is asked by name and answers whether it played; EXPECT goes on after a
        // failure, so every name that fails is reported.
        for (const char* effect : {"Sprint", "Stomp", "Explosion", "FireKick", "Fall", "Yes", "No", "Earthquake"})
            EXPECT_TRUE(Game::Character::DemoMain::PlayEffect(effect)) << effect;
        p.Seconds(1);
        p.Picture(std::string("demo_") + scene);
        auto* manager = Game::Character::CameraManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->GetCurrentCameraMode(), nullptr);
        // Addresses are compared: the camera must follow this very object, not another player at
        // the same place.
        EXPECT_EQ(manager->GetCurrentCameraMode()->Target.TryGet(), &player) << scene;
    }
}

TEST(DemoScenesPlay, ZombiesChaseAndHitThePlayer) {
    Play p(Demo("DemoMain"));
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("DemoMain"); }));
    auto zombies = p.Engine().FindObjectsOfType<Game::Character::Extras::Zombie>();
    ASSERT_FALSE(zombies.empty());
    auto* player = p.Engine().FindObjectOfType<Game::Character::DemoMain>()->Players[0]->Owner().Get<Game::HitEntity>();
    ASSERT_NE(player, nullptr);
    p.Frames(3);
    // The starting level is read once the scene has run a few frames; any drop below it counts as
    // a hit.
    const float health = player->Health.Current;
    ASSERT_GT(health, 0);
    const float before = glm::distance(zombies[0]->Owner().Position(), player->Owner().Position());
    // The wait ends at the first lost health, or after 40 seconds without any. The result is kept
    // so that the message can tell how far the first zombie had to come.
    const bool hit = p.Until(40, [&] { return player->Health.Current < health; });
    EXPECT_TRUE(hit) << "the zombies came from " << before << " m and never struck";
    // The first zombie need not be the one that struck, but it must have come closer.
    EXPECT_LT(glm::distance(zombies[0]->Owner().Position(), player->Owner().Position()), before);
}

TEST(DemoScenesPlay, TheMultiplayerDemoHandsTheCameraToTheOtherPlayer) {
    Play p(Demo("MultiplayerDemo"));
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("MultiplayerDemo"); }));
    p.Frames(3);
    auto* demo = p.Engine().FindObjectOfType<Game::Character::DemoMain>();
    // Both players are indexed below, so exactly two are required before going on.
    ASSERT_EQ(demo->Players.size(), 2u);
    demo->SwitchPlayer();
    p.Frames(2);
    EXPECT_FALSE(demo->Players[0]->Controlled);
    EXPECT_TRUE(demo->Players[1]->Controlled);
    engine::SceneObject& second = demo->Players[1]->Owner();
    EXPECT_EQ(Game::Character::CameraManager::Instance()->GetCurrentCameraMode()->Target.TryGet(), &second);
    const engine::Vec3 first = demo->Players[0]->Owner().Position();
    p.Hold(Key::W, 1);
    // Exact equality is meant: the player who lost control must not shift at all while the key is
    // held.
    EXPECT_EQ(demo->Players[0]->Owner().Position(), first) << "only the chosen player moves";
}

TEST(DemoScenesPlay, TheReleaseBuildOpensNoDemo) {
    play::PlayOptions release = play::NewPlayer();
    release.development = false;
    // The demo is still asked for by name, so the checks show that the request is turned down and
    // not that it was never made.
    release.scene = "DemoMain";
    Play p(release);
    // There is no event to wait for when nothing should happen, so a fixed time passes before
    // looking.
    p.Seconds(2);
    EXPECT_FALSE(p.SceneIs("DemoMain"));
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::Character::DemoMain>(true), nullptr);
}

}  // namespace
