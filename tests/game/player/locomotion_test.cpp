// The hero on his feet: ground speed from the clips alone, jumps, landings and stamina.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "hero_fixture.h"

using namespace Game;
using engine::Vec3;

namespace {
class LocomotionTest : public test::HeroFixture {};
}  // namespace

TEST_F(LocomotionTest, StandingStillTheHeroStaysPutOnTheGround) {
    Player& hero = Hero();
    Seconds(1);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().x, 0, 0.05f);
    EXPECT_NEAR(hero.Owner().Position().z, 0, 0.05f);
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.1f);
}

TEST_F(LocomotionTest, TheStickRunsAtTheClipsSpeedScaledOutsideASprint) {
    Player& hero = Hero();
    Seconds(0.5f);
    vertical->Update(1);
    Seconds(1);  // reach full pace
    const float z0 = hero.Owner().Position().z;
    Seconds(1);
    const float speed = hero.Owner().Position().z - z0;
    // Forward peaks at 0.8 of the stick without sprint; the clip gives the speed.
    EXPECT_NEAR(speed, test::kRunSpeed * 0.8f, 0.5f);
    EXPECT_NEAR(hero.Owner().Position().x, 0, 0.2f);
    EXPECT_TRUE(controller->AnimOnGround());
}

TEST_F(LocomotionTest, AJumpLeavesTheGroundCostsStaminaAndLandsAgain) {
    Player& hero = Hero();
    Seconds(1);
    const float staminaBefore = hero.stats.stamina.Current;
    Press("Jump");
    Seconds(0.1f);
    Release("Jump");
    EXPECT_FALSE(controller->AnimOnGround());
    EXPECT_EQ(controller->CurAnimState(), AnimState::Jump);
    EXPECT_NEAR(hero.stats.stamina.Current, staminaBefore - hero.StaminaPerJump, 0.01f);
    Seconds(0.3f);
    EXPECT_GT(hero.Owner().Position().y, 1.0f);
    Seconds(2.5f);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.15f);
    EXPECT_FALSE(hero.Dead);
}

TEST_F(LocomotionTest, AFallFromHighHurtsByTheSquareOfTheExcessSpeed) {
    Player& hero = Hero({0, 15, 0});
    hero.SetRDCollInvul(true);  // stay on the feet to read the damage
    Seconds(4);
    EXPECT_TRUE(controller->AnimOnGround());
    // About 17 m/s at the ground: (v - 10)^2 x 70 / 75 is some 45 damage, and the impact hurts too.
    EXPECT_LT(hero.Health.Current, 70);
    EXPECT_GT(hero.Health.Current, 0);
    EXPECT_EQ(hero.LastDamageType, DamageType::Collision);
}

TEST_F(LocomotionTest, SprintDrainsStaminaUntilItIsGoneThenRefuses) {
    Player& hero = Hero();
    hero.StaminaPerSprint = 40;  // a short bar for the test
    Seconds(0.5f);
    Press("Sprint");
    Seconds(1);
    EXPECT_EQ(hero.CurrentMoveState(), Player::MoveState::Sprint);
    Seconds(2.5f);
    EXPECT_LT(hero.stats.stamina.Current, hero.StaminaPerSprint);
    Seconds(0.1f);
    EXPECT_NE(hero.CurrentMoveState(), Player::MoveState::Sprint);
    Release("Sprint");
}
