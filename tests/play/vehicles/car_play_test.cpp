// The hero takes a car left in the street, drives it down the street, turns, stops and gets out, by keys alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/controls.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_car.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

namespace {
/// Walks by keys towards a point: of the eight key directions against the camera's view, the nearest to the way.
bool WalkTo(Play& p, Game::Player& hero, const engine::Vec3& target, double seconds,
            const std::function<bool()>& done) {
    auto* camera = Game::Character::CameraManager::Instance();
    struct Held {
        engine::KeyCode key;
        bool down = false;
    };
    Held keys[4] = {{Key::W}, {Key::S}, {Key::A}, {Key::D}};
    auto set = [&](Held& h, bool want) {
        if (want == h.down) return;
        want ? p.KeyDown(h.key) : p.KeyUp(h.key);
        h.down = want;
    };
    constexpr float kShare = 0.38f;  // sin 22.5 degrees: the sector of each key direction
    const bool reached = p.Until(seconds, [&] {
        const engine::Vec3 view =
            engine::Flat(camera && camera->ViewCamera ? camera->ViewCamera->Owner().Forward() : hero.Owner().Forward());
        const engine::Vec3 forward = glm::normalize(view), right{forward.z, 0, -forward.x};
        const engine::Vec3 to = engine::Flat(target - hero.Owner().Position());
        const float length = std::max(glm::length(to), 0.01f);
        const float ahead = glm::dot(to, forward) / length, aside = glm::dot(to, right) / length;
        set(keys[0], ahead > kShare);
        set(keys[1], ahead < -kShare);
        set(keys[2], aside < -kShare);
        set(keys[3], aside > kShare);
        return done();
    });
    for (auto& h : keys) set(h, false);
    return reached;
}

constexpr float kCitySpeed = 40;     ///< km/h
constexpr float kLaneDrift = 0.02f;  ///< sine of the heading error the driver lets pass
constexpr float kTurnIn = 15;        ///< m before a crossing's centre where the turn starts

float KmH(Game::Vehicle::DrivableCar& car) { return car.Speed(); }
}  // namespace

TEST(CarPlay, HeroWalksUpGetsInDrivesTurnsStopsAndGetsOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    // Parked cars stand off the road; this one was left in the street by the start, facing north.
    auto& left = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::Cervo),
        {-298, Content::City::StreetY + 0.05f, -60}, engine::Euler({0, 0, 0}));
    p.Seconds(1);
    Game::Vehicle::DrivableCar* car = left.Get<Game::Vehicle::DrivableCar>();
    ASSERT_NE(car, nullptr);
    engine::SceneObject& body = car->Owner();
    const float startDistance = glm::distance(body.Position(), hero.Owner().Position());
    ASSERT_LT(startDistance, 20) << "the nearest car is far from the start: " << startDistance << " hero "
                                 << hero.Owner().Position().x << "," << hero.Owner().Position().z << " car "
                                 << body.Position().x << "," << body.Position().z;

    // Face the car's driver door, then walk until the get-in button shows.
    const engine::Vec3 door = car->GetExitPosition(false);
    p.Picture("car_walk_up");
    // Round the back of the car to its driver's side, then to the door.
    const engine::Vec3 behind = body.Position() - body.Forward() * 3.8f - body.Right() * 1.2f;
    WalkTo(p, hero, behind, 8, [&] { return glm::length(engine::Flat(behind - hero.Owner().Position())) < 1.0f; });
    const bool offered = WalkTo(p, hero, door, 8, [&] {
        return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy() &&
               glm::length(engine::Flat(door - hero.Owner().Position())) < 1.5f;
    });
    ASSERT_TRUE(offered) << p.Describe();
    p.Frames(3);

    p.Press(Key::E);
    ASSERT_TRUE(p.Until(2, [&] { return interactions->inVehicle && car->Controller() != nullptr; })) << p.Describe();
    p.Seconds(1);
    p.Picture("car_seated");

    // Drive down the street for 100 m at about 40 km/h, the throttle pulsed by the key.
    const engine::Vec3 start = body.Position();
    bool throttleHeld = false;
    auto cruise = [&](float kmh) {
        const bool want = KmH(*car) < kmh;
        if (want != throttleHeld) want ? p.KeyDown(Key::W) : p.KeyUp(Key::W);
        throttleHeld = want;
    };
    // A driver keeps to the lane: he steers at a point a little ahead on it. Left alone the car drifts a few degrees
    // off its heading, and whether that drift reaches the kerb within 100 m turns on the smallest change to the
    // physics world (one more static box anywhere in the city was enough).
    // The lane runs along the street, a world axis: the car's own heading, nudged as he climbs in, would lead it
    // slowly onto the kerb.
    const engine::Vec3 facing = engine::Flat(body.Forward());
    const engine::Vec3 lane = std::abs(facing.x) > std::abs(facing.z) ? engine::Vec3{facing.x > 0 ? 1.0f : -1.0f, 0, 0}
                                                                      : engine::Vec3{0, 0, facing.z > 0 ? 1.0f : -1.0f};
    const engine::Vec3 laneRight{lane.z, 0, -lane.x};
    bool leftHeld = false, rightHeld = false;
    auto keepLane = [&] {
        constexpr float kAimAhead = 15;  ///< m
        const engine::Vec3 offLane = laneRight * glm::dot(engine::Flat(body.Position() - start), laneRight);
        const engine::Vec3 aim = glm::normalize(lane * kAimAhead - offLane);
        const float drift = glm::dot(engine::Flat(body.Forward()), laneRight) - glm::dot(aim, laneRight);
        const bool wantLeft = drift > kLaneDrift, wantRight = drift < -kLaneDrift;
        if (wantLeft != leftHeld) wantLeft ? p.KeyDown(Key::A) : p.KeyUp(Key::A);
        if (wantRight != rightHeld) wantRight ? p.KeyDown(Key::D) : p.KeyUp(Key::D);
        leftHeld = wantLeft, rightHeld = wantRight;
    };
    float topSpeed = 0;
    const bool drove = p.Until(25, [&] {
        cruise(kCitySpeed);
        keepLane();
        topSpeed = std::max(topSpeed, KmH(*car));
        return glm::length(engine::Flat(body.Position() - start)) > 100;
    });
    if (leftHeld) p.KeyUp(Key::A);
    if (rightHeld) p.KeyUp(Key::D);
    p.Picture("car_driving");
    ASSERT_TRUE(drove) << "travelled " << glm::length(engine::Flat(body.Position() - start)) << " m; " << p.Describe();
    EXPECT_GT(topSpeed, kCitySpeed - 5);

    // On towards the next crossing, then a wide left turn into the cross street, still at city speed.
    const float crossing = Content::City::CityPlan().LinesZ[2];
    ASSERT_LT(body.Position().z, crossing) << "started past the crossing";
    p.Until(5, [&] {
        cruise(kCitySpeed);
        return body.Position().z > crossing - kTurnIn;
    });
    const engine::Vec3 heading = body.Forward();
    float lowestUp = 1;
    p.KeyDown(Key::A);
    const bool turned = p.Until(6, [&] {
        cruise(kCitySpeed);
        lowestUp = std::min(lowestUp, body.Up().y);
        return glm::dot(body.Forward(), heading) < 0.2f;
    });
    p.KeyUp(Key::A);
    if (throttleHeld) p.KeyUp(Key::W);
    p.Picture("car_turned");
    EXPECT_TRUE(turned) << "heading change " << glm::degrees(std::acos(glm::dot(body.Forward(), heading))) << " deg at "
                        << KmH(*car) << " km/h, at " << body.Position().x << "," << body.Position().z;
    EXPECT_GT(lowestUp, 0.8f) << "the car rolled in the turn";

    // Brake to a stop and get out.
    p.KeyDown(Key::S);
    const bool stopped = p.Until(8, [&] { return std::abs(KmH(*car)) < 2; });
    p.KeyUp(Key::S);
    ASSERT_TRUE(stopped) << "still at " << KmH(*car) << " km/h";
    p.Seconds(0.5);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(2, [&] { return !interactions->inVehicle; })) << p.Describe();
    p.Seconds(1);
    p.Picture("car_got_out");
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_LT(glm::distance(hero.Owner().Position(), body.Position()), 4) << p.Describe();
    EXPECT_TRUE(hero.Enabled());
}
