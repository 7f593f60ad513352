// A car's end in the city: smoke, then fire that eats it, then a blast and a burnt-out wreck; a driver inside is
// thrown out dead.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

using Game::Vehicle::VehicleList;
using State = Game::Vehicle::VehicleStatus::SmokeState;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

/// A car in the start street's north lane, `along` metres east of the hero.
Game::Vehicle::DrivableVehicle& CarBy(Game::Player& hero, float along) {
    constexpr float kNorthLane = 3;  ///< m from the centre line
    const float street = Content::City::CityPlan().LinesZ[4];
    auto& copy = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(VehicleList::Pregunta),
        {hero.Owner().Position().x + along, Content::City::StreetY + 0.05f, street + kNorthLane},
        engine::Euler({0, 90, 0}));
    return *copy.Get<Game::Vehicle::DrivableVehicle>();
}

void Hit(Game::Vehicle::VehicleStatus& status, float damage) {
    status.OnHit(Game::DamageType::Bullet, nullptr, damage, status.Owner().Position(), engine::Vec3{0, 0, 1});
}

bool SmokeShows(Game::Vehicle::VehicleStatus& status) {
    for (auto* system : status.SmokePoint->GetAllInChildren<engine::ParticleSystem>())
        if (system->IsPlaying()) return true;
    return false;
}

}  // namespace

TEST(WreckPlay, ACarSmokesBurnsAndBlowsUpIntoAWreck) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto& car = CarBy(hero, 22);
    p.Seconds(1);
    auto& status = *car.GetVehicleStatus();
    const float max = status.Health.Max;
    Hit(status, max * 0.45f);
    EXPECT_EQ(status.CurrentSmokeState(), State::Low);
    EXPECT_TRUE(SmokeShows(status));
    p.Seconds(1);
    p.Picture("wreck_smoking");
    Hit(status, max * 0.47f);  // under a tenth left: the fire takes it
    EXPECT_TRUE(status.Burned());
    p.Seconds(1);
    p.Picture("wreck_burning");
    ASSERT_TRUE(p.Until(20, [&] { return !car.Owner().ActiveInHierarchy(); }))
        << "still burning: " << status.Health.Current;
    auto* wreck = status.DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->ActiveInHierarchy());
    p.Seconds(0.5);
    p.Picture("wreck_blown");
    EXPECT_GT(hero.Health.Current, 0) << "the blast reached 22 m";
    ASSERT_TRUE(p.Until(8, [&] { return !wreck->ActiveInHierarchy(); })) << "the wreck stays";
}

TEST(WreckPlay, ADriverInsideIsThrownOutDead) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto& car = CarBy(hero, 0);
    p.Seconds(1);
    hero.Teleport(car.GetExitPosition(false) + car.Owner().Right() * 1.0f + engine::Vec3{0, 0.1f, 0},
                  hero.Owner().Rotation());
    p.Seconds(0.5);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_TRUE(p.Until(3, [&] { return interactions->LastDrivableVehicle.TryGet() == &car; }));
    p.Press(engine::Key::E);
    ASSERT_TRUE(p.Until(3, [&] { return interactions->inVehicle && car.Controller(); }));
    p.Seconds(1);
    auto& status = *car.GetVehicleStatus();
    Hit(status, status.Health.Max * 2);
    p.Frames(2);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_FALSE(hero.Owner().IsChildOf(car.Owner())) << "dies strapped to the pooled car";
    EXPECT_FALSE(car.Owner().ActiveInHierarchy());
}

// The shield keeps him alive through the blast: the body goes back to its pool, and he is put out beside it with his
// skeleton his own again and walks off. Pooled first, the seat took his hips with it and left him stuck where he was.
TEST(WreckPlay, AShieldedDriverIsPutOutWholeAndWalksOff) {
    constexpr float kHipsInHisBody = 1.5f;  ///< m from his body's origin
    constexpr float kWalks = 1;             ///< m in a second on the stick
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* tank = play::SetDownOnTheStartStreet(p, VehicleList::HoneyBadger).Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(tank, nullptr);
    p.Seconds(1);
    ASSERT_NE(play::SeatTheHero(p, *tank), nullptr) << p.Describe();
    hero.Immortal = true;
    auto& status = *tank->GetVehicleStatus();
    Hit(status, status.Health.Max * 2);
    p.Frames(2);
    hero.Immortal = false;
    EXPECT_FALSE(tank->Owner().ActiveInHierarchy());
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_FALSE(hero.Owner().IsChildOf(tank->Owner()));
    auto* hips = hero.GetHips();
    ASSERT_NE(hips, nullptr);
    EXPECT_TRUE(hips->IsChildOf(hero.Owner())) << "his hips stayed in the pooled seat";
    EXPECT_TRUE(hips->ActiveInHierarchy());
    EXPECT_LT(glm::distance(hips->Position(), hero.Owner().Position()), kHipsInHisBody);
    p.Seconds(1);
    const engine::Vec3 from = hero.Owner().Position();
    p.Hold(engine::Key::W, 1);
    EXPECT_GT(glm::distance(hero.Owner().Position(), from), kWalks) << "m he walked; " << p.Describe();
}
