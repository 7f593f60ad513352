// The helicopter: boarding, the rotor's spin-up, climbing, flying forward, and left aloft it falls and its rotor
// runs down.
#include "game/vehicles/helicopter.h"
#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"

namespace test {
namespace {

class Helicopter : public CarFixture {
protected:
    void SetUp() override {
        // The base comes first, since it brings up the engine before the third axis is registered.
        CarFixture::SetUp();
        climb.emplace("Vertical_Heli");
        engine::input::VirtualInput::RegisterAxis(*climb);
    }
    void TearDown() override {
        // The axis is dropped before the base shuts the engine down, the same order the base keeps
        // for its own two.
        climb.reset();
        CarFixture::TearDown();
    }
    // Returns as boarding begins. The pilot gets the controls about 5 s later, so tests that fly
    // must wait for that and then for the rotor.
    Game::Vehicle::DrivableHelicopter& Board() {
        Ground();
        heli = dynamic_cast<Game::Vehicle::DrivableHelicopter*>(
            &ParkVehicle(Content::Vehicles::HelicopterTemplate(), {0, 0.05f, 0}));
        Seconds(0.5f);
        heli->Drive(nullptr);
        return *heli;
    }
    // Needs Board to have run, as `heli` is null until then.
    Game::Vehicle::HelicopterController& Pilot() {
        return *dynamic_cast<Game::Vehicle::HelicopterController*>(heli->Controller());
    }
    std::optional<engine::input::VirtualAxis> climb;
    Game::Vehicle::DrivableHelicopter* heli = nullptr;
};

TEST_F(Helicopter, LiftsOnlyOnceTheRotorIsUpThenClimbsAndFliesForward) {
    auto& h = Board();
    climb->Update(1);
    // The two waits bracket the boarding time: no control at 4.9 s, control at 5.1 s.
    Seconds(4.9f);
    EXPECT_FALSE(Pilot().InitializedGetter()) << "takes the controls while boarding";
    Seconds(0.2f);
    EXPECT_TRUE(Pilot().InitializedGetter());
    // 14.6 s after Drive the rotor is still too slow although climb has been held all along; by
    // 17.6 s the helicopter must be off the ground and above 5 m.
    Seconds(9.5f);
    EXPECT_FALSE(Pilot().AvaibleToFly());
    EXPECT_LT(h.Owner().Position().y, 0.3f) << "lifts before the rotor is up";
    EXPECT_TRUE(h.IsGrounded());
    Seconds(3);
    EXPECT_TRUE(Pilot().AvaibleToFly());
    EXPECT_GT(h.Owner().Position().y, 5) << "does not climb";
    EXPECT_FALSE(h.IsGrounded());
    climb->Update(0);
    throttle->Update(1);
    const float z0 = h.Owner().Position().z;
    Seconds(3);
    EXPECT_GT(h.Owner().Position().z - z0, 10) << "does not fly forward";
    EXPECT_GT(h.Owner().EulerAngles().x, 5) << "does not tip its nose";
    throttle->Update(0);
}

TEST_F(Helicopter, TheClimbValueDecaysAndReversesFasterAgainstItAndTheCeilingForcesDescent) {
    auto& h = Board();
    auto& pilot = Pilot();
    // Calls the control directly with no frames between, so each call is one step of the climb
    // value. Twenty are enough to bring it to its limit of 4.
    for (int i = 0; i < 20; i++) pilot.SetVerticalInput(1), pilot.VerticalControl();
    EXPECT_NEAR(pilot.VerticalForce(), 4, 1e-3f);
    pilot.SetVerticalInput(-1);
    pilot.VerticalControl();
    // Input against the motion takes off six times the step's share. With a step of 0.02 s, 4
    // becomes 4 * 0.88 = 3.52.
    EXPECT_NEAR(pilot.VerticalForce(), 4 * (1 - 6 * engine::Time::FixedDeltaTime()), 1e-3f);
    pilot.SetVerticalInput(0);
    const float before = pilot.VerticalForce();
    pilot.VerticalControl();
    // With no input the loss is a single share: at the same step 3.52 becomes 3.52 * 0.98, about
    // 3.45.
    EXPECT_NEAR(pilot.VerticalForce(), before * (1 - engine::Time::FixedDeltaTime()), 1e-3f);
    // At this height the full climb input is overruled, and the value goes straight to the
    // greatest descent.
    h.Owner().SetPosition({0, 200, 0});
    pilot.SetVerticalInput(1);
    pilot.VerticalControl();
    EXPECT_FLOAT_EQ(pilot.VerticalForce(), -pilot.MaxVerticalVelocity);
}

TEST_F(Helicopter, LeftAloftItFallsAndItsRotorRunsDownToSilence) {
    auto& h = Board();
    climb->Update(1);
    Seconds(18);
    climb->Update(0);
    ASSERT_GT(h.Owner().Position().y, 10);
    // Read before the exit, because the rotor slows afterwards and the wait below is sized from
    // this speed.
    const float spin = h.CurrentBladesRotateSpeed();
    h.GetOut();
    // Gravity must still be off 2.5 s after the exit and on at 3.5 s, which brackets the delay.
    Seconds(2.5f);
    EXPECT_FALSE(h.MainRigidbody()->UseGravity()) << "drops before the pilot is clear";
    Seconds(1);
    EXPECT_TRUE(h.MainRigidbody()->UseGravity());
    // The speed must fall by about one unit a second or faster: a rotor at 30 gets 31 s here.
    Seconds(spin + 1);
    EXPECT_FLOAT_EQ(h.CurrentBladesRotateSpeed(), 0);
    EXPECT_FLOAT_EQ(h.MainRigidbody()->Drag(), 0);
    EXPECT_LT(h.Owner().Position().y, 3) << "still in the air";
}

TEST_F(Helicopter, TheGunsComeWithThePilotHoldFireOnTheGroundAndGoWithHim) {
    auto& h = Board();
    Seconds(0.5f);
    auto* gun = h.Gun();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->Minigun(), nullptr);
    ASSERT_NE(gun->Launcher(), nullptr);
    const int belt = gun->Minigun()->AmmoInCartridgeCount();
    const int rockets = gun->Launcher()->AmmoInCartridgeCount();
    engine::input::VirtualInput::SetButtonDown("Fire");
    engine::input::VirtualInput::SetButtonDown("Fire2");
    // Boarding ends within these 6 s, so fire is held both before and after the pilot takes over.
    // Climb is never touched, which keeps the helicopter on the ground.
    Seconds(6);
    engine::input::VirtualInput::SetButtonUp("Fire");
    engine::input::VirtualInput::SetButtonUp("Fire2");
    EXPECT_EQ(gun->Minigun()->AmmoInCartridgeCount(), belt) << "the minigun fires on the ground";
    EXPECT_EQ(gun->Launcher()->AmmoInCartridgeCount(), rockets) << "the launcher fires on the ground";
    h.GetOut();
    // No frame runs after GetOut, so the gun has to leave the hull at once and not on a later
    // step.
    EXPECT_EQ(h.Gun(), nullptr);
    EXPECT_EQ(h.Owner().GetInChildren<Game::Vehicle::HelicopterGunController>(), nullptr) << "the gun stays after exit";
}

TEST_F(Helicopter, AloftRocketsLeaveFromTheRocketPointsInTurnAndTheLoadReloads) {
    auto& h = Board();
    climb->Update(1);
    Seconds(16);
    climb->Update(0);
    ASSERT_FALSE(h.IsGrounded());
    auto* launcher = h.Gun()->Launcher();
    ASSERT_NE(launcher, nullptr);
    std::vector<float> sides;  // the muzzle's side of the hull at each launch
    // The muzzle's world position is turned into the hull's own space, where the sign of x tells
    // the side whatever way the helicopter faces.
    launcher->PerformAttackEvent.push_back(
        [&](Game::Weapon&) { sides.push_back(h.Owner().InverseTransformPoint(launcher->Muzzle->Position()).x); });
    const int load = launcher->AmmoCartridgeCapacity;
    engine::input::VirtualInput::SetButtonDown("Fire2");
    // Time for one full load plus a margin: 4 rockets 1 s apart would get 4.5 s.
    Seconds(load * launcher->AttackDelay + 0.5f);
    engine::input::VirtualInput::SetButtonUp("Fire2");
    ASSERT_EQ(static_cast<int>(sides.size()), load);
    // Neighbouring launches from opposite sides have a negative product, as -1.2 * 1.2 = -1.44.
    // Two from one side, or one from the middle, fail.
    for (size_t i = 1; i < sides.size(); i++) EXPECT_LT(sides[i] * sides[i - 1], 0) << "launch " << i;
    EXPECT_TRUE(launcher->IsRecharging) << "an empty launcher does not reload";
    EXPECT_LT(launcher->GetRechargeStatus(), 1);
}

}  // namespace
}  // namespace test
