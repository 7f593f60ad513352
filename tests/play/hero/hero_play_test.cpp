// The hero in the city, played by keys alone.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Play;

namespace {

play::PlayOptions InGame() {
    play::PlayOptions o;
    o.development = true;
    o.scene = "Game";
    return o;
}

Game::Player& Hero(Play& p) {
    auto* hero = p.Engine().FindObjectOfType<Game::Player>();
    if (!hero) throw std::runtime_error("no hero in the game scene");
    return *hero;
}

}  // namespace

TEST(HeroPlay, HeRunsDownTheStreetSprintsAndJumpsByKeys) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    ASSERT_TRUE(controller->AnimOnGround()) << p.Describe();
    const engine::Vec3 start = hero.Owner().Position();
    p.Picture("hero_city_start");

    p.KeyDown(Key::W);
    p.Seconds(2);
    p.Picture("hero_city_run");
    const float ran = glm::length(engine::Flat(hero.Owner().Position() - start));
    EXPECT_GT(ran, 4) << p.Describe();
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();

    p.KeyDown(Key::LeftShift);
    p.Seconds(1);
    EXPECT_EQ(hero.CurrentMoveState(), Game::Player::MoveState::Sprint) << p.Describe();
    p.KeyUp(Key::LeftShift);
    p.KeyUp(Key::W);
    p.Seconds(0.5);

    const float groundY = hero.Owner().Position().y;
    p.KeyDown(Key::Space);
    p.Seconds(0.3);
    p.KeyUp(Key::Space);
    p.Picture("hero_city_jump");
    EXPECT_GT(hero.Owner().Position().y, groundY + 0.5f) << p.Describe();
    p.Seconds(2);
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();
    EXPECT_NEAR(hero.Owner().Position().y, groundY, 0.3f) << p.Describe();
    EXPECT_FALSE(hero.Dead);
}
