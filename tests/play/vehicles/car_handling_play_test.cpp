// How a car the hero drives handles what the city throws at it: a knock that sets it rocking, a kerb, a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_car.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "start_street.h"

using Game::Vehicle::VehicleList;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

/// The hero, set beside a car on the start street, gets in by the button.
Game::Vehicle::DrivableCar& InACervo(Play& p) {
    auto& copy = play::SetDownOnTheStartStreet(p, VehicleList::Cervo);
    auto& car = *copy.Get<Game::Vehicle::DrivableCar>();
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    hero.Teleport(car.GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    EXPECT_TRUE(p.Until(3, [&] { return interactions->LastDrivableVehicle.TryGet() == &car; }));
    p.Press(engine::Key::E);
    EXPECT_TRUE(p.Until(3, [&] { return interactions->inVehicle && car.Controller(); })) << p.Describe();
    p.Seconds(1);
    return car;
}

/// Turns the car on the spot about the vertical, `degrees` from east towards north.
void FaceNorthOfEast(Game::Vehicle::DrivableCar& car, float degrees) {
    car.Owner().SetRotation(engine::Euler({0, 90 - degrees, 0}));
}

/// A point on the start street's north kerb from which the way `way` runs `reach` metres clear of trees and posts.
engine::Vec3 ClearKerbPoint(const engine::Vec3& way, float reach) {
    constexpr float kAbove = 1.5f, kRoom = 1.3f;  ///< m: over the sidewalk, and round the path
    const float z =
        play::StartStreetCentre().z + Content::City::Profile(Content::City::StreetKind::Street).RoadHalfWidth();
    auto clear = [&](const engine::Vec3& from) {
        for (float along = -1.5f; along < reach; along += 1)
            if (!engine::Physics::OverlapSphere(from + way * along, kRoom, engine::LayerMask::Everything(),
                                                engine::QueryTriggers::Ignore)
                     .empty())
                return false;
        return true;
    };
    engine::Vec3 at{play::StartStreetCentre().x, Content::City::SidewalkY + kAbove, z};
    for (float shift = 0; shift < 40 && !clear(at); shift += 2) at.x = play::StartStreetCentre().x + shift;
    return at;
}

float RollRate(Game::Vehicle::DrivableCar& car) {
    auto& body = *car.MainRigidbody();
    return std::abs(glm::dot(body.AngularVelocity(), body.Owner().Forward()));
}

}  // namespace

TEST(CarHandlingPlay, AKnockedCarSettlesAndDrivesOff) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto& car = InACervo(p);
    ASSERT_FALSE(::testing::Test::HasFailure());
    auto& body = *car.MainRigidbody();
    body.SetAngularVelocity(body.Owner().Forward() * 2.0f);
    p.Seconds(3);
    float rocking = 0;
    p.Until(1, [&] {
        rocking = std::max(rocking, RollRate(car));
        return false;
    });
    EXPECT_LT(rocking, 0.1f) << "still rocking 3 s after the knock";
    EXPECT_GT(body.Owner().Up().y, 0.98f);
    p.KeyDown(engine::Key::W);
    p.Seconds(4);
    const float speed = car.Speed();
    p.KeyUp(engine::Key::W);
    EXPECT_GT(speed, 30) << "km/h after 4 s of throttle";
}

TEST(CarHandlingPlay, ACarMountsTheKerbAndLandsAJump) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto& car = InACervo(p);
    ASSERT_FALSE(::testing::Test::HasFailure());
    auto& body = car.Owner();

    // Up onto the north sidewalk at a slant, at a parking pace, where no tree or post stands in the way.
    constexpr float kSlant = 35;  ///< degrees
    const engine::Vec3 way = engine::Euler({0, 90 - kSlant, 0}) * engine::Axis::Forward;
    const engine::Vec3 kerb = ClearKerbPoint(way, 6);
    engine::Vec3 start = kerb - way * ((kerb.z - play::StartStreetCentre().z) / way.z);
    start.y = body.Position().y;
    body.SetPosition(start);
    FaceNorthOfEast(car, kSlant);
    p.Seconds(0.5);
    const float roadY = body.Position().y;
    p.KeyDown(engine::Key::W);
    const bool mounted = p.Until(8, [&] {
        if (car.Speed() > 15)
            p.KeyUp(engine::Key::W);
        else
            p.KeyDown(engine::Key::W);
        return body.Position().z > kerb.z + 2.5f;
    });
    p.KeyUp(engine::Key::W);
    p.KeyDown(engine::Key::S);
    p.Until(3, [&] { return std::abs(car.Speed()) < 1; });
    p.KeyUp(engine::Key::S);
    p.Seconds(1);
    p.Picture("car_on_the_kerb");
    ASSERT_TRUE(mounted) << "stuck at the kerb: z " << body.Position().z << ", " << car.Speed() << " km/h";
    EXPECT_NEAR(body.Position().y - roadY, Content::City::KerbHeight, 0.05f) << "not standing on the sidewalk";
    EXPECT_GT(body.Up().y, 0.99f);

    // Back on the road, and off a 3 m drop at 40 km/h: it lands on its wheels and drives on.
    body.SetPosition(play::StartStreetCentre() + engine::Vec3{0, 3.5f, 0});
    FaceNorthOfEast(car, 0);
    car.MainRigidbody()->SetVelocity(body.Forward() * (40 / 3.6f));
    car.MainRigidbody()->SetAngularVelocity(engine::Vec3{0});
    p.KeyDown(engine::Key::W);
    p.Seconds(3);
    float rocking = 0, lowestUp = 1;
    p.Until(1, [&] {
        rocking = std::max(rocking, RollRate(car));
        lowestUp = std::min(lowestUp, body.Up().y);
        return false;
    });
    const float speed = car.Speed();
    p.KeyUp(engine::Key::W);
    p.Picture("car_landed");
    EXPECT_GT(lowestUp, 0.97f);
    EXPECT_LT(rocking, 0.1f);
    EXPECT_GT(speed, 35) << "km/h after the landing";
}

TEST(CarHandlingPlay, ACrashIntoAWallHurtsTheCar) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto& car = InACervo(p);
    ASSERT_FALSE(::testing::Test::HasFailure());
    auto& body = car.Owner();
    // On the sidewalk, straight at the shop fronts behind it, at 40 km/h.
    const engine::Vec3 north{0, 0, 1};
    engine::Vec3 at = ClearKerbPoint(north, 2) + north * 0.5f;
    at.y = Content::City::SidewalkY + 0.05f;
    body.SetPosition(at);
    FaceNorthOfEast(car, 90);
    auto& status = *car.GetVehicleStatus();
    const float before = status.Health.Current;
    car.MainRigidbody()->SetVelocity(north * (40 / 3.6f));
    p.KeyDown(engine::Key::W);
    p.Seconds(1.5);
    p.KeyUp(engine::Key::W);
    p.Picture("car_crashed");
    EXPECT_LT(std::abs(car.Speed()), 10) << "it went through";
    EXPECT_LT(status.Health.Current, before - 50) << "a crash at 40 km/h costs more than a scratch";
    EXPECT_GT(status.Health.Current, 0);
}
