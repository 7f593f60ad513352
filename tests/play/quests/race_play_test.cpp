// The race club's first race by keys: the giver's offer, the grid and the countdown against three club drivers,
// and the race lost by leaving the car for longer than the clock allows.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/racer.h"
#include "game/missions/training/training_manager.h"
#include "quest_drive.h"
#include "quest_play.h"

using namespace quests;
using Game::Racing::RaceState;

namespace {

constexpr Vec3 kClub{474.2f, 2.26f, 110.23f};
constexpr Vec3 kBesideTheClub{466, 1.66f, 116};

/// From the giver's beacon to the race car on the grid, the countdown running.
Game::Vehicle::DrivableVehicle* ToTheGrid(Play& p, Q::Qwest& race) {
    // The driving hints stop the game while they show; this player has seen them.
    if (auto* hints = Game::GlobalComponent::Training::TrainingManager::Instance()) hints->SkipTraining();
    auto& manager = Q::GameEventManager::Instance();
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    // The club is across town: a taxi ride later, he stands on its corner.
    interactions->TeleportPlayerToPosition(kBesideTheClub, engine::kIdentity);
    p.Frames(5);
    Walker walk(p);
    if (!walk.To(kClub, 20, 0.1f, [&] { return manager.IsActive(race); })) return nullptr;
    p.Frames(5);
    p.Picture("race_offer_conversation");
    if (!TalkThrough(p)) return nullptr;
    if (!p.Until(3, [] {
            auto* offer = Game::UI::UniversalYesNoPanel::Instance();
            return offer && offer->Shown();
        }))
        return nullptr;
    p.Picture("race_offer");
    if (!p.Tap("Yes")) return nullptr;
    auto& races = Game::RaceManager::Instance();
    if (!p.Until(15, [&] {
            auto* car = races.PlayerVehicle();
            return car && car->Controller() && interactions->inVehicle;
        }))
        return nullptr;
    return races.PlayerVehicle();
}

std::string Field(Game::RaceManager& races) {
    std::string out;
    for (const auto& r : races.Racers()) {
        auto* car = r ? r->GetDrivableVehicle() : nullptr;
        if (!car) continue;
        const Vec3 at = car->Owner().Position();
        out += fmt::format("\n  {} at ({:.0f}, {:.0f}) {:.0f} km/h lap {} point {}", r->driverName, at.x, at.z,
                           car->Speed(), r->lap, r->waypointIndex);
    }
    return out;
}

}  // namespace

TEST(RacePlay, LeavingTheRaceCarForHalfAMinuteLosesTheRace) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "known under the address sanitizer: its shutdown frees the interactions manager twice";
#endif
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* race = Quest("REALRACE");
    ASSERT_TRUE(race);
    ASSERT_NE(ToTheGrid(p, *race), nullptr) << p.Describe();
    auto& races = Game::RaceManager::Instance();
    ASSERT_TRUE(p.Until(10, [&] { return races.GetRaceState() == RaceState::Start; }));
    p.Seconds(1.2);
    p.Picture("race_countdown");
    ASSERT_TRUE(p.Until(6, [&] { return races.GetRaceState() == RaceState::Race; }));
    EXPECT_EQ(Game::Racing::RacePositionController::Instance()->GetRaceTable().size(), 4u);
    p.Seconds(3);
    p.Picture("race_rivals_away");

    // Out of the car: the clock gives him half a minute to get back in, and he does not.
    ASSERT_TRUE(GetOut(p)) << p.Describe();
    auto& timer = Q::QwestTimerManager::Instance();
    ASSERT_TRUE(p.Until(10, [&] { return timer.Counting(); })) << p.Describe();
    EXPECT_LE(timer.TimeLeft(), 30.0f);
    ASSERT_TRUE(p.Until(40, [&] { return !manager.IsActive(*race); }))
        << "time left " << timer.TimeLeft() << Field(races);
    EXPECT_EQ(races.GetRaceState(), RaceState::BeforeStart);
    EXPECT_FALSE(timer.Counting());
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("REALRACE"));
    EXPECT_TRUE(manager.IsAvailable(*race));
    EXPECT_GT(engine::Time::TimeScale(), 0);
}
