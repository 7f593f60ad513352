// The police car's siren and lights: on only while an officer sits at the wheel, alternating red and blue, and off
// the moment he gets out or the car goes back to its pool.
#include "game/vehicles/police_siren.h"
#include "car_fixture.h"
#include "content/vehicles/seated_drivers.h"
#include "engine/audio/audio_source.h"
#include "game/vehicles/dummy_driver.h"

namespace test {
namespace {

using Game::Vehicle::DummyDriver;
using Game::Vehicle::PoliceSiren;
using Game::Vehicle::VehicleList;

class PoliceSirenTest : public CarFixture {
protected:
    PoliceSiren& PoliceCar(bool withOfficer) {
        Ground();
        auto& car = Park(VehicleList::Police);
        if (withOfficer) {
            auto& pool = Game::GlobalComponent::PoolManager::Instance();
            officer = &pool.GetFromPool<DummyDriver>(Content::Vehicles::PoliceDriverTemplate());
            officer->Owner().SetParent(&car.Owner(), false);
            officer->InitDriver(car);
        }
        auto* siren = car.Owner().Get<PoliceSiren>();
        EXPECT_NE(siren, nullptr);
        return *siren;
    }
    static bool Lit(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
    static bool AllDark(const PoliceSiren& s) {
        return !Lit(s.RedLight) && !Lit(s.BlueLight) && !Lit(s.RedMark) && !Lit(s.BlueMark) &&
               !s.SirenAudioSource->IsPlaying();
    }

    DummyDriver* officer = nullptr;
};

TEST_F(PoliceSirenTest, AnOfficerAtTheWheelSoundsTheSirenAndTheLightsAlternateRedFirst) {
    PoliceSiren& siren = PoliceCar(true);
    EXPECT_FALSE(siren.Working()) << "the siren waits for the officer to be seated";
    Seconds(0.3f);
    ASSERT_TRUE(siren.Working());
    EXPECT_EQ(siren.CurrentDummyDriver(), officer);
    EXPECT_TRUE(siren.SirenAudioSource->IsPlaying());
    EXPECT_TRUE(Lit(siren.RedLight));
    EXPECT_FALSE(Lit(siren.BlueLight));
    EXPECT_NE(Lit(siren.RedMark), Lit(siren.BlueMark));
    // Exactly one lamp lights at any time, and each half second they swap.
    int swaps = 0;
    bool red = true;
    for (int step = 0; step < 100; ++step) {
        Steps(1);
        ASSERT_NE(Lit(siren.RedLight), Lit(siren.BlueLight));
        if (Lit(siren.RedLight) != red) ++swaps, red = !red;
    }
    EXPECT_NEAR(swaps, 100 * engine::Time::FixedDeltaTime() / siren.ChangeLightTime, 1);
}

TEST_F(PoliceSirenTest, ACarWithoutAnOfficerStaysDark) {
    PoliceSiren& siren = PoliceCar(false);
    Seconds(1);
    EXPECT_FALSE(siren.Working());
    EXPECT_TRUE(AllDark(siren));
}

TEST_F(PoliceSirenTest, TheSirenStopsWhenTheOfficerGetsOutAndWhenTheCarGoesBack) {
    PoliceSiren& siren = PoliceCar(true);
    Seconds(0.3f);
    ASSERT_TRUE(siren.Working());
    officer->InitOutOfVehicle(false, nullptr, false);
    Seconds(officer->getOutAnimationLength + 0.5f);
    EXPECT_FALSE(siren.Working());
    EXPECT_TRUE(AllDark(siren));
    EXPECT_EQ(siren.CurrentDummyDriver(), nullptr);

    // Handed out again with a new officer: it runs again, and the return to the pool puts it out.
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    pool.ReturnToPool(&siren.Owner());
    auto& again = PoliceCar(true);
    Seconds(0.3f);
    ASSERT_TRUE(again.Working());
    pool.ReturnToPool(&again.Owner());
    EXPECT_FALSE(again.Working());
    EXPECT_TRUE(AllDark(again));
}

}  // namespace
}  // namespace test
