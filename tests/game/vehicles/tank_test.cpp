// The tank: drives, turns on the spot, holds still, and its turret turns and pitches within its limits and lands a
// shell where it points.
#include "game/vehicles/tank.h"

#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/sound_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "scratch_folder.h"

namespace test {
namespace {

class Tank : public CarFixture {
protected:
    // The engine's note follows the game-sound volume, which the preferences hold.
    void SetUp() override {
        engine::PlatformSettings settings;
        settings.mode = engine::DrawMode::None;
        // A scratch folder holds the preferences, so the volumes set by these tests neither read
        // nor change those of a real player.
        settings.dataDir = folder.String();
        auto opened = engine::Platform::Open(settings);
        ASSERT_TRUE(opened.platform) << opened.error;
        platform = std::move(opened.platform);
        // The platform opens before the world is built and closes after it is torn down, so the
        // preferences can be reached for as long as game objects exist.
        CarFixture::SetUp();
    }
    void TearDown() override {
        CarFixture::TearDown();
        platform.reset();
    }
    // Declared ahead of `platform`, since members are destroyed in reverse order and the platform
    // must let go of the folder first.
    ScratchFolder folder{"skywarden-tank"};
    std::unique_ptr<engine::Platform> platform;
    // Puts the tank on the ground, lets it settle for half a second and starts driving. The gun
    // and controller are asked for only after this.
    Game::Vehicle::DrivableTank& Board() {
        Ground();
        tank = dynamic_cast<Game::Vehicle::DrivableTank*>(&ParkVehicle(Content::Vehicles::TankTemplate()));
        Seconds(0.5f);
        tank->Drive(nullptr);
        return *tank;
    }
    Game::Vehicle::DrivableTank* tank = nullptr;
};

TEST_F(Tank, DrivesTurnsOnTheSpotAndHoldsStill) {
    auto& t = Board();
    engine::SceneObject& hull = t.Owner();
    throttle->Update(1);
    Seconds(4);
    EXPECT_GT(hull.Position().z, 10) << "too slow";
    EXPECT_GT(hull.Up().y, 0.95f);
    throttle->Update(-1);
    // Braking is timed in tenths of a second and given up at 6 s, so a tank that never slows down
    // fails the check instead of looping on.
    float braking = 0;
    while (t.Speed() > 1 && braking < 6) Seconds(0.1f), braking += 0.1f;
    EXPECT_LT(braking, 4) << "brakes too weakly";
    throttle->Update(0);
    Seconds(1);
    // The place and heading are taken after the stop, so the drive before does not count towards
    // the turn or the drift.
    const engine::Vec3 at = hull.Position();
    const float yaw0 = hull.EulerAngles().y;
    steer->Update(1);
    Seconds(1.5f);
    EXPECT_GT(engine::DeltaAngle(yaw0, hull.EulerAngles().y), 45) << "does not turn right on the spot";
    EXPECT_LT(glm::length(engine::Flat(hull.Position() - at)), 2) << "wanders while turning";
    steer->Update(0);
    Seconds(2);
    // The turn gets 2 s to die out before the resting place is noted; otherwise its last movement
    // would pass for creeping.
    const engine::Vec3 rest = hull.Position();
    Seconds(3);
    EXPECT_LT(glm::distance(hull.Position(), rest), 0.1f) << "creeps without input";
}

TEST_F(Tank, TheTowerTurnsOnItsHingeWithinItsLimitsAndTheShellLandsWhereTheBarrelPoints) {
    auto& t = Board();
    auto* gun = t.Gun();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->Cannon(), nullptr);
    // A car 30 m off the right flank.
    auto& target = Park(Game::Vehicle::VehicleList::Cervo, {30, 0.05f, 0});
    Seconds(0.5f);
    const engine::Vec3 aim = target.Owner().Position() + engine::Vec3{0, 1, 0};
    // The aim is given again before each step, as the tower needs many steps to come round to it.
    for (int i = 0; i < 300; i++) gun->MoveBarrel(aim), Steps(1);
    // The tank faces +z and the target stands at +x, so the tower has to turn 90 degrees.
    EXPECT_NEAR(engine::DeltaAngle(0, t.Tower->LocalEulerAngles().y), 90, 4) << "the tower does not face the aim";
    EXPECT_NEAR(gun->InputSteer(), 0, 0.07f);
    // `DeltaAngle` from 0 turns an angle of 350 into -10. A positive pitch points the barrel down,
    // so the lowest elevation bounds it from above and the highest, negated, from below.
    const float pitch = engine::DeltaAngle(0, t.MainGun->LocalEulerAngles().x);
    EXPECT_LE(pitch, gun->MinElevationLimit + 0.1f);
    EXPECT_GE(pitch, -gun->MaxElevationLimit - 0.1f);

    auto* status = target.GetVehicleStatus();
    const float health = status->Health.Current;
    Game::RangeWeaponProjectile& cannon = *gun->Cannon();
    gun->Shooting();
    EXPECT_TRUE(cannon.IsRecharging) << "the reload does not start with the shot";
    Seconds(0.5f);
    EXPECT_LT(status->Health.Current, health) << "the shell missed what the barrel points at";
    // The time of the last attack shows whether a shot was accepted: it stays the same when the
    // gun refuses and grows when it fires.
    const double shot = cannon.lastAttackTime;
    gun->Shooting();
    EXPECT_EQ(cannon.lastAttackTime, shot) << "fires again before reloading";
    Seconds(cannon.RechargeDelay + 0.1f);
    gun->Shooting();
    EXPECT_GT(cannon.lastAttackTime, shot);

    // Behind, the hinge stops the tower at its limit; far below, the barrel at its own.
    for (int i = 0; i < 400; i++)
        gun->MoveBarrel(t.Owner().Position() - t.Owner().Forward() * 30.0f + engine::Vec3{-1, -20, 0}), Steps(1);
    // The aim lies almost straight behind, so the tower may come to rest on either side, hence the
    // absolute value. The 3 degrees allow for some give in the hinge.
    EXPECT_LE(std::abs(engine::DeltaAngle(0, t.Tower->LocalEulerAngles().y)), gun->MaximumRotaitonLimit + 3);
    // Seen from the tank's origin the aim is 20 m down over 30 m, about 34 degrees, which is
    // steeper than the barrel may go.
    EXPECT_NEAR(engine::DeltaAngle(0, t.MainGun->LocalEulerAngles().x), gun->MinElevationLimit, 0.1f);
}

TEST_F(Tank, TracksScrollAndGearsTurnWithTheWheelsAndEachDriveHasOneDustPerWheel) {
    auto& t = Board();
    auto* driving = dynamic_cast<Game::Vehicle::TankController*>(t.Controller());
    ASSERT_NE(driving, nullptr);
    ASSERT_EQ(driving->WheelParticles().size(), driving->AllWheels().size());
    const engine::Quat gear = t.UselessGearTransformsLeft.front()->LocalRotation();
    throttle->Update(1);
    Seconds(2);
    const float left = t.TrackObjectLeft->TextureOffset.x, right = t.TrackObjectRight->TextureOffset.x;
    EXPECT_GT(left, 0.5f) << "the left tread stands still";
    EXPECT_GT(right, 0.5f) << "the right tread stands still";
    // The product of two rotations is 1 when they are equal; below 0.999 the gear has turned by
    // more than about 5 degrees.
    EXPECT_LT(glm::dot(gear, t.UselessGearTransformsLeft.front()->LocalRotation()), 0.999f) << "the gear stands still";
    // The lower run keeps to the ground under the wheels.
    const engine::SceneObject& bone = *t.TrackBoneTransformsLeft.front();
    EXPECT_NEAR(bone.Position().y, driving->TrackOffset, 0.05f);
    throttle->Update(0);
    // On the spot the tracks run against each other.
    steer->Update(1);
    Seconds(1);
    EXPECT_GT(t.TrackObjectLeft->TextureOffset.x, left);
    // Compares how far each tread has moved since the steering began, as both already carry an
    // offset from driving straight.
    EXPECT_LT(t.TrackObjectRight->TextureOffset.x - right, t.TrackObjectLeft->TextureOffset.x - left);
    steer->Update(0);

    // Getting out and in again must not add a second set of dust to the first, so the count is
    // compared with the wheels once more.
    t.GetOut();
    Seconds(0.5f);
    t.Drive(nullptr);
    auto* again = dynamic_cast<Game::Vehicle::TankController*>(t.Controller());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->WheelParticles().size(), again->AllWheels().size()) << "dust left over from the last drive";
}

TEST_F(Tank, TheEngineFollowsTheGameSoundVolumeEvenWhenSwitchedOnFromSilence) {
    // Silenced before boarding, so that the engine starts at volume 0 and must still follow when
    // the volume is raised later.
    Game::Managers::SoundManager::SetValueByType(0, Game::Managers::SoundManager::SoundType::GameSound);
    auto& t = Board();
    auto* driving = dynamic_cast<Game::Vehicle::TankController*>(t.Controller());
    ASSERT_NE(driving, nullptr);
    EXPECT_FLOAT_EQ(driving->CurrentVolume(), 0);
    Game::Managers::SoundManager::SetValueByType(0.8f, Game::Managers::SoundManager::SoundType::GameSound);
    EXPECT_FLOAT_EQ(driving->CurrentVolume(), 0.8f);
    // The volume is set through the class and not through an object of this test, so it is put
    // back to full for whatever runs next.
    Game::Managers::SoundManager::SetValueByType(1, Game::Managers::SoundManager::SoundType::GameSound);
}

}  // namespace
}  // namespace test
