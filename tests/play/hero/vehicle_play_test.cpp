// The hero gets into and out of the vehicles in the city, by keys alone, and always ends up on his feet
// beside it: visible, on the ground, clear of its body.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "content/city/city_layout.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/npc/driver_status.h"
#include "game/player/animation_controller.h"
#include "game/player/arm_ik.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
#include "game/vehicles/two_wheelers.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

constexpr double kButtonsWait = 6;  ///< s: the get-out button shows some seconds after an entry
constexpr float kShortRun = 3;      ///< m driven before braking
constexpr float kOnTheSeat = 0.2f;  ///< m from the rider skeleton's hips within which seated hips are

DrivableVehicle* NearestOfKind(Play& p, VehicleType kind, const engine::Vec3& to) {
    DrivableVehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* v : p.Engine().FindObjectsOfType<DrivableVehicle>()) {
        if (v->GetVehicleType() != kind || !v->IsAbleToEnter()) continue;
        const float d = glm::distance(v->Owner().Position(), to);
        if (d < bestDistance) best = v, bestDistance = d;
    }
    return best;
}

/// Inside the vehicle's hull box, in the hull's own frame (a turned helicopter's world box is far larger than it is),
/// less a hand's breadth.
bool InsideBody(DrivableVehicle& vehicle, const engine::Vec3& point) {
    auto* status = vehicle.GetVehicleStatus();
    auto* hull = status ? status->Owner().Get<engine::BoxCollider>() : nullptr;
    if (!hull) return false;
    const engine::Vec3 local = hull->Owner().InverseTransformPoint(point) - hull->Center();
    const engine::Vec3 half = hull->Size() * 0.5f - engine::Vec3{0.1f};
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

struct Kind {
    VehicleType type;
    const char* name;
};

/// Seated: on the vehicle, above its floor, and shown unless the kind hides its crew (tank, mech).
constexpr float kHandOnGrip = 0.12f;  ///< m from the grip that still holds it

/// A seated rider holds the handlebar: both of the model's arm solvers run and his hands are at the grips.
void ExpectHandsOnTheGrips(DrivableVehicle& bike) {
    auto* controller = bike.Controller();
    auto* specific =
        controller ? dynamic_cast<Game::Vehicle::MotorcycleSpecific*>(controller->VehicleSpecific.TryGet()) : nullptr;
    ASSERT_NE(specific, nullptr);
    ASSERT_TRUE(specific->HandsIKController);
    for (const auto& limb : specific->HandsIKController->Limbs) {
        SCOPED_TRACE(limb.LimbName);
        EXPECT_TRUE(limb.IsEnabled) << "the hands are not on the bars";
        ASSERT_TRUE(limb.hand && limb.target);
        EXPECT_LT(glm::distance(limb.hand->Position(), limb.target->Position()), kHandOnGrip);
    }
}

void ExpectSeated(Game::Player& hero, DrivableVehicle& vehicle) {
    const VehicleType kind = vehicle.GetVehicleType();
    const bool hidden = kind == VehicleType::Tank || kind == VehicleType::Mech;
    const bool shown = hero.Owner().ActiveInHierarchy() && (!hero.rootModel || hero.rootModel->ActiveInHierarchy());
    EXPECT_EQ(shown, !hidden) << "the hero's model while seated";
    auto* hips = hero.GetHips();
    ASSERT_NE(hips, nullptr);
    const engine::Vec3 at = hips->Position();
    EXPECT_LT(glm::distance(engine::Flat(at), engine::Flat(vehicle.Owner().Position())), 3) << "hips off the seat";
    EXPECT_GT(at.y, vehicle.Owner().Position().y - 0.5f) << "hips under the vehicle";
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    if (auto* seat = interactions ? interactions->driverHips.TryGet() : nullptr; seat && !hidden) {
        EXPECT_LT(glm::distance(at, seat->Position()), kOnTheSeat) << "the hips are not on the seat";
    }
    if (kind == VehicleType::Motorbike) ExpectHandsOnTheGrips(vehicle);
}

/// A few metres forward and a stop; the helicopter rises, moves on and lands.
void DriveALittle(Play& p, DrivableVehicle& vehicle) {
    engine::SceneObject& body = vehicle.Owner();
    const engine::Vec3 from = body.Position();
    auto travelled = [&] { return glm::length(engine::Flat(body.Position() - from)); };
    if (vehicle.GetVehicleType() == VehicleType::Copter) {
        ASSERT_TRUE(p.HoldUntil(Key::Space, 25, [&] { return body.Position().y > from.y + 4; }))
            << "does not lift: " << body.Position().y - from.y << " m";
        EXPECT_TRUE(p.HoldUntil(Key::W, 8, [&] { return travelled() > 8; })) << travelled() << " m";
        // Braked to a hover before coming down, or it drifts on and lands on whatever roof lies ahead.
        auto* rotor = vehicle.MainRigidbody();
        EXPECT_TRUE(p.HoldUntil(Key::S, 8, [&] { return rotor && glm::length(engine::Flat(rotor->Velocity())) < 1; }))
            << "does not stop: " << (rotor ? glm::length(engine::Flat(rotor->Velocity())) : 0) << " m/s";
        p.Seconds(1.5);
        EXPECT_TRUE(p.HoldUntil(Key::C, 25,
                                [&] {
                                    auto* heli = dynamic_cast<Game::Vehicle::DrivableHelicopter*>(&vehicle);
                                    return heli && heli->IsGrounded();
                                }))
            << "does not come down: " << body.Position().y - from.y << " m";
        p.Seconds(2);
        return;
    }
    // A short run along the kerb, braked at once: the street furniture is close.
    EXPECT_TRUE(p.HoldUntil(Key::W, 8, [&] { return travelled() > kShortRun; })) << travelled() << " m";
    // Braked against the way it moves: a vehicle that bumped something on its run may be rolling back, and S
    // would drive it on backwards.
    EXPECT_TRUE(p.Until(8,
                        [&] {
                            const bool rollingBack = vehicle.Speed() < 0;
                            p.KeyUp(rollingBack ? Key::S : Key::W);
                            p.KeyDown(rollingBack ? Key::W : Key::S);
                            return std::abs(vehicle.Speed()) < 2;
                        }))
        << "does not stop: " << vehicle.Speed() << " km/h";
    p.KeyUp(Key::W);
    p.KeyUp(Key::S);
    p.Seconds(1);
    EXPECT_GT(body.Up().y, 0.8f) << "fell over";
}

/// Starts a few steps from the vehicle's door side and walks up until the get-in button offers it.
void WalkUpToTheDoor(Play& p, Game::Player& hero, DrivableVehicle& vehicle) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    engine::SceneObject& body = vehicle.Owner();
    // From the side with room: the yard's tank does not always stand the same way round, and one way its left side
    // stands 4 m from a house's wall, where a start 2.5 m out from the door was inside the house.
    constexpr float kStartOut = 2.5f;  ///< m out from the door
    auto startFrom = [&](bool left) {
        const engine::Vec3 door = vehicle.GetExitPosition(left);
        return door + glm::normalize(engine::Flat(door - body.Position())) * kStartOut;
    };
    const bool left = !Content::City::CityLayout().Obstructed(startFrom(true), 0.5f, 1.8f);
    const engine::Vec3 door = vehicle.GetExitPosition(left);
    const engine::Vec3 away = engine::Flat(door - body.Position());
    hero.Teleport(startFrom(left) + engine::Vec3{0, 0.3f, 0}, engine::LookRotation(-away));
    p.Seconds(1);
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(door, 8, 0.6f,
                        [&] {
                            return interactions->GetInVehicleButton &&
                                   interactions->GetInVehicleButton->ActiveInHierarchy() &&
                                   interactions->LastDrivableVehicle == &vehicle;
                        }))
        << walk.Where() << p.Describe();
    walk.Release();
    p.Frames(3);
    ASSERT_TRUE(p.Until(2, [&] { return hero.animController->AnimOnGround(); })) << "not on the ground by the door";
    const auto getIn = engine::ui::LocateControl("GetInButton");
    ASSERT_TRUE(getIn.found && getIn.visible) << getIn.coveredBy;
}

/// Walks up to the door and presses the get-in button.
void WalkUpAndPressGetIn(Play& p, Game::Player& hero, DrivableVehicle& vehicle) {
    WalkUpToTheDoor(p, hero, vehicle);
    if (::testing::Test::HasFatalFailure()) return;
    p.Press(Key::E);
}

/// From the development start, walks to the nearest car and gets in until he sits at the wheel.
void SeatInNearestCar(Play& p, DrivableVehicle*& car) {
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    car = NearestOfKind(p, VehicleType::Car, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    WalkUpAndPressGetIn(p, hero, *car);
    if (::testing::Test::HasFatalFailure()) return;
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_TRUE(p.Until(12, [&] { return interactions->sitInVehicle; })) << p.Describe();
}

}  // namespace

TEST(HeroVehiclePlay, HeGetsIntoDrivesAndGetsOutOfEachKindInTurn) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    // One run through every kind: what one vehicle leaves behind must not spoil the next.
    const Kind kinds[] = {{VehicleType::Car, "car"},
                          {VehicleType::Motorbike, "motorbike"},
                          {VehicleType::Bicycle, "bicycle"},
                          {VehicleType::Tank, "tank"},
                          {VehicleType::Copter, "copter"}};
    int tried = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        DrivableVehicle* vehicle = NearestOfKind(p, kind.type, hero.Owner().Position());
        ASSERT_NE(vehicle, nullptr) << "no " << kind.name << " in the city";
        ++tried;
        engine::SceneObject& body = vehicle->Owner();
        WalkUpAndPressGetIn(p, hero, *vehicle);
        if (HasFatalFailure()) return;
        for (int frame = 0; frame < 4; ++frame) {
            p.Seconds(0.35);
            p.Picture(std::string("hero_get_in_") + kind.name + "_" + std::to_string(frame));
        }
        // The bicycle's own animator seats its rider, so only the other kinds report the seat here.
        const bool posedHere = kind.type != VehicleType::Bicycle;
        ASSERT_TRUE(p.Until(12, [&] { return interactions->inVehicle && (interactions->sitInVehicle || !posedHere); }))
            << "in " << interactions->inVehicle << " seated " << interactions->sitInVehicle << " walking "
            << hero.MoveToCar << " pull " << interactions->MovePlayerToVehicle << " hero "
            << glm::to_string(hero.Owner().Position()) << " entry "
            << glm::to_string(vehicle->VehiclePoints.EnterFromPositions[0]->Position()) << p.Describe();
        EXPECT_EQ(hero.Owner().Parent(), &body);
        EXPECT_FALSE(hero.Enabled()) << "the hero's own step runs while seated";
        p.Seconds(kButtonsWait);
        ExpectSeated(hero, *vehicle);
        DriveALittle(p, *vehicle);
        if (HasFatalFailure()) return;
        ExpectSeated(hero, *vehicle);
        p.Picture(std::string("hero_riding_") + kind.name);

        const auto getOut = engine::ui::LocateControl("GetOutButton");
        ASSERT_TRUE(getOut.found && getOut.visible) << getOut.coveredBy;
        p.Press(Key::E);
        for (int frame = 0; frame < 4; ++frame) {
            p.Seconds(0.3);
            p.Picture(std::string("hero_get_out_") + kind.name + "_" + std::to_string(frame));
        }
        ASSERT_TRUE(p.Until(6, [&] { return !interactions->inVehicle && hero.Enabled(); }))
            << "in " << interactions->inVehicle << " pull " << interactions->MovePlayerToVehicle << " tweak "
            << hero.animController->TweakStart() << " possible " << interactions->IsPossibleGetOut() << " enabled "
            << hero.Enabled() << " getting out " << hero.animController->IsGettingInOrOut() << " ragdoll "
            << (hero.CurrentRagdoll() != nullptr) << p.Describe();
        p.Seconds(1);
        const engine::Vec3 at = hero.Owner().Position();
        EXPECT_EQ(hero.Owner().Parent(), nullptr);
        EXPECT_TRUE(hero.Owner().ActiveInHierarchy() && (!hero.rootModel || hero.rootModel->ActiveInHierarchy()));
        EXPECT_EQ(hero.CurrentRagdoll(), nullptr) << "a calm get-out throws nobody";
        EXPECT_FALSE(InsideBody(*vehicle, at + engine::Vec3{0, 1, 0}))
            << "in the vehicle's body: hero " << glm::to_string(at) << " vehicle " << glm::to_string(body.Position())
            << " up " << glm::to_string(body.Up());
        EXPECT_GT(at.y, body.Position().y - 1) << "under the ground";
        EXPECT_LT(glm::distance(at, body.Position()), 6) << p.Describe();
        EXPECT_TRUE(hero.animController->AnimOnGround()) << p.Describe();
        EXPECT_FALSE(hero.animController->IsGettingInOrOut());
        p.Seconds(kButtonsWait);  // the buttons change only some seconds after a get-out
        ASSERT_TRUE(hero.Owner().ActiveInHierarchy()) << "the hero vanished after leaving the " << kind.name;
        ASSERT_FALSE(InsideBody(*vehicle, hero.Owner().Position() + engine::Vec3{0, 1, 0}));
    }
    EXPECT_EQ(tried, static_cast<int>(std::size(kinds)));
}

namespace {

void KilledAtTheWheelAt(float carSpeed) {
    Play p(InGame());
    DrivableVehicle* car = nullptr;
    SeatInNearestCar(p, car);
    if (::testing::Test::HasFatalFailure()) return;
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    p.Seconds(1);
    // The play arranges the deadly hit, and the speed he dies at: what it shows is what a death at the wheel does.
    if (auto* body = car->MainRigidbody()) body->SetVelocity(car->Owner().Forward() * carSpeed);
    hero.OnHit(Game::DamageType::Bullet, nullptr, hero.Health.Max * 10, car->Owner().Position(), engine::Vec3{0});
    EXPECT_TRUE(hero.Dead) << "the deadly hit did not kill";
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_EQ(car->Controller(), nullptr) << "nobody drives the car he died in";
    p.Frames(2);
    if (carSpeed == 0) p.Picture("hero_dead_at_the_wheel");

    // The black screen falls before his jump out of the car is over; he comes back out of it, and for good.
    ASSERT_TRUE(p.Until(4, [&] { return !hero.Dead; })) << p.Describe();
    EXPECT_EQ(hero.Owner().Parent(), nullptr);
    p.Seconds(3);
    EXPECT_EQ(hero.CurrentRagdoll(), nullptr) << "thrown down again at the hospital" << p.Describe();
    EXPECT_TRUE(hero.Owner().ActiveInHierarchy());
    EXPECT_FALSE(hero.Dead);
    EXPECT_FALSE(InsideBody(*car, hero.Owner().Position() + engine::Vec3{0, 0.5f, 0}));

    // His body is his own again: the seat's hold on it ended with the death.
    const engine::Vec3 back = hero.Owner().Position();
    p.KeyDown(Key::W);
    p.Seconds(2);
    p.KeyUp(Key::W);
    EXPECT_GT(glm::distance(hero.Owner().Position(), back), 2.0f) << "no key moves him" << p.Describe();
}

}  // namespace

TEST(HeroVehiclePlay, KilledAtTheWheelHeIsThrownOutOfTheCarAndComesBackOnHisFeet) {
    // Standing, he is put out of the car at once; at speed he jumps out, and that jump is cut short by his return.
    for (const float carSpeed : {0.0f, 2 * Game::PlayerInteractionsManager::DropFromSpeedCar}) {
        SCOPED_TRACE(carSpeed);
        KilledAtTheWheelAt(carSpeed);
    }
}

TEST(HeroVehiclePlay, SeatedHeIsHurtThroughTheHitBoxInTheCabinAndLeavesItBehind) {
    Play p(InGame());
    DrivableVehicle* car = nullptr;
    SeatInNearestCar(p, car);
    if (HasFatalFailure()) return;
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();

    // Enemies aim at what drives the car: a hit box in the cabin that stands for him.
    auto* status = dynamic_cast<Game::DriverStatus*>(car->CurrentDriver.TryGet());
    ASSERT_NE(status, nullptr) << "the hero himself drives, with his collider off: nothing to shoot at";
    EXPECT_EQ(status, hero.InitiatedDriverStatus.TryGet());
    EXPECT_TRUE(status->IsPlayer);
    EXPECT_EQ(car->DrivingPlayer(), &hero);
    EXPECT_TRUE(status->Owner().ActiveInHierarchy());
    const auto* hull = car->GetVehicleStatus()->Owner().Get<engine::Collider>();
    EXPECT_TRUE(hull->WorldBounds().Contains(status->Owner().Position())) << "the hit box sits outside the cabin";
    EXPECT_GT(status->Owner().Position().y, car->Owner().Position().y + 0.5f) << "the hit box lies on the floor";

    const float health = hero.Health.Current;
    status->OnHit(Game::DamageType::Bullet, nullptr, 20, status->Owner().Position(), engine::Vec3{0, 0, 1});
    EXPECT_NEAR(hero.Health.Current, health - 20, 1e-3f) << "a shot through the window misses him";
    // Healing him heals what stands for him too.
    status->Health.Current = status->Health.Max / 2;
    hero.AddHealth(10);
    EXPECT_NEAR(status->Health.Current, status->Health.Max / 2 + 10, 1e-3f);
    EXPECT_NEAR(hero.Health.Current, health - 10, 1e-3f);

    p.Seconds(kButtonsWait);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(6, [&] { return !interactions->inVehicle && hero.Enabled(); })) << p.Describe();
    EXPECT_EQ(car->CurrentDriver.TryGet(), nullptr) << "the empty car still has a driver";
    EXPECT_EQ(hero.InitiatedDriverStatus.TryGet(), nullptr) << "the hit box stays out";
}

// The car parked at the start is the first a new player gets into: the throttle alone takes it out of its bay and
// down the street, past the kerb at the bay's end and the street tree beyond it.
TEST(HeroVehiclePlay, TheCarAtTheStartDrivesOffIntoTheStreetOnTheThrottleAlone) {
    Play p(InGame());
    DrivableVehicle* car = nullptr;
    SeatInNearestCar(p, car);
    if (HasFatalFailure()) return;
    p.Seconds(1);
    engine::SceneObject& body = car->Owner();
    const engine::Vec3 from = body.Position();
    auto travelled = [&] { return glm::length(engine::Flat(body.Position() - from)); };
    constexpr float kDrivenOff = 25;  // m: well past the tree 10 m ahead of the bay's car
    EXPECT_TRUE(p.HoldUntil(Key::W, 10, [&] { return travelled() > kDrivenOff; }))
        << travelled() << " m, at " << glm::to_string(body.Position());
    EXPECT_GT(body.Up().y, 0.8f) << "fell over";
}

// A press made with his feet off the ground takes him in once he lands: a step off a kerb lifts him off it for a
// few frames, and the entry refused then was never asked again, so he stood at the door with nothing happening.
TEST(HeroVehiclePlay, AGetInPressedInTheAirTakesHimInOnceHeLands) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    DrivableVehicle* car = NearestOfKind(p, VehicleType::Car, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    WalkUpToTheDoor(p, hero, *car);
    if (HasFatalFailure()) return;
    // Dropped from a little above where he stood, as off a kerb.
    hero.Teleport(hero.Owner().Position() + engine::Vec3{0, 1.2f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(1, [&] { return !hero.animController->AnimOnGround(); }));
    p.Press(Key::E);
    ASSERT_FALSE(hero.animController->AnimOnGround()) << "he landed before the press";
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    EXPECT_TRUE(p.Until(12, [&] { return interactions->inVehicle && car->Controller() != nullptr; })) << p.Describe();
}

// Knocked over while he is still getting out, he gets up where he fell: his ragdoll took the car as its parent, and
// wherever the car went next it carried him along.
TEST(HeroVehiclePlay, KnockedOverGettingOutHeIsNotCarriedOffWithTheCar) {
    Play p(InGame());
    DrivableVehicle* car = nullptr;
    SeatInNearestCar(p, car);
    if (HasFatalFailure()) return;
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_TRUE(p.Until(kButtonsWait, [&] { return interactions->IsPossibleGetOut(); }));
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(1, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Frames(5);
    ASSERT_NE(hero.Owner().Parent(), nullptr) << "the get-out ended before the knock";
    const engine::Vec3 fell = hero.Owner().Position();
    hero.ReplaceOnRagdoll(true, false);  // as a passing car's knock does
    ASSERT_NE(hero.CurrentRagdoll(), nullptr);
    p.Frames(2);
    constexpr float kTakenAway = 60;  ///< m the car is moved while he lies
    car->Owner().SetPosition(car->Owner().Position() + engine::Vec3{kTakenAway, 0, 0});
    ASSERT_TRUE(p.Until(15, [&] { return !hero.CurrentRagdoll() && hero.Owner().ActiveInHierarchy(); }))
        << p.Describe();
    EXPECT_LT(glm::length(engine::Flat(hero.Owner().Position() - fell)), 5)
        << "got up at " << glm::to_string(hero.Owner().Position()) << ", fell at " << glm::to_string(fell);
}
