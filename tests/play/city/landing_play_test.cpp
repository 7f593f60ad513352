// Jumps over the channel come down on the docks' run-out piers and stay on land: braked, a car stops on the pier;
// left to roll, it ends against the barrier at the pier's end, not in the sea.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace City = Content::City;
namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using play::Play;

namespace {

constexpr float kJumpKmh = 125;  ///< the speed the channel is cleared at
constexpr float kRunUp = 30;     ///< m north of the lip where the car is set going
constexpr double kLandingSeconds = 14;
constexpr float kStillKmh = 1;      ///< slower than this counts as standing
constexpr double kRestSeconds = 1;  ///< standing this long in a row counts as stopped

struct Jump {
    const City::Springboard* board;
    bool braked;
};

/// A car set going south at jump speed before the springboard, full throttle over it, then braked or left to roll.
void JumpAndLand(Play& p, const Jump& jump, const std::string& label) {
    const City::Springboard& s = *jump.board;
    const engine::Vec2 from{s.Lip.x, s.Lip.z + kRunUp};
    const engine::Vec3 at{from.x, City::CityLayout().TerrainAt(from) + 0.3f, from.y};
    play::Hero(p).Teleport(at + engine::Vec3{4, 0.3f, 0}, play::Hero(p).Owner().Rotation());
    p.Seconds(2);
    auto& copy = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::Cervo), at, engine::Euler({0, 180, 0}));
    p.Seconds(0.5);
    DrivableVehicle* car = play::SeatTheHero(p, *copy.Get<DrivableVehicle>());
    ASSERT_NE(car, nullptr) << label << p.Describe();
    engine::SceneObject& body = car->Owner();
    body.SetPosition(at);
    body.SetRotation(engine::Euler({0, 180, 0}));
    car->MainRigidbody()->SetAngularVelocity(engine::Vec3{0});
    car->MainRigidbody()->SetVelocity(engine::Vec3{0, 0, -kJumpKmh / 3.6f});
    p.KeyDown(Key::W);
    ASSERT_TRUE(p.Until(4, [&] { return body.Position().z < s.Lip.z; })) << label << " never reached the lip";
    const float lipKmh = car->Speed();
    p.KeyUp(Key::W);
    const float quay = City::CityPlan().Channel.Min.y;
    ASSERT_TRUE(p.Until(4, [&] { return body.Position().z < quay && body.Position().y < City::StreetY + 1.0f; }))
        << label << " never came down";
    const float landedZ = body.Position().z;
    if (jump.braked) p.KeyDown(Key::S);
    p.Until(kLandingSeconds, [&] { return std::abs(car->Speed()) < kStillKmh || car->DeepInWater; });
    p.KeyUp(Key::S);  // off the brake once it stands, or it backs away
    // Stopped means it stays standing: a car that hits the barrier passes through zero as it bounces back.
    int standingFrames = 0;
    const bool rested = p.Until(kLandingSeconds, [&] {
        standingFrames = std::abs(car->Speed()) < kStillKmh ? standingFrames + 1 : 0;
        return standingFrames >= kRestSeconds * p.Fps() || car->DeepInWater;
    });
    p.Seconds(1);
    p.Picture("city_landing_" + label);
    std::printf("%s: %.0f km/h at the lip, down at z %.1f, stopped at z %.1f\n", label.c_str(), lipKmh, landedZ,
                body.Position().z);
    EXPECT_FALSE(car->DeepInWater) << label;
    EXPECT_GT(body.Position().y, City::StreetY - 0.5f) << label << " is in the sea";
    EXPECT_TRUE(rested) << label << " never stood still for " << kRestSeconds << " s";
    EXPECT_LT(std::abs(car->Speed()), kStillKmh) << label << " is still rolling";
    EXPECT_NEAR(body.Position().x, s.Lip.x, 12) << label << " left the run-out";
    // Out of the car for the next jump.
    p.Press(Key::E);
    p.Seconds(2);
}

}  // namespace

TEST(LandingPlay, ACarJumpingTheChannelStopsOnTheDocksBrakedOrNot) {
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    // Each landing left to roll, the longest way; one braked, as a player would.
    bool brakedOne = false;
    for (const City::Springboard& s : City::CityPlan().Springboards) {
        if (s.Direction.y >= 0) continue;
        for (bool braked : {false, true}) {
            if (braked && std::exchange(brakedOne, true)) continue;
            const std::string label = std::to_string(int(s.Lip.x)) + (braked ? "_braked" : "_rolling");
            JumpAndLand(p, {&s, braked}, label);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}
