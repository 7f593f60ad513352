// A car driven off the docks into the open sea: the engine dies, the warning shows, the car goes down, and the hero
// gets out under water and swims.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/hud/player_info_displays.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "start_street.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

TEST(CarInTheSeaPlay, ACarDrivenOffTheDocksSinksAndTheHeroGetsOutAndSwims) {
    constexpr float kBackFromTheEdge = 14;  ///< m of quay to drive before the drop
    namespace City = Content::City;
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    // On the docks' quay, facing south over the edge of the island.
    const engine::Vec3 docks = City::Place("SouthDocks").Point;
    const engine::Vec3 at{docks.x, City::SidewalkY + 0.05f, City::IslandMinZ + kBackFromTheEdge};
    hero.Teleport(at + engine::Vec3{4, 0.3f, 0}, hero.Owner().Rotation());
    p.Seconds(1);
    auto& copy = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::Cervo), at, engine::Euler({0, 180, 0}));
    p.Seconds(0.5);
    auto* car = play::SeatTheHero(p, *copy.Get<Game::Vehicle::DrivableVehicle>());
    ASSERT_NE(car, nullptr) << p.Describe();
    engine::SceneObject& body = car->Owner();
    auto* danger = Game::UI::DangerIndicator::Instance();
    ASSERT_NE(danger, nullptr);

    p.KeyDown(Key::W);
    const bool deep = p.Until(12, [&] { return car->DeepInWater; });
    p.KeyUp(Key::W);
    ASSERT_TRUE(deep) << "the car stands at " << body.Position().x << ", " << body.Position().y << ", "
                      << body.Position().z;
    p.Seconds(0.5);
    EXPECT_TRUE(danger->IsActive) << "no drowning warning";
    EXPECT_FALSE(car->IsAbleToEnter()) << "a car in deep water is not to be entered";
    // With no engine in the water, the throttle does nothing and the car goes down.
    const engine::Vec3 sinking = body.Position();
    p.Hold(Key::W, 2);
    EXPECT_LT(body.Position().y, sinking.y - 0.5f) << "it floats";
    EXPECT_LT(glm::length(engine::Flat(body.Position() - sinking)), 6) << "it drives on under the water";
    p.Picture("car_sinking");
    EXPECT_TRUE(interactions->inVehicle);

    p.Press(Key::E);
    ASSERT_TRUE(p.Until(3, [&] { return !interactions->inVehicle; })) << p.Describe();
    EXPECT_EQ(hero.Owner().Parent(), nullptr) << "he went down with the car";
    EXPECT_TRUE(p.Until(5, [&] { return hero.IsSwiming; })) << p.Describe();
    EXPECT_TRUE(p.Until(10, [&] { return !danger->IsActive; })) << "the warning stays on the hero who left the car";
    p.Seconds(2);
    p.Picture("car_sunk_hero_swims");
    EXPECT_LT(body.Position().y, City::SeaLevel - 4) << "the car stopped short of the bottom";
    EXPECT_FALSE(hero.Dead);
}
