// Every model of the city, one play each: the hero walks up, gets in by the button, travels 100 m (the helicopter
// climbs and flies), turns, stops and gets out.
#include <gtest/gtest.h>

#include <string>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using Game::Vehicle::VehicleList;
using Game::Vehicle::VehicleType;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

constexpr float kTravel = 100;        ///< m
constexpr float kCitySpeed = 40;      ///< km/h
constexpr float kTwoWheelSpeed = 25;  ///< km/h
constexpr int kTurnLine = 7;          ///< the x line of the crossing where the turn is made
constexpr float kTurnIn = 12;         ///< m before its centre where the turn starts
constexpr float kLaneGain = 0.5f;     ///< steering a metre off the lane
constexpr float kHeadingGain = 4;     ///< steering per unit of heading off the street
constexpr float kSteerDeadBand = 0.3f;
constexpr float kHeliDrift = 2;  ///< m off the street's line from which the helicopter is slid back
constexpr engine::KeyCode kNoKey = 0;

class EveryModel : public ::testing::TestWithParam<VehicleList> {};

}  // namespace

TEST_P(EveryModel, HeroGetsInByTheButtonTravelsTurnsStopsAndGetsOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    engine::SceneObject& copy = play::SetDownOnTheStartStreet(p, GetParam());
    auto* vehicle = copy.Get<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(vehicle, nullptr);
    p.Seconds(0.5);

    // Walk the last steps to the side the vehicle is entered from.
    const engine::Vec3 door = vehicle->GetExitPosition(false);
    hero.Teleport(door + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    p.Seconds(0.5);
    ASSERT_TRUE(p.Until(
        4, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }))
        << "no get-in button by the " << Game::Vehicle::VehicleListName(GetParam());
    p.Press(Key::E);
    // The hero steps to the door and climbs in; he drives once seated.
    ASSERT_TRUE(p.Until(15,
                        [&] {
                            return interactions->inVehicle && vehicle->Controller() != nullptr &&
                                   !interactions->MovePlayerToVehicle && interactions->IsPossibleGetOut();
                        }))
        << "in " << interactions->inVehicle << " moving " << interactions->MovePlayerToVehicle << " walk "
        << hero.MoveToCar << " timer " << hero.MoveToCarTimer << " enabled " << hero.Enabled() << " ragdoll "
        << (hero.CurrentRagdoll() != nullptr) << " hero at " << hero.Owner().Position().x << ","
        << hero.Owner().Position().z << " vehicle at " << vehicle->Owner().Position().x << ","
        << vehicle->Owner().Position().z;
    p.Seconds(1);
    const std::string name(Game::Vehicle::VehicleListName(GetParam()));
    engine::SceneObject& body = vehicle->Owner();
    const engine::Vec3 from = body.Position();
    auto travelled = [&] { return glm::length(engine::Flat(body.Position() - from)); };

    if (vehicle->GetVehicleType() == VehicleType::Copter) {
        // Boarding, then the rotor spins up; the climb keeps pressing until it lifts.
        ASSERT_TRUE(p.HoldUntil(Key::Space, 25, [&] { return body.Position().y > from.y + 8; })) << p.Describe();
        p.Picture("every_" + name + "_aloft");
        // Slid aside over the street's line, as a pilot holds it: left to drift, it came down on the block's
        // roofs beside the street, and a step of the physics one way or the other slid it off their edge.
        p.KeyDown(Key::W);
        engine::KeyCode aside = kNoKey;
        EXPECT_TRUE(p.Until(
            15,
            [&] {
                const float drift = body.Position().z - play::StartStreetCentre().z;  // + is to the left
                const engine::KeyCode want = drift > kHeliDrift ? Key::D : drift < -kHeliDrift ? Key::A : kNoKey;
                if (want != aside) {
                    if (aside != kNoKey) p.KeyUp(aside);
                    if (want != kNoKey) p.KeyDown(want);
                    aside = want;
                }
                return travelled() > kTravel;
            }))
            << travelled() << " m";
        if (aside != kNoKey) p.KeyUp(aside);
        p.KeyUp(Key::W);
        // Braked to a hover over the street before coming down: drifting on, it came down on whatever roof lay
        // ahead, and he got out over its edge.
        auto* rotor = vehicle->MainRigidbody();
        EXPECT_TRUE(p.HoldUntil(Key::S, 8, [&] { return rotor && glm::length(engine::Flat(rotor->Velocity())) < 1; }))
            << "does not stop: " << (rotor ? glm::length(engine::Flat(rotor->Velocity())) : 0) << " m/s";
        p.Seconds(2);
        EXPECT_TRUE(p.HoldUntil(Key::C, 20,
                                [&] {
                                    auto* heli = dynamic_cast<Game::Vehicle::DrivableHelicopter*>(vehicle);
                                    return heli && heli->IsGrounded();
                                }))
            << "does not come down: " << body.Position().y;
    } else {
        p.Seconds(vehicle->GetVehicleType() == VehicleType::Bicycle ? 1.5 : 0.5);
        // The throttle pulsed by the key to hold city speed, the steering keys to hold the lane.
        bool throttle = false, left = false, right = false;
        auto set = [&](engine::KeyCode key, bool& held, bool want) {
            if (want != held) want ? p.KeyDown(key) : p.KeyUp(key);
            held = want;
        };
        // Two wheels take a crossing at a rider's pace: at car speed they run wide into the kerb's furniture.
        const VehicleType kind = vehicle->GetVehicleType();
        const bool twoWheels = kind == VehicleType::Bicycle || kind == VehicleType::Motorbike;
        const float pace = twoWheels ? kTwoWheelSpeed : kCitySpeed;
        auto cruise = [&] { set(Key::W, throttle, vehicle->Speed() < pace); };
        auto keepLane = [&] {
            const engine::Vec3 f = body.Forward();
            const float drift =
                body.Position().z - play::StartStreetCentre().z;  // + is to the left of an eastbound driver
            const float turn = kLaneGain * drift + kHeadingGain * f.z;
            set(Key::D, right, turn > kSteerDeadBand);
            set(Key::A, left, turn < -kSteerDeadBand);
        };
        // On past 100 m to the next crossing, where the turn goes into the cross street.
        const float crossing = Content::City::CityPlan().LinesX[kTurnLine] - kTurnIn;
        const bool reached = p.Until(30, [&] {
            cruise();
            keepLane();
            return travelled() > kTravel && body.Position().x > crossing;
        });
        set(Key::A, left, false);
        set(Key::D, right, false);
        EXPECT_TRUE(reached) << name << " travelled " << travelled() << " m";
        p.Picture("every_" + name + "_driving");
        const engine::Vec3 heading = body.Forward();
        p.KeyDown(Key::A);
        EXPECT_TRUE(p.Until(8,
                            [&] {
                                cruise();
                                return glm::dot(body.Forward(), heading) < 0.7f;
                            }))
            << name << " does not turn";
        p.KeyUp(Key::A);
        if (throttle) p.KeyUp(Key::W);
        EXPECT_TRUE(p.HoldUntil(Key::S, 15, [&] { return std::abs(vehicle->Speed()) < 3; }))
            << name << " does not stop: " << vehicle->Speed() << " km/h";
        EXPECT_GT(body.Up().y, 0.8f) << name << " rolled over";
        play::PictureFromTheDriversSide(p, body, "every_" + name + "_seated");
    }
    ASSERT_TRUE(p.Until(8, [&] { return interactions->IsPossibleGetOut(); }))
        << "in " << interactions->inVehicle << " moving " << interactions->MovePlayerToVehicle << " at "
        << body.Position().x << "," << body.Position().z << " up " << body.Up().y;
    p.Seconds(0.5);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(3.5);
    EXPECT_EQ(vehicle->Controller(), nullptr);
    EXPECT_LT(glm::distance(hero.Owner().Position(), body.Position()), 6) << p.Describe();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryModel, ::testing::ValuesIn(Content::Vehicles::VehicleModels()),
                         [](const auto& info) { return std::string(Game::Vehicle::VehicleListName(info.param)); });
