// The garage sees what is parked in it, clears it for the shop's choice, and waits while the hero stands inside.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/vehicles/vehicle_specific.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"
#include "play/vehicles/start_street.h"

namespace City = Content::City;
using Game::Vehicle::GarageSensor;
using Game::Vehicle::VehicleList;
using play::Hero;
using play::InGame;
using play::Play;

namespace {
Game::Vehicle::DrivableVehicle* GarageVehicle(GarageSensor& garage) {
    engine::SceneObject* live = garage.GarageRespawner->GetControlledObject();
    return live ? live->Get<Game::Vehicle::DrivableVehicle>() : nullptr;
}

bool Sees(GarageSensor& garage, engine::SceneObject& vehicle) {
    for (const auto& source : garage.EnteredVehicles())
        if (source && source->RootVehicle() && &source->RootVehicle()->Owner() == &vehicle) return true;
    return false;
}
}  // namespace

TEST(GaragePlay, TheGarageSeesParkedCarsClearsThemForTheChoiceAndWaitsForAWalker) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    GarageSensor* garage = GarageSensor::Instance.TryGet();
    ASSERT_NE(garage, nullptr);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    // The hero comes to the garage: its sector wakes, and the garage's car is put in its spot.
    const engine::Vec3 garagePlace = City::Place("Garage").Point;
    interactions->TeleportPlayerToPosition(garagePlace + engine::Vec3{14, 0.2f, 0}, engine::Euler({0, -90, 0}));
    ASSERT_TRUE(p.Until(10, [&] {
        auto* car = GarageVehicle(*garage);
        return car && Sees(*garage, car->Owner());
    })) << "the garage's own car is seen parked in it";
    p.Picture("garage");

    // A second car left inside: both go back to the pool, and the chosen model takes the spot.
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    engine::SceneObject& stray =
        pools.GetFromPool(Content::Vehicles::VehicleTemplate(VehicleList::Cervo),
                          garagePlace + engine::Vec3{2.5f, 0.3f, 0}, engine::Euler({0, 90, 0}));
    ASSERT_TRUE(p.Until(5, [&] { return Sees(*garage, stray); })) << "a parked car is seen";
    EXPECT_EQ(garage->EnteredVehicles().size(), 2u);
    engine::SceneObject* old = &GarageVehicle(*garage)->Owner();
    garage->SpawnNewVehicle(Content::Vehicles::VehicleTemplate(VehicleList::Taxi));
    EXPECT_FALSE(garage->SpawnRequested());
    p.Frames(1);
    // Back in its pool; traffic may have taken it out again at once, elsewhere.
    EXPECT_TRUE(!stray.ActiveInHierarchy() || glm::distance(stray.Position(), garagePlace) > 10)
        << "the stray car went back to its pool";
    auto* taxi = GarageVehicle(*garage);
    ASSERT_NE(taxi, nullptr);
    EXPECT_NE(&taxi->Owner(), old);
    EXPECT_EQ(taxi->Owner().Name().find("Taxi") != std::string::npos, true) << taxi->Owner().Name();
    ASSERT_TRUE(p.Until(5, [&] { return Sees(*garage, taxi->Owner()); }));
    EXPECT_EQ(garage->EnteredVehicles().size(), 1u) << "the pooled cars left no entries behind";

    // On foot in the garage the hero keeps the next choice waiting; it comes soon after he leaves.
    Game::Player& hero = Hero(p);
    play::Walker walk(p);
    // Past the parked car's side, into the back of the shed.
    ASSERT_TRUE(walk.To(garagePlace + engine::Vec3{6, 0, 2.6f}, 15, 0.8f)) << walk.Where();
    ASSERT_TRUE(walk.To(garagePlace + engine::Vec3{-3, 0, 2.6f}, 15, 0.8f)) << walk.Where();
    walk.Release();
    p.Seconds(1.5);
    garage->SpawnNewVehicle(Content::Vehicles::VehicleTemplate(VehicleList::Jeep));
    EXPECT_TRUE(garage->SpawnRequested());
    p.Seconds(3);
    EXPECT_EQ(GarageVehicle(*garage), taxi) << "nothing is placed while he stands there";
    ASSERT_TRUE(walk.To(garagePlace + engine::Vec3{6, 0, 2.6f}, 15, 0.8f)) << walk.Where();
    ASSERT_TRUE(walk.To(garagePlace + engine::Vec3{14, 0, 2.6f}, 15, 1.0f)) << walk.Where();
    walk.Release();
    ASSERT_TRUE(p.Until(2.5, [&] { return !garage->SpawnRequested(); })) << "placed within two seconds";
    auto* jeep = GarageVehicle(*garage);
    ASSERT_NE(jeep, nullptr);
    EXPECT_NE(jeep, taxi);
    EXPECT_GT(glm::distance(hero.Owner().Position(), garagePlace), 8.0f);
}

// A choice made while the hero sits in the garage's car waits, with the car he is in left where it is; once he has
// got out and gone, the garage clears it and puts the chosen model in its place.
TEST(GaragePlay, AChoiceMadeInTheGaragesCarWaitsTillHeHasLeftIt) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    GarageSensor* garage = GarageSensor::Instance.TryGet();
    ASSERT_NE(garage, nullptr);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    const engine::Vec3 garagePlace = City::Place("Garage").Point;
    interactions->TeleportPlayerToPosition(garagePlace + engine::Vec3{14, 0.2f, 0}, engine::Euler({0, -90, 0}));
    Game::Vehicle::DrivableVehicle* car = nullptr;
    ASSERT_TRUE(p.Until(10, [&] { return (car = GarageVehicle(*garage)) && Sees(*garage, car->Owner()); }));
    ASSERT_NE(play::SeatTheHero(p, *car), nullptr) << p.Describe();

    garage->SpawnNewVehicle(Content::Vehicles::VehicleTemplate(VehicleList::Jeep));
    p.Seconds(3);
    EXPECT_TRUE(garage->SpawnRequested());
    EXPECT_EQ(GarageVehicle(*garage), car) << "the car he sits in was taken";
    EXPECT_TRUE(car->Owner().ActiveInHierarchy());
    EXPECT_TRUE(interactions->inVehicle);

    for (int press = 0; press < 40 && interactions->inVehicle; ++press) {
        p.Press(engine::Key::E);
        p.Frames(4);
    }
    ASSERT_FALSE(interactions->inVehicle);
    p.Seconds(4);
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(garagePlace + engine::Vec3{14, 0, 2.6f}, 15, 1.0f)) << walk.Where();
    walk.Release();
    ASSERT_TRUE(p.Until(3, [&] { return !garage->SpawnRequested(); })) << "still waiting once he had gone";
    auto* jeep = GarageVehicle(*garage);
    ASSERT_NE(jeep, nullptr);
    EXPECT_NE(jeep->Owner().Name().find("Jeep"), std::string::npos) << jeep->Owner().Name();
}

// A car left with its tail in the shed's door, and the hero setting off on foot for it from the street: the shop's
// choice clears the garage and takes that car with it before he gets there. His walk ends where he is, rather than
// going on to the door of a car that is gone.
TEST(GaragePlay, ACarTakenWhileHeWalksToItEndsHisWalk) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    GarageSensor* garage = GarageSensor::Instance.TryGet();
    ASSERT_NE(garage, nullptr);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    const engine::Vec3 garagePlace = City::Place("Garage").Point;
    interactions->TeleportPlayerToPosition(garagePlace + engine::Vec3{14, 0.2f, 0}, engine::Euler({0, -90, 0}));
    ASSERT_TRUE(p.Until(10, [&] {
        auto* car = GarageVehicle(*garage);
        return car && Sees(*garage, car->Owner());
    }));
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    engine::SceneObject& stray =
        pools.GetFromPool(Content::Vehicles::VehicleTemplate(VehicleList::Cervo),
                          garagePlace + engine::Vec3{6.2f, 0.3f, 0}, engine::Euler({0, 90, 0}));
    ASSERT_TRUE(p.Until(5, [&] { return Sees(*garage, stray); })) << "its tail is in the shed";
    auto* car = stray.Get<Game::Vehicle::DrivableVehicle>();

    // By the car's nose, out in the street: the button offers it, and he sets off for its door.
    Game::Player& hero = Hero(p);
    hero.Teleport(garagePlace + engine::Vec3{9.8f, 0.2f, 2.2f}, engine::Euler({0, -90, 0}));
    ASSERT_TRUE(p.Until(4, [&] {
        return interactions->GetInVehicleButton->ActiveInHierarchy() && interactions->LastDrivableVehicle == car;
    })) << p.Describe();
    p.Press(engine::Key::E);
    ASSERT_TRUE(p.Until(1, [&] { return hero.MoveToCar; })) << "he walks to the door";
    p.Seconds(0.1);

    garage->SpawnNewVehicle(Content::Vehicles::VehicleTemplate(VehicleList::Jeep));
    ASSERT_FALSE(garage->SpawnRequested()) << "he is outside the shed: the garage is cleared at once";
    ASSERT_FALSE(stray.ActiveInHierarchy() && glm::distance(stray.Position(), garagePlace) < 10);
    ASSERT_TRUE(p.Until(0.5, [&] { return !hero.MoveToCar; })) << "his walk ends with the car";
    p.Seconds(1);
    const engine::Vec3 stopped = hero.Owner().Position();
    p.Seconds(2);
    EXPECT_FALSE(hero.MoveToCar);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_LT(glm::distance(hero.Owner().Position(), stopped), 0.1f) << "he stands, not gliding on to its door";
    EXPECT_GT(hero.Owner().Position().x - garagePlace.x, 7.5f) << "he stopped about where he was";
}
