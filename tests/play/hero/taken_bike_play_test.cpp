// A motorcycle taken from its rider: while the thrown rider is still in the way, the hero's hit box on the seat
// waits; on a bike nobody rode it is there at once.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/seated_drivers.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "play/harness/play.h"

using Game::Vehicle::DrivableVehicle;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

const engine::Vec3 kStand{-150, 0, -70};  ///< the start street, clear of parked cars
constexpr double kHitBoxDelay = 2;        ///< s the hit box waits on a bike taken from its rider

// Takes a motorcycle from the pool and sets it just above the street at kStand, turned 90 degrees
// about the vertical. With a rider, a pooled dummy driver is parented to the bike and zeroed in
// its local space before InitDriver ties him to the vehicle.
DrivableVehicle& Bike(bool withRider) {
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    const engine::Vec3 at{kStand.x, Content::City::StreetY + 0.05f, kStand.z};
    engine::SceneObject& bike = pool.GetFromPool(
        Content::Vehicles::MotorcycleTemplate(Game::Vehicle::VehicleList::MotoCrosser), at, engine::Euler({0, 90, 0}));
    auto* vehicle = bike.Get<DrivableVehicle>();
    if (withRider) {
        auto& seated = pool.GetFromPool<Game::Vehicle::DummyDriver>(Content::Vehicles::SeatedDriverTemplate());
        seated.Owner().SetParent(&bike, false);
        seated.Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
        seated.InitDriver(*vehicle);
    }
    return *vehicle;
}

// False both when no driver status exists and when it exists but is inactive. The test therefore
// asserts the pointer by itself first, so that a false here means waiting, not missing.
bool HitBoxShown(const Game::Player& hero) {
    const auto* status = hero.InitiatedDriverStatus.TryGet();
    return status && status->Owner().ActiveInHierarchy();
}

}  // namespace

TEST(TakenBikePlay, TheHitBoxWaitsOnlyOnABikeTakenFromItsRider) {
    struct Case {
        bool withRider;
        bool shownAfterOneSecond;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.withRider ? "taken from its rider" : "parked");
        // Each case plays in its own game, so no bike or rider is left over from the case before.
        Play p(InGame());
        ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
        p.Seconds(1);
        Game::Player& hero = Hero(p);
        auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
        // He waits 8 m along z from kStand, so the spot is free when the bike is put there.
        hero.Teleport(kStand + engine::Vec3{0, Content::City::StreetY + 0.1f, 8}, hero.Owner().Rotation());
        p.Seconds(1);
        DrivableVehicle& bike = Bike(c.withRider);
        p.Seconds(0.5);
        hero.Teleport(bike.GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
        // A visible button is not enough: it must be offered for this very bike, or E could put
        // him in another vehicle.
        ASSERT_TRUE(p.Until(6, [&] {
            return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy() &&
                   interactions->LastDrivableVehicle == &bike;
        })) << p.Describe();
        p.Press(engine::Key::E);
        ASSERT_TRUE(p.Until(1, [&] { return interactions->inVehicle; })) << p.Describe();
        ASSERT_NE(hero.InitiatedDriverStatus.TryGet(), nullptr) << "nothing stands for him on the seat";
        EXPECT_EQ(bike.CurrentDriver.TryGet(), hero.InitiatedDriverStatus.TryGet());
        // Half the delay is 1 s: a hit box that waits 2 s is still hidden, while one without a
        // wait already shows.
        p.Seconds(kHitBoxDelay / 2);
        EXPECT_EQ(HitBoxShown(hero), c.shownAfterOneSecond);
        // Brings the total to 2.2 s after mounting, 0.2 s past the delay, so both cases must show
        // it by now.
        p.Seconds(kHitBoxDelay / 2 + 0.2);
        EXPECT_TRUE(HitBoxShown(hero)) << "the hit box never came";
        EXPECT_TRUE(interactions->inVehicle);
    }
}
