// The vehicle body's rules: who may get in, what a knock costs, the hand-over and the door.
#include "car_fixture.h"
#include "engine/scene/contact.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace test {
namespace {

using Game::Vehicle::VehicleList;

// Parks a fixture car on flat ground, calls the body's own methods on it and reads back what
// changed: its flags, its health, its controller and which child objects are active. Each test
// runs Ground, Park and a short wait in that order before it touches the car. Time passes through
// Seconds, so the checks on the door depend on how the waits add up.
class VehicleBody : public CarFixture {};

TEST_F(VehicleBody, EntryIsRefusedFromTwentyMetresASecond) {
    Ground();
    auto& car = Park(VehicleList::Cervo);
    Seconds(0.2f);
    auto* body = car.MainRigidbody();
    // The limit itself is refused: 19.9 m/s still lets a driver in, 20.0 does not.
    for (auto [speed, open] : {std::pair{0.0f, true}, {19.9f, true}, {20.0f, false}, {35.0f, false}}) {
        body->SetVelocity({0, 0, speed});
        EXPECT_EQ(car.IsAbleToEnter(), open) << speed << " m/s";
    }
    // The last row left the car at 35 m/s, which alone would bar entry. Stopping it first means
    // only the tag can cause the refusal below.
    body->SetVelocity({0, 0, 0});
    car.Owner().SetTag("Racer");
    EXPECT_FALSE(car.IsAbleToEnter()) << "a racer's car is never taken";
}

TEST_F(VehicleBody, AKnockOnAWallCostsItsSizeTimesDamagePerSpeedWhicheverWayItIsReported) {
    Ground();
    auto& car = Park(VehicleList::Taxi);
    auto& wall = Block({0, 1, 10}, {10, 2, 1}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.2f);
    auto* status = car.GetVehicleStatus();
    ASSERT_NE(status, nullptr);
    // A reversed normal gives a negative closing speed; it must hurt as much, never heal.
    for (auto [closing, damage] : {std::pair{10.0f, 100.0f}, {-10.0f, 100.0f}, {7.0f, 70.0f}, {6.9f, 0.0f}}) {
        // Health is refilled for each row, and `before` is read after that, so damage from one row
        // never carries into the next.
        status->Initialization(true);
        const float before = status->Health.Current;
        engine::Contact contact;
        contact.object = wall;
        contact.collider = wall.Get<engine::Collider>();
        // Against the normal (0, 0, -1) this velocity gives a dot product equal to `closing`: -10
        // times -1 is 10. The rows expect 10 damage per m/s, yet 6.9 costs nothing rather than 69,
        // so knocks below 7 are ignored.
        contact.relativeVelocity = {0, 0, -closing};
        engine::ContactPoint point;
        point.point = {0, 1, 9.5f};
        point.normal = {0, 0, -1};
        contact.points.push_back(point);
        car.HandleContact(contact);
        EXPECT_NEAR(before - status->Health.Current, damage, 1e-3f) << "closing at " << closing;
    }
}

TEST_F(VehicleBody, DriveHandsOverToAPooledControllerAndGetOutTakesItBack) {
    Ground();
    auto& car = Park(VehicleList::Police);
    Seconds(0.2f);
    auto* status = car.GetVehicleStatus();
    car.Drive(nullptr);
    auto* controller = car.Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsInitialized);
    EXPECT_TRUE(status->CameraIgnoresCollision());
    EXPECT_TRUE(car.Wheels->ActiveSelf());
    EXPECT_FALSE(car.VehicleSubstrateColider->ActiveSelf());
    EXPECT_FALSE(car.SimpleModel->ActiveSelf()) << "the driven car shows its interior copy";
    car.Drive(nullptr);
    EXPECT_EQ(car.Controller(), controller) << "a second hand-over changes nothing";

    // Taken before GetOut, because Controller() is null afterwards and the pool has to be asked
    // about this same object.
    engine::SceneObject& controllerObject = controller->Owner();
    car.GetOut();
    EXPECT_EQ(car.Controller(), nullptr);
    EXPECT_FALSE(status->CameraIgnoresCollision());
    EXPECT_EQ(status->Faction, Game::Faction::NoneFaction);
    // The controller finishes the door first, then goes back and the car rests on its substrate.
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    EXPECT_TRUE(pool.InUse(controllerObject));
    // GetOut clears the car's controller at once, but the pooled object stays in use until the
    // door is done. The wheels, substrate and simple model swap back only after this wait.
    Seconds(3.2f);
    EXPECT_FALSE(pool.InUse(controllerObject));
    EXPECT_TRUE(car.VehicleSubstrateColider->ActiveSelf());
    EXPECT_FALSE(car.Wheels->ActiveSelf());
    EXPECT_TRUE(car.SimpleModel->ActiveSelf());

    car.GetOut();  // with no controller: still safe
    EXPECT_EQ(status->Faction, Game::Faction::NoneFaction);
}

TEST_F(VehicleBody, AnOpeningDoorBarsEntryForHalfTheDoorTime) {
    Ground();
    auto& car = Park(VehicleList::Van);
    Seconds(0.2f);
    car.OpenVehicleDoor(Game::Vehicle::VehicleDoor::LeftDoor, true);
    EXPECT_TRUE(car.InteriorOut());
    EXPECT_FALSE(car.IsAbleToEnter());
    EXPECT_FALSE(car.SimpleModel->ActiveSelf());
    // The waits add up from the opening: 1.4 s is short of the 1.5 s half, 1.6 s is past it, and
    // 3.2 s is past the whole 3 s.
    Seconds(1.4f);
    EXPECT_FALSE(car.IsAbleToEnter());
    Seconds(0.2f);
    EXPECT_TRUE(car.IsAbleToEnter()) << "half of the 3 s door time has passed";
    EXPECT_TRUE(car.InteriorOut());
    Seconds(1.6f);
    EXPECT_FALSE(car.InteriorOut()) << "the interior goes back after the whole door time";
    EXPECT_TRUE(car.SimpleModel->ActiveSelf());
}

}  // namespace
}  // namespace test
