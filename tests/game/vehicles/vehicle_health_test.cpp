// A vehicle's health: smoke by grade, fire at the last one, and the wreck, blast and return at zero.
#include "car_fixture.h"
#include "engine/render/particle_system.h"
#include "game/vehicles/vehicle_status.h"

namespace test {
namespace {

using Game::DamageType;
using Game::Vehicle::VehicleList;
using State = Game::Vehicle::VehicleStatus::SmokeState;

// Damages a parked vehicle, mostly through OnHit, and follows the result from the rounded health
// ratio to the smoke grade, the fire and finally the wreck. The grade and the fire are state kept
// between hits, so the order of the hits within a test matters. The last test also takes the body
// back out of its pool to see that none of that state stays with it.
class VehicleHealth : public CarFixture {
protected:
    Game::Vehicle::VehicleStatus& Status(Game::Vehicle::DrivableCar& car) { return *car.GetVehicleStatus(); }
    static void Hit(Game::Vehicle::VehicleStatus& s, float damage) {
        s.OnHit(DamageType::Bullet, nullptr, damage, s.Owner().Position(), engine::Vec3{0, 0, 1});
    }
};

TEST_F(VehicleHealth, TheRoundedRatioNamesTheSmokeGradeAndNothingBelowATenthChangesIt) {
    Ground();
    auto& status = Status(Park(VehicleList::Cervo));
    // With a maximum of 100 the health column reads as a percentage, and the ratio is that value
    // over 100, rounded to one decimal.
    status.Health.Setup(100, 100);
    // Ties round to even: 0.75 to 0.8 and 0.25 to 0.2.
    for (auto [health, ratio, state] : {std::tuple{100.0f, 1.0f, State::None},
                                        {75.0f, 0.8f, State::None},
                                        {74.0f, 0.7f, State::Low},
                                        {55.0f, 0.6f, State::Low},
                                        {50.0f, 0.5f, State::Medium},
                                        {30.0f, 0.3f, State::Medium},
                                        {25.0f, 0.2f, State::Critical}}) {
        // Health is set without a hit, so the row tests only the rounding and the choice of grade.
        status.Health.Current = health;
        EXPECT_FLOAT_EQ(status.HealthProcent(), ratio) << health;
        EXPECT_EQ(status.CalculateSmokeState(status.HealthProcent()), state) << health;
    }
    // 4 of 100 rounds to a ratio of 0.0 while some health is left, which is the case the next
    // check covers.
    status.Health.Current = 4;
    EXPECT_EQ(status.CalculateSmokeState(0.0f), status.CurrentSmokeState()) << "a ratio of 0 keeps the grade";
}

TEST_F(VehicleHealth, SmokeFollowsTheGradeAndTheLastGradeBurnsTenASecond) {
    Ground();
    auto& car = Park(VehicleList::Taxi);
    auto& status = Status(car);
    Seconds(0.2f);
    const float max = status.Health.Max;
    auto smokeShown = [&] {
        auto systems = status.SmokePoint->GetAllInChildren<engine::ParticleSystem>();
        // The empty test must come first, since front() on an empty vector is undefined.
        return !systems.empty() && systems.front()->IsPlaying();
    };
    // Three quarters left rounds up to 0.8, so there is no smoke yet. The next hit leaves 0.7,
    // which is the Low grade.
    Hit(status, max * 0.25f);
    EXPECT_EQ(status.CurrentSmokeState(), State::None);
    EXPECT_FALSE(smokeShown());
    Hit(status, max * 0.05f);
    EXPECT_EQ(status.CurrentSmokeState(), State::Low);
    EXPECT_TRUE(smokeShown());
    EXPECT_FALSE(status.Burned());

    Hit(status, max * 0.45f);  // a quarter left: the fire starts and bites at once
    EXPECT_EQ(status.CurrentSmokeState(), State::Critical);
    EXPECT_TRUE(status.Burned());
    EXPECT_FLOAT_EQ(status.Health.Current, max * 0.25f - 10);
    // The first 10 went with the hit itself. Three more bites fall within 3.05 s, making 40 in
    // all; the extra 0.05 s keeps the third one clear of the edge.
    Seconds(3.05f);
    EXPECT_NEAR(status.Health.Current, max * 0.25f - 40, 1e-3f);

    status.Repair(max);
    EXPECT_FALSE(status.Burned());
    EXPECT_EQ(status.CurrentSmokeState(), State::None);
    // A fire still burning would cost about 20 in this time.
    Seconds(2);
    EXPECT_FLOAT_EQ(status.Health.Current, max) << "the fire is out";
}

TEST_F(VehicleHealth, AtZeroTheBodyLeavesAThrownWreckThatLosesItsWheelsAndBothReturnToTheirPools) {
    Ground();
    auto& car = Park(VehicleList::Police, {0, 0.05f, 0});
    auto& status = Status(car);
    Seconds(0.2f);
    int deaths = 0;
    // A counter rather than a flag, so that a second report of the same death would show.
    status.DiedEvent.AddUnowned([&] { deaths++; });
    Hit(status, status.Health.Max * 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(car.Owner().ActiveInHierarchy()) << "the body went back to its pool";
    auto* wreck = status.DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->ActiveInHierarchy());
    auto* wheels = wreck->Get<Game::Vehicle::DestroyedCar>();
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->RecordedWheels(), 4u);
    // The wreck's own rigidbody is in the list too, hence the minus one. Inactive objects are
    // included so that the count still works once the wreck has gone back to its pool.
    auto wheelsOn = [&] { return wreck->GetAllInChildren<engine::Rigidbody>(true).size() - 1; };
    Seconds(1);
    EXPECT_GT(wreck->Position().y, 1.0f) << "thrown up";
    EXPECT_EQ(wheelsOn(), 0u) << "the wheels fly off on their own";
    Seconds(4.5f);
    EXPECT_FALSE(wreck->ActiveInHierarchy());
    EXPECT_EQ(wheelsOn(), 4u) << "the wheels are back for the next wreck";

    // The same pool hands the body out again, whole.
    auto& again = Park(VehicleList::Police, {10, 0.05f, 0});
    // Being the same object is what gives the next checks their meaning: they show a reset body,
    // not a newly built one.
    EXPECT_EQ(&again, &car);
    EXPECT_FALSE(Status(again).Dead);
    EXPECT_FLOAT_EQ(Status(again).Health.Current, Status(again).Health.Max);
    EXPECT_EQ(Status(again).CurrentSmokeState(), State::None);
}

}  // namespace
}  // namespace test
