// The bicycle: no pedalling until the rider sits, then it rides, steers at once, stays level and hops.
#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/wheel_collider.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/bike_controller.h"

namespace test {
namespace {

/// Presses a button inside a frame, as the touch controls do, once asked to.
class ButtonPresser : public engine::Component {
public:
    // A request and its press are kept apart: the test sets Pending between frames, and FrameStep
    // turns it into a press inside the next one.
    const char* Button = "Jump";
    bool Pending = false;

protected:
    void FrameStep() override {
        // Releasing comes before pressing, so a press made in this step stays down until the next
        // FrameStep. In the other order the button would go down and up within one step.
        if (engine::input::VirtualInput::GetButton(Button)) engine::input::VirtualInput::SetButtonUp(Button);
        if (Pending) engine::input::VirtualInput::SetButtonDown(Button), Pending = false;
    }
};

class Bicycle : public CarFixture {
protected:
    // Returns with boarding only just begun, so `crashed` is still true and each test must let
    // time pass before it expects the bicycle to ride.
    Game::Vehicle::BikeController& Ride() {
        Ground();
        presser = &engine.CreateObject("Presser").Add<ButtonPresser>();
        // The rider's side of the entry: the bicycle only seats someone who is in a vehicle.
        engine.CreateObject("Interactions").Add<Game::PlayerInteractionsManager>().inVehicle = true;
        bike = &ParkVehicle(Content::Vehicles::BicycleTemplate());
        Seconds(0.5f);
        bike->Drive(nullptr);
        return *dynamic_cast<Game::Vehicle::BikeController*>(bike->Controller());
    }
    Game::Vehicle::DrivableVehicle* bike = nullptr;
    ButtonPresser* presser = nullptr;
};

TEST_F(Bicycle, WaitsForTheRiderToSitThenRidesSteersAtOnceAndStaysLevel) {
    auto& rider = Ride();
    throttle->Update(1);
    Seconds(0.2f);
    // `crashed` also stands for a rider not yet seated: it holds 0.2 s after Drive and must be
    // clear by 1.7 s.
    EXPECT_TRUE(rider.crashed) << "pedals before the rider sits";
    EXPECT_LT(KmH(*bike), 1);
    Seconds(1.5f);
    EXPECT_FALSE(rider.crashed);
    Seconds(3);
    EXPECT_GT(KmH(*bike), 12) << "too slow";
    steer->Update(1);
    Steps(1);
    EXPECT_FLOAT_EQ(rider.FrontWheelCollider->SteerAngle(), rider.SteerAngle) << "steering is not softened";
    engine::SceneObject& body = bike->Owner();
    const float yaw0 = body.EulerAngles().y;
    float lowestUp = 1;
    // DeltaAngle keeps the turn right across the 360 degree wrap, and the 300 steps bound the loop
    // if the bicycle never turns. An up.y of 0.95 is a lean of about 18 degrees.
    for (int i = 0; i < 300 && std::abs(engine::DeltaAngle(yaw0, body.EulerAngles().y)) < 85; i++) {
        Steps(1);
        lowestUp = std::min(lowestUp, body.Up().y);
    }
    EXPECT_GT(std::abs(engine::DeltaAngle(yaw0, body.EulerAngles().y)), 85) << "does not turn";
    EXPECT_GT(lowestUp, 0.95f) << "leans on the ground";
    steer->Update(0);
    throttle->Update(0);
}

TEST_F(Bicycle, HopsFromTheRearWheel) {
    auto& rider = Ride();
    Seconds(2);
    ASSERT_FALSE(rider.crashed);
    ASSERT_TRUE(rider.RearWheelCollider->IsGrounded());
    const float ground = bike->Owner().Position().y;
    presser->Pending = true;
    Steps(1);
    float highest = ground;
    // The peak is tracked at each step because the bicycle may be back on the ground when the loop
    // ends.
    for (int i = 0; i < 50; i++) Steps(1), highest = std::max(highest, bike->Owner().Position().y);
    EXPECT_GT(highest - ground, 0.3f) << "no hop";
}

}  // namespace
}  // namespace test
