// A car with a driver at the wheel: the hero walks up, takes it, and the driver he pulled out stands outside,
// turns on him and, no fighter, runs; the theft is a crime.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/seated_drivers.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::DummyDriver;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

// Y stays 0 because each use adds its own height: the car goes to StreetY + 0.05, the hero to
// StreetY + 0.1.
const engine::Vec3 kStand{-150, 0, -70};  ///< the start street, clear of parked cars

/// A car as traffic leaves it at a light: a seated driver at the wheel, stopped.
DrivableVehicle& CarWithDriver(Play& p, DummyDriver*& seated) {
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    const engine::Vec3 at{kStand.x, Content::City::StreetY + 0.05f, kStand.z};
    engine::SceneObject& car = pool.GetFromPool(Content::Vehicles::CarTemplate(Game::Vehicle::VehicleList::Cervo), at,
                                                engine::Euler({0, 90, 0}));
    auto* vehicle = car.Get<DrivableVehicle>();
    // Handed back through the reference parameter, since the test later asks this same model for
    // the driver pulled out of it.
    seated = &pool.GetFromPool<DummyDriver>(Content::Vehicles::SeatedDriverTemplate());
    seated->Owner().SetParent(&car, false);
    // The local pose is relative to the parent, so the parenting comes first; zero offset and no
    // rotation put the model on the car's own origin.
    seated->Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    seated->InitDriver(*vehicle);
    p.Seconds(0.5);
    return *vehicle;
}

}  // namespace

TEST(CarjackPlay, TheHeroPullsTheDriverOutAndTakesTheCar) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    // Eight metres along z from the car's spot, so the car does not appear on top of him.
    hero.Teleport(kStand + engine::Vec3{0, Content::City::StreetY + 0.1f, 8}, hero.Owner().Rotation());
    p.Seconds(1);
    DummyDriver* seated = nullptr;
    DrivableVehicle& car = CarWithDriver(p, seated);
    ASSERT_TRUE(seated->HaveDriver());
    EXPECT_EQ(car.CurrentDriver.TryGet(), seated->DriverStatus.TryGet()) << "the driver's hit box drives";
    p.Picture("carjack_driver_seated");

    hero.Teleport(car.GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    // The button alone could be offered for another car nearby, so the wait also asks that the
    // offered car is this one before E is pressed.
    ASSERT_TRUE(p.Until(6, [&] {
        return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy() &&
               interactions->LastDrivableVehicle == &car;
    })) << p.Describe();
    // Read before the theft, as the crime check below compares against it.
    const float policeBefore = Game::FactionsManager::Instance().GetPlayerRelationsValue(Game::Faction::Police);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(10, [&] { return interactions->inVehicle; })) << p.Describe();
    EXPECT_TRUE(interactions->forceEnter) << "a car with a living driver is taken by force";
    Game::HumanoidStatusNPC* pulled = nullptr;
    // The status stays null until the driver has been pulled out as a character; the assignment
    // inside the condition keeps the pointer that ended the wait.
    ASSERT_TRUE(p.Until(2, [&] { return (pulled = seated->InitedStatusNPC()) != nullptr; }));
    // Frames run between the checks below and he may leave the world in them; the reference then
    // tests false, where a bare pointer would dangle.
    engine::Ref<Game::HumanoidStatusNPC> driver(pulled);
    p.Picture("carjack_pulled_out");
    // This wait also ends if he is gone, so the next assertion tells a vanished driver from a
    // released one.
    ASSERT_TRUE(p.Until(6, [&] { return !driver || !driver->Owner().Parent(); })) << "still held in the car";
    ASSERT_TRUE(driver) << "the pulled-out driver vanished";
    p.Seconds(0.5);
    p.Picture("carjack_driver_outside");
    const engine::Vec3 at = driver->Owner().Position();
    EXPECT_LT(glm::distance(at, car.Owner().Position()), 6);
    EXPECT_GT(at.y, car.Owner().Position().y - 1) << "under the ground";
    auto* hull = car.GetVehicleStatus()->Owner().Get<engine::Collider>();
    // Tested a metre above his position, because a point at ground level could lie under the
    // hull's box even with him standing inside the car.
    EXPECT_FALSE(hull->WorldBounds().Contains(at + engine::Vec3{0, 1, 0})) << "left inside the car";
    EXPECT_FALSE(driver->Dead);
    EXPECT_EQ(car.DrivingPlayer(), &hero) << "the hero drives now";
    EXPECT_FALSE(seated->HaveDriver()) << "the seated model stays in the car";

    // Robbed by force, he turns on the hero: a crime is booked, and this driver, no fighter, runs from him.
    auto& factions = Game::FactionsManager::Instance();
    EXPECT_LT(factions.GetPlayerRelationsValue(Game::Faction::Police), policeBefore) << "no crime booked";
    auto* npc = driver->Owner().Get<Game::BaseNPC>();
    ASSERT_NE(npc, nullptr);
    // The cast gives null for any other kind of controller, so this also proves that his behaviour
    // was switched after the theft.
    auto* brain = dynamic_cast<Game::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(brain, nullptr) << "he went back to walking the street as if nothing happened";
    ASSERT_EQ(brain->NPCActionType, Game::ActionType::Coward) << "the seated drivers are passers-by who flee";
    // The flight is measured from where he stands now: at 3 m from the car he has to get beyond 7
    // m within 8 s.
    const float near = glm::distance(driver->Owner().Position(), car.Owner().Position());
    // If he vanishes meanwhile the condition stays false, and the wait runs out as a failure
    // instead of reading a dead object.
    EXPECT_TRUE(p.Until(8, [&] {
        return driver && glm::distance(driver->Owner().Position(), car.Owner().Position()) > near + 4;
    })) << "he stays by the car he was pulled out of";
    p.Picture("carjack_driver_flees");
}
