// Turning into the robot from the shop and back again, by taps and keys alone.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Key = engine::Key;
namespace Ids = Content::Catalogue::Ids;
using play::Hero;
using play::Play;
using shop_play::Visible;

namespace {

constexpr int kRobotPrice = 6000;
constexpr const char* kTransformation = "Game/Controls/Character/OnGroundControls/Transformation";
constexpr const char* kGetIn = "Game/Controls/Character/OnGroundControls/GetInButton";

/// A returning player with the robot's price and a little more.
play::PlayOptions ReturningWithMoney() { return shop_play::With(kRobotPrice + 500); }

// The robot is an object of its own, told by its name. Hero() is asked each time, so the answer
// follows the change of body.
bool IsRobot(Play& p) { return Hero(p).Owner().Name().starts_with("TransformerRobot"); }

}  // namespace

TEST(HeroChangerPlay, HeBuysTheRobotFrameWalksAsTheRobotAndTurnsBack) {
    Play p(ReturningWithMoney());
    shop_play::IntoCity(p);
    p.Seconds(1);
    // Kept through the whole play: this stays the man's object while the robot is the current
    // player, and is compared with the player found at the end.
    Game::Player& hero = Hero(p);
    ASSERT_FALSE(IsRobot(p));

    shop_play::BuyEquipAndLeave(p, "Power-ups", Ids::TransformerRobot);
    ASSERT_TRUE(p.Until(2, [&] { return IsRobot(p); })) << p.Describe();
    EXPECT_FALSE(hero.Owner().ActiveInHierarchy()) << "the hero waits hidden";
    EXPECT_TRUE(Visible(kTransformation));
    EXPECT_FALSE(Visible(kGetIn));

    // Looked up anew, because the current player is now the robot and the earlier reference still
    // means the hidden man.
    Game::Player& robot = Hero(p);
    const engine::Vec3 start = robot.Owner().Position();
    p.Seconds(0.5);
    p.KeyDown(Key::W);
    p.Seconds(2);
    p.Picture("robot_in_city");
    p.KeyUp(Key::W);
    p.Seconds(0.5);
    // Flat() drops the height, so only ground covered counts towards the 3 m, not a fall or a hop.
    EXPECT_GT(glm::length(engine::Flat(robot.Owner().Position() - start)), 3) << p.Describe();
    EXPECT_TRUE(robot.Owner().Get<Game::AnimationController>()->AnimOnGround()) << p.Describe();
    // Copied while the robot is still the player; the man's place is measured against it after the
    // change back.
    const engine::Vec3 robotAt = robot.Owner().Position();

    // Taking the frame off in the shop brings the hero back where the robot stood.
    shop_play::OpenShopAt(p, "Power-ups", Ids::TransformerRobot);
    // The same button that put the frame on takes it off, since the robot is equipped at this
    // point.
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ShopExit"));
    ASSERT_TRUE(p.Until(2, [&] { return !IsRobot(p); })) << p.Describe();
    // Compares addresses: the very same hero must return, not a new one like him.
    EXPECT_EQ(&Hero(p), &hero);
    EXPECT_TRUE(hero.Owner().ActiveInHierarchy());
    EXPECT_LT(glm::length(engine::Flat(hero.Owner().Position() - robotAt)), 1) << p.Describe();
    p.Seconds(1);
    EXPECT_TRUE(hero.Owner().Get<Game::AnimationController>()->AnimOnGround()) << p.Describe();
    EXPECT_FALSE(Visible(kTransformation));
    p.Picture("robot_back_to_hero");
}
