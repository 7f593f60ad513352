// The robot from the shop folds into its car on the transformation button, drives off, and stands up again.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/drivable_car_for_transformer.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Key = engine::Key;
namespace Ids = Content::Catalogue::Ids;
using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerForm;
using play::Hero;
using play::Play;

namespace {

// Two plays share one setup: the shop helpers buy and equip the robot, and the Transformer
// component that then appears on the hero tracks which form he is in. One play follows health,
// parent and position through folding, driving, a hit and standing up; the other sinks the car
// form with the robot still inside. The car pointer is taken only after the form reads Car, since
// it comes from the transformer.
constexpr int kRobotPrice = 6000;
constexpr double kTransformation = 0.3 + 3.54;  ///< s: the pause and the animation
const engine::Vec3 kStreet{-150, 0, -70};       ///< the start street's centre, road ahead to the east

// Returns void because the ASSERT macros need that. The component is waited for, up to 2 s, as it
// need not be there the moment the shop closes.
void BecomeRobot(Play& p) {
    shop_play::IntoCity(p);
    p.Seconds(1);
    shop_play::BuyEquipAndLeave(p, "Power-ups", Ids::TransformerRobot);
    ASSERT_TRUE(p.Until(2, [&] { return Hero(p).Owner().Get<Transformer>() != nullptr; })) << p.Describe();
}

}  // namespace

TEST(RobotCarPlay, TheRobotFoldsIntoItsCarDrivesAndStandsUpOnTheGround) {
    // 6500 in the purse: the price and 500 to spare.
    Play p(shop_play::With(kRobotPrice + 500));
    BecomeRobot(p);
    // A failed ASSERT leaves only the helper, so without this check the test would run on and
    // dereference a missing Transformer.
    if (HasFatalFailure()) return;
    Game::Player& robot = Hero(p);
    auto& transformer = *robot.Owner().Get<Transformer>();
    // Set down 0.1 m above the street and given 1.5 s to settle before the button is pressed.
    robot.Teleport(kStreet + engine::Vec3{0, Content::City::StreetY + 0.1f, 0}, engine::Euler({0, 90, 0}));
    p.Seconds(1.5);
    // A low, odd value makes it possible to tell his own health carried into the car from a fresh
    // one.
    robot.Health.Current = 40;

    p.Press(Key::T);
    p.Seconds(1);
    EXPECT_TRUE(transformer.transformating) << p.Describe();
    p.Press(Key::T);  // ignored while it folds
    p.Seconds(1.3);
    p.Picture("robot_folding");
    float robotHealth = 0;
    // The lambda reads health before it tests the form, so robotHealth ends as the value from the
    // very poll that first saw the car. The limit is 3.84 + 1 = 4.84 s, counted after the 2.3 s
    // already waited.
    ASSERT_TRUE(p.Until(kTransformation + 1, [&] {
        robotHealth = robot.Health.Current;
        return transformer.currentForm == TransformerForm::Car;
    })) << p.Describe();
    // The cast gives null both for no car and for a car of another class, and the ASSERT stops
    // either before it is used.
    auto* car = dynamic_cast<Game::Vehicle::DrivableCarForTransformer*>(transformer.Car());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(robot.Owner().Parent(), &car->Owner());
    EXPECT_EQ(car->DrivingPlayer(), &robot);
    EXPECT_LT(robotHealth, 50) << "the robot was still hurt";
    EXPECT_NEAR(car->GetVehicleStatus()->Health.Current, robotHealth, 0.5f) << "one health for both forms";
    p.Frames(2);
    p.Picture("robot_car_form");

    const engine::Vec3 parked = car->Owner().Position();
    p.KeyDown(Key::W);
    p.Seconds(3);
    p.KeyUp(Key::W);
    p.Seconds(1);
    EXPECT_GT(glm::length(engine::Flat(car->Owner().Position() - parked)), 5) << p.Describe();
    car->GetVehicleStatus()->OnHit(Game::DamageType::Instant, nullptr, 15, car->Owner().Position(),
                                   engine::Vec3{0, 0, 1});
    // Read straight after the hit with no frame between, so no healing blurs it: from about 40, a
    // full 15 would leave about 25.
    const float carHealth = car->GetVehicleStatus()->Health.Current;
    EXPECT_LT(carHealth, robotHealth);
    p.Picture("robot_car_driven");

    const engine::Vec3 carAt = car->Owner().Position();
    p.Press(Key::T);
    p.Seconds(2.6);
    p.Picture("robot_unfolding");
    // Both conditions are needed here: the robot form alone does not show that the transformation
    // has ended.
    ASSERT_TRUE(p.Until(kTransformation + 1, [&] {
        return transformer.currentForm == TransformerForm::Robot && !transformer.transformating;
    })) << p.Describe();
    p.Seconds(1);
    EXPECT_EQ(robot.Owner().Parent(), nullptr);
    EXPECT_EQ(transformer.Car(), nullptr);
    EXPECT_FALSE(car->Owner().ActiveInHierarchy()) << "the car went back to its pool";
    // The margin of 5 leaves room for healing during the seconds of unfolding; the next check
    // rules out a return to the health he had before the hit.
    EXPECT_NEAR(robot.Health.Current, carHealth, 5) << "the car's damage stays with the robot";
    EXPECT_LT(robot.Health.Current, robotHealth);
    EXPECT_LT(glm::length(engine::Flat(robot.Owner().Position() - carAt)), 1.5) << p.Describe();
    EXPECT_TRUE(robot.Owner().Get<Game::AnimationController>()->AnimOnGround()) << p.Describe();
    EXPECT_TRUE(robot.Enabled());
    p.Picture("robot_stands_again");
}

TEST(RobotCarPlay, TheCarFormDrivenIntoTheSeaSinksAndDrownsTheRobotInside) {
    Play p(shop_play::With(kRobotPrice + 500));
    BecomeRobot(p);
    if (HasFatalFailure()) return;
    Game::Player& robot = Hero(p);
    auto& transformer = *robot.Owner().Get<Transformer>();
    robot.Teleport(kStreet + engine::Vec3{0, Content::City::StreetY + 0.1f, 0}, engine::Euler({0, 90, 0}));
    p.Seconds(1.5);
    p.Press(Key::T);
    // One press and no picture on the way, so this wait covers the whole fold: 3.84 + 2 = 5.84 s
    // at most.
    ASSERT_TRUE(p.Until(kTransformation + 2, [&] { return transformer.currentForm == TransformerForm::Car; }));
    auto* car = dynamic_cast<Game::Vehicle::DrivableCarForTransformer*>(transformer.Car());
    ASSERT_NE(car, nullptr);
    p.Seconds(0.5);

    // Out over the open sea, south of the island, where the bed lies beyond any car's reach.
    car->Owner().SetPosition({kStreet.x, Content::City::SeaLevel + 1, Content::City::IslandMinZ - 50});
    // The car starts 1 m above sea level and has 15 s to sink below the depth that the class
    // itself names.
    ASSERT_TRUE(
        p.Until(15, [&] { return car->Owner().Position().y < Game::Vehicle::DrivableCarForTransformer::waterDepth; }))
        << "the car form floats at " << car->Owner().Position().y;
    EXPECT_EQ(robot.Owner().Parent(), &car->Owner()) << "the robot left its car form under water";
    const float health = robot.Health.Current;
    p.Seconds(1);
    // He heals as ever meanwhile; the water must take clearly more than that gives back.
    const float drowning = Game::Vehicle::DrivableCarForTransformer::DamagePerDrow - robot.Health.RegenPerSecond;
    // Only nine tenths of the net loss is asked for, which allows for timing within the second.
    // With a damage of 20 and a healing of 5, say, he would have to lose more than 13.5.
    EXPECT_LT(robot.Health.Current, health - drowning * 0.9f) << "the deep water does not hurt the robot inside";
    p.Picture("robot_car_under_water");
    ASSERT_TRUE(p.Until(30, [&] { return robot.Dead; })) << "health " << robot.Health.Current;
    p.Seconds(1);
    // A second after his death no change of form may be under way.
    EXPECT_FALSE(transformer.transformating);
}
