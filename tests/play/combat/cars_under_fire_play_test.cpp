// A car on the start street under the hero's fire: a shot through its side finds the driver, a rocket throws it.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "content/city/city_plan.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/seated_drivers.h"
#include "content/weapons/hero_weapons.h"
#include "content/weapons/weapon_table.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/pool_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_status.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using play::Hero;
using play::InGame;
using play::Play;
using namespace combat_play;

namespace {

/// A car parked across the hero's way on the open square, some way ahead of him, its side to him.
DrivableVehicle& CarAhead(const Game::Player& hero, float distance) {
    const engine::SceneObject& h = hero.Owner();
    const engine::Vec3 ahead = engine::Normalized(engine::Flat(h.Forward()));
    const engine::Vec3 at = h.Position() + ahead * distance + engine::Vec3{0, 0.05f, 0};
    const engine::Vec3 across = glm::cross(engine::Axis::Up, ahead);
    engine::SceneObject& car = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::CarTemplate(Game::Vehicle::VehicleList::Cervo), at, engine::LookRotation(across));
    return *car.Get<DrivableVehicle>();
}

Game::Vehicle::DummyDriver& SeatADriver(DrivableVehicle& car) {
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    auto& seated = pool.GetFromPool<Game::Vehicle::DummyDriver>(Content::Vehicles::SeatedDriverTemplate());
    seated.Owner().SetParent(&car.Owner(), false);
    seated.Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    seated.InitDriver(car);
    return seated;
}

/// The hero on his feet some way off the car's side, turned to face a point of it, the camera settled behind him.
void FaceFromTheSide(Play& p, Game::Player& hero, const DrivableVehicle& car, const engine::Vec3& point,
                     float distance) {
    const engine::Vec3 side = engine::Normalized(engine::Flat(car.Owner().Right()));
    const engine::Vec3 from{point.x + side.x * distance, car.Owner().Position().y + 0.1f, point.z + side.z * distance};
    hero.Teleport(from, engine::LookRotation(-side));
    p.Seconds(1.5);
}

/// Where the crosshair's line, the view at rest behind the hero, comes down to a height: a round goes where the
/// crosshair shows.
engine::Vec3 WhereTheSightComesDownTo(float height) {
    const engine::Ray sight = Game::Combat::TargetManager::Instance()->GetCameraScreenPointToRay();
    const engine::Vec3 along = engine::Normalized(sight.direction);
    return sight.origin + along * ((height - sight.origin.y) / along.y);
}

/// The hero placed off the car's side where the crosshair's line meets the point: farther off for the view's
/// tilt, and aside for its look over his shoulder.
void SightOnThePoint(Play& p, Game::Player& hero, const DrivableVehicle& car, const engine::Vec3& point) {
    float distance = 6;
    engine::Vec3 aim = point;
    for (int settles = 0; settles < 2; ++settles) {
        FaceFromTheSide(p, hero, car, aim, distance);
        const engine::Vec3 miss = WhereTheSightComesDownTo(point.y) - point;
        const engine::Vec3 side = engine::Normalized(engine::Flat(car.Owner().Right()));
        distance -= glm::dot(miss, side);
        aim -= miss - side * glm::dot(miss, side);
    }
}

}  // namespace

TEST(CarsUnderFirePlay, AShotThroughACarsSideHitsTheDriverSittingInside) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    DrivableVehicle& car = CarAhead(hero, 8);
    Game::Vehicle::DummyDriver& seated = SeatADriver(car);
    p.Seconds(0.2);
    ASSERT_TRUE(seated.HaveDriver());
    Game::DriverStatus* driver = seated.DriverStatus.TryGet();
    ASSERT_NE(driver, nullptr);
    const float driverHealth = driver->Health.Current;
    SightOnThePoint(p, hero, car, driver->Owner().Position());

    Game::WeaponController& weapons = Weapons(hero);
    for (int press = 0; press < 2; ++press) {  // fists, bat, pistol
        p.Press(Key::Z);
        p.Frames(2);
    }
    auto* pistol = dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(pistol, nullptr);
    p.KeyDown(Key::F);
    p.Seconds(0.6);
    p.KeyUp(Key::F);
    p.Picture("combat_shot_driver");
    ASSERT_LT(pistol->AmmoInCartridgeCount(), pistol->AmmoCartridgeCapacity) << "he fired";
    const bool hurt = seated.DriverDead || !seated.HaveDriver() || driver->Health.Current < driverHealth;
    EXPECT_TRUE(hurt) << "the driver took none of it: car at " << car.GetVehicleStatus()->Health.Current << "\n"
                      << p.Describe();
}

TEST(CarsUnderFirePlay, ARocketsBlastThrowsACarUpAndRollsItOver) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    OutInTheOpen(p, hero);
    DrivableVehicle& car = CarAhead(hero, 14);
    p.Seconds(0.5);

    namespace W = Content::Weapons;
    // Arranged: the launcher bought and in hand, with rockets in reserve.
    Game::WeaponController& weapons = Weapons(hero);
    Game::AmmoManager::Instance()->GetContainer(Game::AmmoTypes::Rocket)->ammoCount = 10;
    const int slot = W::HeroSlot::Heavy;
    ASSERT_NE(
        weapons.EquipWeapon({W::WeaponItemId(Game::WeaponNameList::RPG), W::WeaponTemplate(Game::WeaponNameList::RPG)},
                            slot, false),
        -1);
    weapons.ChooseSlot(slot);
    p.Seconds(0.3);
    ASSERT_NE(dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon()), nullptr);

    const float health = car.GetVehicleStatus()->Health.Current;
    const engine::Rigidbody& body = *car.MainRigidbody();
    p.KeyDown(Key::F);
    ASSERT_TRUE(p.Until(2, [&] { return car.GetVehicleStatus()->Health.Current < health; }))
        << "car at " << glm::to_string(car.Owner().Position()) << " active " << car.Owner().ActiveInHierarchy()
        << ", hero at " << glm::to_string(hero.Owner().Position()) << "\n"
        << p.Describe();
    p.KeyUp(Key::F);
    float fastestTurn = 0, highestRise = 0;
    const float restingY = car.Owner().Position().y;
    for (int frame = 0; frame < 30; ++frame) {
        p.Frames(1);
        fastestTurn = std::max(fastestTurn, glm::length(body.AngularVelocity()));
        highestRise = std::max(highestRise, car.Owner().Position().y - restingY);
    }
    p.Picture("combat_rocket_car");
    EXPECT_GT(fastestTurn, 1.0f) << "rad/s: the blast rolls it";
    EXPECT_GT(highestRise, 0.1f) << "m: and throws it up";
}
