// A car the hero takes from the traffic and leaves in the street is his parked car from then on: no driver takes it
// away while he is near, it stands where he left it, and he can get back in.
#include <gtest/gtest.h>

#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"
#include "game/player/damage_types.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "play/harness/play.h"
#include "start_street.h"

namespace Key = engine::Key;
using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using Game::Vehicle::DrivableVehicle;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

/// A car of the traffic driving near the hero.
DrivableVehicle* TrafficCarNear(Play& p, float reach) {
    for (auto* d : p.Engine().FindObjectsOfType<TrafficDriver>()) {
        DrivableVehicle* car = d->Vehicle();
        if (d->IsControlled() && car && car->Owner().ActiveInHierarchy() &&
            car->GetVehicleType() == Game::Vehicle::VehicleType::Car &&
            glm::distance(car->Owner().Position(), Hero(p).Owner().Position()) < reach)
            return car;
    }
    return nullptr;
}

}  // namespace

TEST(LeftCarPlay, ACarTakenFromTheTrafficAndLeftStaysParkedWhereHeLeftIt) {
    constexpr float kReach = 150;      ///< m round the hero to find a car in
    constexpr double kWatch = 25;      ///< s: past two of the body's ten-second despawn checks
    constexpr float kStandsStill = 1;  ///< m it may settle by
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    DrivableVehicle* car = nullptr;
    ASSERT_TRUE(p.Until(60, [&] { return (car = TrafficCarNear(p, kReach)) != nullptr; })) << "no traffic near";
    // A van across its lane stops it, and the hero takes it there.
    Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::Van),
        car->Owner().Position() + car->Owner().Forward() * 9.0f + engine::Vec3{0, 0.3f, 0}, car->Owner().Rotation());
    p.Seconds(2);
    ASSERT_NE(play::SeatTheHero(p, *car), nullptr) << p.Describe();
    EXPECT_EQ(car->Owner().GetInChildren<TrafficDriver>(true), nullptr) << "the traffic's driver stays at the wheel";

    // A short way back from the van, a stop, and out.
    p.Hold(Key::S, 1);
    EXPECT_TRUE(p.HoldUntil(Key::W, 5, [&] { return car->Speed() > -1; })) << car->Speed() << " km/h";
    p.Seconds(0.5);
    // Seated before his get-in had posed him, he may still be posing: a press before the game lets him out is lost.
    ASSERT_TRUE(p.Until(8, [&] { return interactions->IsPossibleGetOut(); })) << p.Describe();
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(1);
    const engine::Vec3 left = car->Owner().Position();

    bool taken = false;
    float drift = 0;
    p.Until(kWatch, [&] {
        taken = taken || !car->Owner().ActiveInHierarchy() || car->Owner().GetInChildren<TrafficDriver>(true) ||
                car->Owner().GetInChildren<Game::Traffic::Autopilot>(true);
        drift = std::max(drift, glm::distance(car->Owner().Position(), left));
        return taken;
    });
    ASSERT_FALSE(taken) << "the traffic took back the car he left";
    EXPECT_LT(drift, kStandsStill) << "m the parked car moved";
    EXPECT_EQ(car->CurrentDriver.TryGet(), nullptr);
    EXPECT_TRUE(car->IsAbleToEnter());
    play::PictureFromTheDriversSide(p, car->Owner(), "left_car_parked");
    EXPECT_NE(play::SeatTheHero(p, *car), nullptr) << "he cannot get back in: " << p.Describe();
}

// The clean-ups that send far or leftover cars back to their pools never take one from under the hero; if the body
// goes back all the same, he is left standing where it was instead of riding it into the pool.
TEST(LeftCarPlay, NoCleanUpTakesTheCarFromUnderTheHero) {
    constexpr float kNearTheCar = 3;  ///< m from where the car stood
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    auto* car = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Cervo).Get<DrivableVehicle>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(play::SeatTheHero(p, *car), nullptr) << p.Describe();
    p.Hold(Key::W, 1.5);

    TrafficManager::Instance().TrafficVehicleOutOfRange(*car);
    car->DestroyVehicle();
    p.Seconds(0.5);
    EXPECT_TRUE(car->Owner().ActiveInHierarchy()) << "a clean-up pooled the car he drives";
    EXPECT_TRUE(interactions->inVehicle);

    const engine::Vec3 stood = car->Owner().Position();
    ASSERT_TRUE(Game::GlobalComponent::PoolManager::Instance().ReturnToPool(&car->Owner()));
    p.Seconds(0.5);
    const engine::SceneObject& hero = Hero(p).Owner();
    EXPECT_FALSE(hero.IsChildOf(car->Owner())) << "he rode the car into its pool";
    EXPECT_TRUE(hero.ActiveInHierarchy());
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_LT(glm::distance(hero.Position(), stood), kNearTheCar) << "m from the car's last place";
}

namespace {

/// After the doors' time he still drives the car: its controller and the seat he hangs in are out of their pools,
/// the wheels are on, and his body stays in the car as it drives off.
void ExpectHeDrivesOn(Play& p, DrivableVehicle& car) {
    constexpr double kPastTheDoors = 4;  ///< s: longer than a car's get-out
    constexpr float kHipsInTheCar = 3;   ///< m from the car's middle
    constexpr float kDrivesOff = 5;      ///< m in three seconds on the throttle
    p.Seconds(kPastTheDoors);
    ASSERT_TRUE(Game::PlayerInteractionsManager::Instance.TryGet()->inVehicle);
    auto* controller = car.Controller();
    ASSERT_NE(controller, nullptr) << "the car lost the controller he drives with";
    EXPECT_TRUE(controller->Owner().ActiveInHierarchy());
    EXPECT_TRUE(controller->VehicleSpecific && controller->VehicleSpecific->Owner().ActiveInHierarchy())
        << "his seat went back to its pool";
    EXPECT_TRUE(car.Wheels && car.Wheels->ActiveSelf()) << "the car stands on its block";
    // A get-out's end that was still to come must not take him out of the seat he took again.
    const Game::Player& hero = Hero(p);
    EXPECT_TRUE(hero.Owner().IsChildOf(car.Owner())) << "his body was let go of the car he drives";
    EXPECT_FALSE(hero.Enabled()) << "he walks while seated";
    auto* hips = Hero(p).GetHips();
    ASSERT_NE(hips, nullptr);
    EXPECT_TRUE(hips->ActiveInHierarchy());
    EXPECT_LT(glm::distance(hips->Position(), car.Owner().Position()), kHipsInTheCar) << "m: his body left the car";
    const engine::Vec3 from = car.Owner().Position();
    p.Hold(Key::W, 3);
    EXPECT_GT(glm::distance(car.Owner().Position(), from), kDrivesOff) << "m he drove";
    EXPECT_LT(glm::distance(hips->Position(), car.Owner().Position()), kHipsInTheCar) << "m: he stayed behind";
}

}  // namespace

// A car's get-out ends when its doors shut, after he may have driven off again. Out and straight back in, twice:
// each exit's late clean-up must put away its own drive's controller; taking the newest sent the one he drove with
// back to its pool early, free to be handed out with a get-out of its own still to run, and switched the wheels
// off under him. The exit's animated end, due a moment later, found him seated again and let go of his body.
TEST(LeftCarPlay, BackInBeforeTheDoorsShutHeDrivesOn) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    auto* car = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Cervo).Get<DrivableVehicle>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(play::SeatTheHero(p, *car), nullptr) << p.Describe();
    for (int round = 0; round < 2; ++round) {
        interactions->InstantExitVehicle();
        p.Frames(3);
        interactions->InstantEnterVehicle(*car, false);
        p.Frames(3);
    }
    ExpectHeDrivesOn(p, *car);
}

// A police car whose officer got out keeps its autopilot, idle, and calming the police (his death, the massacre) sends
// every car with one back to its pool. Taken by the hero, it stays while he is in it: getting out, his body hangs in
// it till the doors shut, though he no longer holds the wheel.
TEST(LeftCarPlay, CalmingThePoliceLeavesThePoliceCarHeIsGettingOutOf) {
    constexpr double kMidExit = 0.3;  ///< s after the press: out of the seat, not yet let go of
    constexpr float kUpright = 0.9f;  ///< the car's up axis, near straight up
    constexpr float kLift = 1.0f;     ///< m it is lifted to be set back on its wheels
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    auto& factions = Game::FactionsManager::Instance();
    traffic.ClearTraffic();
    Game::Traffic::Autopilot* police = nullptr;
    ASSERT_TRUE(p.Until(30, [&] {
        // One star, held: the police calm down when left alone.
        factions.ChangePlayerRelations(Game::Faction::Police,
                                       -2.0f - factions.GetPlayerRelationsValue(Game::Faction::Police));
        for (auto* a : p.Engine().FindObjectsOfType<Game::Traffic::Autopilot>())
            if (a->IsWorking()) police = a;
        return police != nullptr;
    })) << "no police car came";
    DrivableVehicle* car = police->Vehicle();
    ASSERT_NE(car, nullptr);
    police->DropPassangers();
    if (auto* officer = police->Officer())
        officer->OnHit(Game::DamageType::Instant, nullptr, 100000, officer->Owner().Position(), {0, 0, 1});
    factions.ChangePlayerRelations(Game::Faction::Police, -factions.GetPlayerRelationsValue(Game::Faction::Police));
    p.Seconds(4);
    // A police car that turned over on its way lets him out only as from a wreck, at once: set back on its wheels.
    if (car->Owner().Up().y < kUpright) {
        const engine::Vec3 ahead = engine::Flat(car->Owner().Forward());
        car->Owner().SetPose(car->Owner().Position() + engine::Vec3{0, kLift, 0},
                             engine::LookRotation(glm::length(ahead) > 0.1f ? ahead : engine::Vec3{0, 0, 1}));
        if (auto* body = car->MainRigidbody()) body->SetVelocity({0, 0, 0});
        p.Seconds(2);
    }
    ASSERT_NE(play::SeatTheHero(p, *car), nullptr) << p.Describe();
    ASSERT_NE(car->Owner().GetInChildren<Game::Traffic::Autopilot>(true), nullptr) << "no idle autopilot to test";

    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    // The get-out button shows a few seconds after the entry.
    for (int press = 0; press < 40 && interactions->inVehicle; ++press) {
        p.Press(Key::E);
        p.Frames(4);
    }
    ASSERT_FALSE(interactions->inVehicle);
    p.Seconds(kMidExit);
    ASSERT_TRUE(Hero(p).Owner().IsChildOf(car->Owner())) << "out already: nothing to test";
    traffic.CalmDownCops();
    p.Frames(1);
    EXPECT_TRUE(car->Owner().ActiveInHierarchy()) << "the car went back to its pool as he got out of it";
    ASSERT_TRUE(p.Until(5, [&] { return !Hero(p).Owner().IsChildOf(car->Owner()); }));
    EXPECT_TRUE(Hero(p).Enabled()) << "he stands in the street unable to move";
}
