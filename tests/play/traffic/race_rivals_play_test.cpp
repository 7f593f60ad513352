// The race club's rivals on their own: the player takes the race and stays on the grid while the three club drivers,
// each seated at his wheel, lap the circuit at a race pace, through its corners and round each other, and finish.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/racer.h"
#include "game/missions/training/training_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/damage_types.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "play/quests/quest_play.h"

using namespace quests;
using Game::Racing::RaceState;

namespace {

constexpr Vec3 kClub{474.2f, 2.26f, 110.23f};
constexpr Vec3 kBesideTheClub{466, 1.66f, 116};
constexpr double kRaceLimit = 100;  ///< s for two laps of about 280 m: 20 km/h on average would be a crawl
/// s within a few metres of one place that count as stuck. The player waits on the grid's back row, just past the
/// last corner, so every lap the field has to get round his car there, and one may need two tries to back out.
constexpr double kStuckFor = 15;
constexpr float kStuckRadius = 4;  ///< m

/// From the corner by the club through the offer to the countdown.
bool TakeTheRace(Play& p, Q::Qwest& race) {
    if (auto* hints = Game::GlobalComponent::Training::TrainingManager::Instance()) hints->SkipTraining();
    auto& manager = Q::GameEventManager::Instance();
    Game::PlayerInteractionsManager::Instance.TryGet()->TeleportPlayerToPosition(kBesideTheClub, engine::kIdentity);
    p.Frames(5);
    Walker walk(p);
    if (!walk.To(kClub, 20, 0.1f, [&] { return manager.IsActive(race); })) return false;
    if (!TalkThrough(p)) return false;
    if (!p.Until(3, [] {
            auto* offer = Game::UI::UniversalYesNoPanel::Instance();
            return offer && offer->Shown();
        }))
        return false;
    return p.Tap("Yes");
}

/// Over the line: the car leaves the field at the last checkpoint of the last lap.
bool Finished(const Game::Racing::Racer& racer, const Game::RaceManager& races) {
    const auto* car = racer.GetDrivableVehicle();
    const int last = static_cast<int>(races.GetCurrentRace()->GetCheckPoints().size()) - 1;
    return car && !car->Owner().CompareTag("Racer") && racer.lap == races.GetLaps() - 1 && racer.waypointIndex == last;
}

}  // namespace

TEST(RaceRivalsPlay, ThreeRivalsLapTheClubCircuitAndFinish) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    Q::Qwest* race = Quest("REALRACE");
    ASSERT_TRUE(race);
    ASSERT_TRUE(TakeTheRace(p, *race)) << p.Describe();
    auto& races = Game::RaceManager::Instance();
    ASSERT_TRUE(p.Until(30, [&] { return races.GetRaceState() == RaceState::Race; })) << p.Describe();
    ASSERT_EQ(races.Racers().size(), 3u);
    for (const auto& r : races.Racers()) {
        const auto* car = r->GetDrivableVehicle();
        ASSERT_NE(car, nullptr);
        const auto* seated = car->DummyDriver.TryGet();
        EXPECT_TRUE(seated && seated->HaveDriver()) << r->driverName << " drives with nobody at the wheel";
    }

    const double start = engine::Time::GameTime();
    std::map<const Game::Racing::Racer*, double> finishedAt, stillSince;
    std::map<const Game::Racing::Racer*, double> longestStill;
    std::map<const Game::Racing::Racer*, Vec3> stillAt;
    std::string log;
    int sample = 0;
    p.Until(kRaceLimit, [&] {
        const double now = engine::Time::GameTime();
        for (const auto& r : races.Racers()) {
            auto* car = r->GetDrivableVehicle();
            if (!car || finishedAt.contains(r.get())) continue;
            if (Finished(*r, races)) {
                finishedAt[r.get()] = now - start;
                continue;
            }
            if (!stillSince.contains(r.get()) ||
                glm::distance(car->Owner().Position(), stillAt[r.get()]) > kStuckRadius) {
                stillSince[r.get()] = now;
                stillAt[r.get()] = car->Owner().Position();
            }
            longestStill[r.get()] = std::max(longestStill[r.get()], now - stillSince[r.get()]);
        }
        if (++sample % 60 == 0)
            for (const auto& r : races.Racers())
                if (auto* car = r->GetDrivableVehicle()) {
                    const Vec3 at = car->Owner().Position();
                    log += fmt::format("\n  {:.0f} s {} at ({:.0f}, {:.1f}, {:.0f}) {:.0f} km/h lap {} point {}",
                                       now - start, r->driverName, at.x, at.y, at.z, car->Speed(), r->lap,
                                       r->waypointIndex);
                }
        return finishedAt.size() == races.Racers().size();
    });
    for (const auto& r : races.Racers()) {
        EXPECT_TRUE(finishedAt.contains(r.get())) << r->driverName << " did not finish" << log;
        EXPECT_LT(longestStill[r.get()], kStuckFor) << r->driverName << " stood still" << log;
    }
    std::string times;
    for (const auto& [r, at] : finishedAt) times += fmt::format(" {} {:.1f} s", r->driverName, at);
    RecordProperty("finish_times", times);

    // Over the line the car drives on as traffic; its driver shot dead there frees no police car's place.
    ASSERT_FALSE(finishedAt.empty());
    auto* car = finishedAt.begin()->first->GetDrivableVehicle();
    ASSERT_NE(car, nullptr);
    auto* seated = car->DummyDriver.TryGet();
    ASSERT_TRUE(seated && seated->DriverStatus);
    auto& traffic = Game::Traffic::TrafficManager::Instance();
    const int police = traffic.CurrentCopsVehicleCount();
    Game::HitEntity& driver = *seated->DriverStatus;
    driver.OnHit(Game::DamageType::Instant, nullptr, 100000, driver.Owner().Position(), {0, 0, 1});
    p.Seconds(3);
    EXPECT_EQ(traffic.CurrentCopsVehicleCount(), police);
}
