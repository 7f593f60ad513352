// Cars of the table driven on flat ground: straight, round a corner at city speed, over a kerb, braking.
#include "car_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace test {
namespace {

using Game::Vehicle::VehicleList;

class CarDriving : public CarFixture, public ::testing::WithParamInterface<VehicleList> {};

TEST_P(CarDriving, PullsAwayStraightCornersAt40WithoutRollingAndStops) {
    Ground();
    auto& car = Park(GetParam());
    Seconds(0.5f);
    car.Drive(nullptr);
    ASSERT_NE(car.Controller(), nullptr);
    engine::SceneObject& body = car.Owner();

    throttle->Update(1);
    float t = 0;
    while (KmH(car) < 40 && t < 10) Seconds(0.1f), t += 0.1f;
    EXPECT_LT(t, 6) << "too slow to reach 40 km/h";
    EXPECT_NEAR(body.Position().x, 0, 0.5f) << "pulls to one side";

    // Hold about 40 km/h through a full-lock turn.
    float lowestUp = 1, yaw0 = body.EulerAngles().y, turned = 0;
    steer->Update(1);
    for (int i = 0; i < 150; ++i) {
        throttle->Update(KmH(car) < 40 ? 1.0f : 0.0f);
        Steps(1);
        lowestUp = std::min(lowestUp, body.Up().y);
        turned = std::abs(engine::DeltaAngle(yaw0, body.EulerAngles().y));
        if (turned > 85) break;
    }
    EXPECT_GT(turned, 85) << "does not turn";
    EXPECT_GT(lowestUp, 0.85f) << "rolls over in the turn";

    steer->Update(0);
    throttle->Update(-1);
    t = 0;
    while (KmH(car) > 1 && t < 8) Seconds(0.1f), t += 0.1f;
    EXPECT_LT(t, 4) << "brakes too weakly";
    throttle->Update(0);
}

TEST_P(CarDriving, MountsAKerb) {
    Ground();
    auto& car = Park(GetParam());
    // A kerb across the way 8 m ahead, and a pavement behind it.
    Block({0, 0.08f, 28}, {30, 0.16f, 40}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f);
    car.Drive(nullptr);
    throttle->Update(0.6f);
    Seconds(5);
    engine::SceneObject& body = car.Owner();
    EXPECT_GT(body.Position().z, 12) << "stopped at the kerb";
    EXPECT_GT(body.Up().y, 0.95f);
}

TEST_P(CarDriving, LandsAJumpFromARampOnItsWheels) {
    Ground();
    auto& car = Park(GetParam());
    // A ramp of the city's springboards: 9 m rising to a lip 1.8 m up, 40 m ahead.
    auto& ramp = Block({0, 0.9f, 44.5f}, {6, 0.2f, 9.2f}, Game::GameLayers::SimpleStaticObject);
    ramp.SetEulerAngles({-11.3f, 0, 0});
    Seconds(0.5f);
    car.Drive(nullptr);
    engine::SceneObject& body = car.Owner();
    float highest = 0;
    for (int i = 0; i < 400 && body.Position().z < 49; i++) {
        throttle->Update(KmH(car) < 60 ? 1.0f : 0.0f);
        Steps(1);
    }
    throttle->Update(0);
    for (int i = 0; i < 200; i++) Steps(1), highest = std::max(highest, body.Position().y);
    EXPECT_GT(highest, 1.5f) << "never left the ramp";
    EXPECT_GT(body.Up().y, 0.9f) << "lands on its roof or side";
    EXPECT_GT(body.Position().z, 60) << "stops dead on landing";
}

// Set down with its right wheels on a kerb's edge, where a wheel's ray may find the kerb on one step and the road
// below it on the next, a car settles on its springs within a few seconds instead of rocking there for good. One
// on the very edge slides off it onto the road, as a tyre would, and may roll on a little with no hand on the brake.
TEST_P(CarDriving, ComesToRestOnItsSpringsWithItsWheelsOnAKerbsEdge) {
    Ground();
    // Its wheels stand out only while it is driven: parked, it rests on its substrate.
    auto& probe = Park(GetParam(), {0, 0.05f, -60});
    probe.Drive(nullptr);
    Steps(2);
    float rightHub = 0;
    for (auto* wheel : probe.Owner().GetAllInChildren<engine::WheelCollider>())
        rightHub = std::max(rightHub, wheel->Owner().Position().x - probe.Owner().Position().x);
    ASSERT_GT(rightHub, 0.5f);

    const std::vector<float> offsets{-0.03f, -0.01f, 0.0f, 0.01f, 0.03f};  // m from the right hubs to the edge
    std::vector<engine::Rigidbody*> bodies;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float z = float(i) * 30;
        Block({rightHub + offsets[i] + 5, 0.08f, z}, {10, 0.16f, 20}, Game::GameLayers::SimpleStaticObject);
        auto& car = Park(GetParam(), {0, 0.3f, z});
        car.Drive(nullptr);
        bodies.push_back(car.Owner().Get<engine::Rigidbody>());
    }
    Seconds(3);
    std::vector<float> bounce(bodies.size()), rock(bodies.size());
    for (int step = 0; step < 100; ++step) {
        Steps(1);
        for (size_t i = 0; i < bodies.size(); ++i) {
            bounce[i] = std::max(bounce[i], std::abs(bodies[i]->Velocity().y));
            rock[i] = std::max(rock[i], glm::length(bodies[i]->AngularVelocity()));
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(offsets[i]);
        EXPECT_LT(bounce[i], 0.02f) << "still bouncing, m/s";
        EXPECT_LT(rock[i], 0.02f) << "still rocking, rad/s";
    }
}

class CarControls : public CarFixture {};

TEST_F(CarControls, ThrottleAgainstTheMotionBrakesAndLightsTheTailLampsWhileGearsClimbWithSpeed) {
    Ground();
    auto& car = Park(VehicleList::Cervo);
    Seconds(0.5f);
    car.Drive(nullptr);
    auto* controller = dynamic_cast<Game::Vehicle::CarController*>(car.Controller());
    ASSERT_NE(controller, nullptr);
    auto* interior = controller->Owner().GetInChildren<Game::Vehicle::CarSpecific>();
    ASSERT_NE(interior, nullptr);
    ASSERT_FALSE(interior->Taillights.empty());

    throttle->Update(1);
    Seconds(3);
    EXPECT_GT(KmH(car), 50);
    EXPECT_GE(controller->CurrentGear(), 2) << "no upshift on the way to " << KmH(car) << " km/h";
    EXPECT_FALSE(controller->IsBraking());
    EXPECT_FALSE(interior->Taillights.front()->ActiveSelf());

    throttle->Update(-1);
    Steps(2);
    EXPECT_TRUE(controller->IsBraking());
    EXPECT_TRUE(interior->Taillights.front()->ActiveSelf()) << "brake lamps stay dark";
    for (auto* wheel : car.Owner().GetAllInChildren<engine::WheelCollider>())
        EXPECT_EQ(wheel->BrakeTorque(), Game::Vehicle::CarController::PullForce);

    // Pulled back from a standstill, it reverses instead.
    Seconds(4);
    EXPECT_LT(KmH(car), -1);
    EXPECT_FALSE(controller->IsBraking());
    throttle->Update(0);
}

INSTANTIATE_TEST_SUITE_P(Table, CarDriving, ::testing::ValuesIn([] {
                             std::vector<VehicleList> names;
                             for (const auto& m : Content::Vehicles::CarModels()) names.push_back(m.Name);
                             return names;
                         }()),
                         [](const auto& info) { return std::string(Game::Vehicle::VehicleListName(info.param)); });

}  // namespace
}  // namespace test
