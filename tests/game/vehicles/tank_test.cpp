// The tank: drives, turns on the spot, holds still, and its turret turns and pitches within its limits and lands a
// shell where it points.
#include "game/vehicles/tank.h"
#include "car_fixture.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/vehicle_status.h"

namespace test {
namespace {

class Tank : public CarFixture {
protected:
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
    float braking = 0;
    while (t.Speed() > 1 && braking < 6) Seconds(0.1f), braking += 0.1f;
    EXPECT_LT(braking, 4) << "brakes too weakly";
    throttle->Update(0);
    Seconds(1);
    const engine::Vec3 at = hull.Position();
    const float yaw0 = hull.EulerAngles().y;
    steer->Update(1);
    Seconds(1.5f);
    EXPECT_GT(engine::DeltaAngle(yaw0, hull.EulerAngles().y), 45) << "does not turn right on the spot";
    EXPECT_LT(glm::length(engine::Flat(hull.Position() - at)), 2) << "wanders while turning";
    steer->Update(0);
    Seconds(2);
    const engine::Vec3 rest = hull.Position();
    Seconds(3);
    EXPECT_LT(glm::distance(hull.Position(), rest), 0.1f) << "creeps without input";
}

TEST_F(Tank, TheTurretTurnsWithinItsLimitsAndTheShellLandsWhereItPoints) {
    auto& t = Board();
    auto* gun = t.Gun();
    ASSERT_NE(gun, nullptr);
    // A car 30 m off the right flank.
    auto& target = Park(Game::Vehicle::VehicleList::Cervo, {30, 0.05f, 0});
    Seconds(0.5f);
    const engine::Vec3 aim = target.Owner().Position() + engine::Vec3{0, 1, 0};
    for (int i = 0; i < 300; i++) gun->MoveBarrel(aim, engine::Time::FixedDeltaTime());
    EXPECT_NEAR(engine::DeltaAngle(0, t.Tower->LocalEulerAngles().y), 90, 3);
    const float pitch = engine::DeltaAngle(0, t.MainGun->LocalEulerAngles().x);
    EXPECT_LE(pitch, gun->MinElevationLimit + 0.1f);
    EXPECT_GE(pitch, -gun->MaxElevationLimit - 0.1f);
    auto* status = target.GetVehicleStatus();
    const float health = status->Health.Current;
    ASSERT_TRUE(gun->Shoot());
    EXPECT_LT(status->Health.Current, health) << "the shell missed what the turret points at";
    EXPECT_FALSE(gun->Shoot()) << "fires again before reloading";
    Seconds(gun->ReloadTime + 0.1f);
    EXPECT_TRUE(gun->Shoot());

    // Behind, the tower stops at its limit.
    for (int i = 0; i < 600; i++)
        gun->MoveBarrel(t.Owner().Position() - t.Owner().Forward() * 30.0f + engine::Vec3{-1, 0, 0}, 0.02f);
    EXPECT_LE(std::abs(engine::DeltaAngle(0, t.Tower->LocalEulerAngles().y)), gun->MaximumRotaitonLimit + 0.1f);
}

}  // namespace
}  // namespace test
