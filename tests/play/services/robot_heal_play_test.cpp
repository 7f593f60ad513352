// The robot going down in its car form: its death waits for the heal offer, a watched video saves it, and the next
// deadly blow ends it all the same.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Ids = Content::Catalogue::Ids;
using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerForm;
using play::Hero;
using play::Play;
using shop_play::Visible;

namespace {

constexpr int kRobotPrice = 6000;
const engine::Vec3 kStreet{-150, 0, -70};  ///< the start street's centre

/// A blow no defence survives.
void Blow(Game::Vehicle::VehicleStatus& status) {
    status.OnHit(Game::DamageType::Instant, nullptr, 10 * status.Health.Max, status.Owner().Position(),
                 engine::Vec3{0, 0, 1});
}

}  // namespace

TEST(RobotHealPlay, TheCarFormsDeathWaitsForTheOfferAndAWatchedVideoSavesIt) {
    play::PlayOptions o = shop_play::With(kRobotPrice + 500);
    o.ads = play::RewardedAdsOnly();
    Play p(o);
    shop_play::IntoCity(p);
    p.Seconds(1);
    shop_play::BuyEquipAndLeave(p, "Power-ups", Ids::TransformerRobot);
    ASSERT_TRUE(p.Until(2, [&] { return Hero(p).Owner().Get<Transformer>() != nullptr; })) << p.Describe();
    Game::Player& robot = Hero(p);
    auto& transformer = *robot.Owner().Get<Transformer>();
    robot.Teleport(kStreet + engine::Vec3{0, Content::City::StreetY + 0.1f, 0}, engine::Euler({0, 90, 0}));
    p.Seconds(1.5);
    p.Press(engine::Key::T);
    ASSERT_TRUE(p.Until(6, [&] { return transformer.currentForm == TransformerForm::Car; })) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsRewardReady(); })) << p.Describe();
    auto& status = *transformer.Car()->GetVehicleStatus();

    Blow(status);
    p.Frames(2);
    ASSERT_TRUE(Visible("Yes")) << p.Describe();
    EXPECT_FALSE(status.Dead) << "its death waits for the answer";
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(8, [] { return Visible("AdCollect"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("AdCollect"));
    ASSERT_TRUE(p.Until(2, [&] { return robot.Health.Current > 0; })) << p.Describe();
    p.Seconds(1);
    EXPECT_FALSE(status.Dead) << "saved";
    EXPECT_FALSE(robot.Dead);
    EXPECT_GT(status.Health.Current, 0) << "the car he drives is the robot: it is healed with him";

    // Saved once, he is mortal again: with the offer spent, the next such blow ends the car and the robot in it.
    Blow(status);
    p.Frames(2);
    EXPECT_FALSE(Visible("Yes")) << "a second offer straight after the first";
    EXPECT_TRUE(robot.Dead) << "the rescued robot survives a blow that ends it in any other car";
    EXPECT_TRUE(status.Dead || !status.Owner().ActiveInHierarchy()) << "the car form is not wrecked";
}
