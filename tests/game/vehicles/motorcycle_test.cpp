// The motorcycles on flat ground: upright while ridden, steering that softens with speed, the brakes, and entry.
#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/motorcycle_controller.h"

namespace test {
namespace {

using Game::Vehicle::VehicleList;

class Motorcycle : public CarFixture, public ::testing::WithParamInterface<VehicleList> {
protected:
    // Parks the model under test and gives it half a second to settle before the rider takes over,
    // so the tests start from a machine at rest.
    Game::Vehicle::DrivableVehicle& Ride() {
        Ground();
        auto& bike = ParkVehicle(Content::Vehicles::MotorcycleTemplate(GetParam()));
        Seconds(0.5f);
        bike.Drive(nullptr);
        return bike;
    }
};

TEST_P(Motorcycle, PullsAwayUprightCornersAt40AndStops) {
    auto& bike = Ride();
    ASSERT_NE(dynamic_cast<Game::Vehicle::MotorcycleController*>(bike.Controller()), nullptr);
    engine::SceneObject& body = bike.Owner();
    throttle->Update(1);
    // The loop gives up at 10 s, so a machine that never reaches 40 km/h fails the check below
    // instead of hanging the test.
    float t = 0;
    while (KmH(bike) < 40 && t < 10) Seconds(0.1f), t += 0.1f;
    EXPECT_LT(t, 5) << "too slow to reach 40 km/h";
    EXPECT_NEAR(body.Position().x, 0, 0.5f) << "pulls to one side";
    float lowestUp = 1, yaw0 = body.EulerAngles().y, turned = 0;
    steer->Update(1);
    for (int i = 0; i < 400 && turned < 85; ++i) {
        // Holds the speed near 40 km/h through the corner: full throttle below it, none at or
        // above it.
        throttle->Update(KmH(bike) < 40 ? 1.0f : 0.0f);
        Steps(1);
        // The height of the up vector is the cosine of the tilt, and the minimum keeps the deepest
        // lean. The bounds below, 0.7 and 0.995, stand for leans of about 46 and 6 degrees.
        lowestUp = std::min(lowestUp, body.Up().y);
        // `DeltaAngle` takes the short way round, so a yaw passing from 350 to 10 counts as 20
        // degrees and not 340.
        turned = std::abs(engine::DeltaAngle(yaw0, body.EulerAngles().y));
    }
    EXPECT_GT(turned, 85) << "does not turn";
    EXPECT_GT(lowestUp, 0.7f) << "falls over in the turn";
    EXPECT_LT(lowestUp, 0.995f) << "does not lean into the turn";
    steer->Update(0);
    throttle->Update(-1);
    t = 0;
    while (KmH(bike) > 1 && t < 8) Seconds(0.1f), t += 0.1f;
    EXPECT_LT(t, 4) << "brakes too weakly";
    throttle->Update(0);
    Seconds(1);
    EXPECT_GT(body.Up().y, 0.95f) << "does not stand at rest";
}

TEST_P(Motorcycle, SteeringLosesAQuarterAtTopSpeedAndReleasedThrottleHoldsTheParkingBrake) {
    auto& bike = Ride();
    auto* rider = dynamic_cast<Game::Vehicle::MotorcycleController*>(bike.Controller());
    ASSERT_NE(rider, nullptr);
    steer->Update(1);
    Seconds(1.5f);
    EXPECT_NEAR(rider->FrontSteerAngle(), rider->SteerAngle, 0.5f);
    EXPECT_NEAR(rider->FrontWheelCollider->SteerAngle(), rider->SteerAngle, 0.5f);
    // The throttle has not been touched in this test, so each wheel must carry the parking brake,
    // a twenty-fifth of the full one.
    for (auto* wheel : bike.Owner().GetAllInChildren<engine::WheelCollider>())
        EXPECT_FLOAT_EQ(wheel->BrakeTorque(), rider->Brake / 25);
    // The speed is written straight into the controller and no step follows, so the steering angle
    // must be worked out from it on the call. A full lock of 40 degrees would give 30.
    rider->speed = rider->maxSpeed;
    EXPECT_NEAR(rider->FrontSteerAngle(), rider->SteerAngle * 0.75f, 0.5f);
    steer->Update(0);
}

TEST_P(Motorcycle, CanBeBoardedAtAnySpeedOutOfDeepWater) {
    Ground();
    auto& bike = ParkVehicle(Content::Vehicles::MotorcycleTemplate(GetParam()));
    Seconds(0.2f);
    // 40 m/s is 144 km/h, set on the body directly because nobody is riding yet.
    bike.MainRigidbody()->SetVelocity({0, 0, 40});
    EXPECT_TRUE(bike.IsAbleToEnter());
}

// The generator puts the model's name into the test's name, so a failure tells which motorcycle it
// was.
INSTANTIATE_TEST_SUITE_P(Table, Motorcycle, ::testing::Values(VehicleList::MotoCrosser, VehicleList::ShadowFighter),
                         [](const auto& info) { return std::string(Game::Vehicle::VehicleListName(info.param)); });

}  // namespace
}  // namespace test
