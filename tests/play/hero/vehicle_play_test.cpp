// The hero gets into and out of the vehicles in the city, by keys alone, and always ends up on his feet
// beside it: visible, on the ground, clear of its body.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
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
}

/// Holds a key for as long as `until` is false, within `seconds`.
bool HoldUntil(Play& p, engine::KeyCode key, double seconds, const std::function<bool()>& until) {
    p.KeyDown(key);
    const bool done = p.Until(seconds, until);
    p.KeyUp(key);
    return done;
}

/// A few metres forward and a stop; the helicopter rises, moves on and lands.
void DriveALittle(Play& p, DrivableVehicle& vehicle) {
    engine::SceneObject& body = vehicle.Owner();
    const engine::Vec3 from = body.Position();
    auto travelled = [&] { return glm::length(engine::Flat(body.Position() - from)); };
    if (vehicle.GetVehicleType() == VehicleType::Copter) {
        ASSERT_TRUE(HoldUntil(p, Key::Space, 25, [&] { return body.Position().y > from.y + 4; }))
            << "does not lift: " << body.Position().y - from.y << " m";
        EXPECT_TRUE(HoldUntil(p, Key::W, 8, [&] { return travelled() > 8; })) << travelled() << " m";
        p.Seconds(1.5);
        EXPECT_TRUE(HoldUntil(p, Key::C, 25,
                              [&] {
                                  auto* heli = dynamic_cast<Game::Vehicle::DrivableHelicopter*>(&vehicle);
                                  return heli && heli->IsGrounded();
                              }))
            << "does not come down: " << body.Position().y - from.y << " m";
        p.Seconds(2);
        return;
    }
    // A short run along the kerb, braked at once: the street furniture is close.
    EXPECT_TRUE(HoldUntil(p, Key::W, 8, [&] { return travelled() > kShortRun; })) << travelled() << " m";
    EXPECT_TRUE(HoldUntil(p, Key::S, 8, [&] { return std::abs(vehicle.Speed()) < 2; }))
        << "does not stop: " << vehicle.Speed() << " km/h";
    p.Seconds(1);
    EXPECT_GT(body.Up().y, 0.8f) << "fell over";
}

/// Starts a few steps from the vehicle's door side, walks up until the get-in button offers it and presses it.
void WalkUpAndPressGetIn(Play& p, Game::Player& hero, DrivableVehicle& vehicle) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    engine::SceneObject& body = vehicle.Owner();
    const engine::Vec3 door = vehicle.GetExitPosition(true);
    const engine::Vec3 away = engine::Flat(door - body.Position());
    hero.Teleport(door + glm::normalize(away) * 2.5f + engine::Vec3{0, 0.3f, 0}, engine::LookRotation(-away));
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
    p.Press(Key::E);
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

TEST(HeroVehiclePlay, KilledAtTheWheelHeIsThrownOutOfTheCar) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    DrivableVehicle* car = NearestOfKind(p, VehicleType::Car, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    WalkUpAndPressGetIn(p, hero, *car);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(p.Until(12, [&] { return interactions->sitInVehicle; })) << p.Describe();
    p.Seconds(1);
    // The play arranges the deadly hit: what it shows is what a death at the wheel does.
    hero.OnHit(Game::DamageType::Bullet, nullptr, hero.Health.Max * 10, car->Owner().Position(), engine::Vec3{0});
    EXPECT_TRUE(hero.Dead) << "the deadly hit did not kill";
    engine::Vec3 lying{0};
    ASSERT_TRUE(p.Until(4, [&] {
        auto* ragdoll = hero.CurrentRagdoll();
        if (ragdoll) lying = ragdoll->Position();
        return !interactions->inVehicle && ragdoll;
    })) << p.Describe();
    p.Picture("hero_dead_at_the_wheel");
    EXPECT_EQ(hero.Owner().Parent(), nullptr);
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_FALSE(InsideBody(*car, lying + engine::Vec3{0, 0.5f, 0})) << "thrown out into the car's body";
}
