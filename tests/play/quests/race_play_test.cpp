// The race club's first race by keys: the giver's offer, the grid and the countdown, two laps round the block
// against three club drivers, the result table and the reward; and the same race lost by sitting it out.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/racer.h"
#include "game/missions/training/training_manager.h"
#include "game/player/player_info_manager.h"
#include "game/traffic/traffic_manager.h"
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

}  // namespace

TEST(RacePlay, TheClubRaceIsOfferedCountedDownDrivenRoundTwoLapsAndPaid) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* race = Quest("REALRACE");
    ASSERT_TRUE(race && manager.IsAvailable(*race));
    const int money = Game::PlayerInfoManager::Money();

    auto* car = ToTheGrid(p, *race);
    ASSERT_NE(car, nullptr) << p.Describe();
    auto& races = Game::RaceManager::Instance();
    ASSERT_TRUE(p.Until(10, [&] { return races.GetRaceState() == RaceState::Start; }));
    p.Seconds(1.2);
    p.Picture("race_countdown");
    ASSERT_TRUE(p.Until(6, [&] { return races.GetRaceState() == RaceState::Race; }));
    EXPECT_EQ(Game::Racing::RacePositionController::Instance()->GetRaceTable().size(), 4u);

    // Round the block twice: south to the avenue, west, north, and east back to the line.
    Driver drive(p, *car);
    const Vec3 corners[] = {{475, 0, -5}, {400, 0, -5}, {400, 0, 60}, {475, 0, 60}};
    for (int lap = 0; lap < 2 && races.GetRaceState() == RaceState::Race; ++lap)
        for (const Vec3& corner : corners) {
            if (races.GetRaceState() != RaceState::Race) break;
            ASSERT_TRUE(drive.To(corner, 70, 12, 40) || races.GetRaceState() != RaceState::Race)
                << drive.Where() << " lap " << races.GetCurrentLap() << " time scale " << engine::Time::TimeScale()
                << p.Describe();
            if (lap == 0 && corner.x == 400 && corner.z == 60) p.Picture("race_position");
        }
    ASSERT_TRUE(p.Until(5, [&] { return races.GetRaceState() == RaceState::Finish; })) << drive.Where();

    // The payout first, then the table of places; closing it gives the game back.
    auto* table = Game::Racing::UiRaceManager::Instance().resultTableInfoPanelView.TryGet();
    ASSERT_NE(table, nullptr);
    const int place = table->GetPlayerPosition();
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 3);
    EXPECT_EQ(table->RowCount(), 4);
    ASSERT_TRUE(TalkThrough(p));
    EXPECT_TRUE(Q::QwestCompletePanel::Instance().Showing());
    ASSERT_TRUE(p.Tap("Continue"));
    p.Frames(3);
    p.Picture("race_result");
    ASSERT_TRUE(p.Tap("Close"));
    p.Frames(3);
    EXPECT_EQ(races.GetRaceState(), RaceState::BeforeStart);
    EXPECT_GT(engine::Time::TimeScale(), 0);
    EXPECT_GT(Game::PlayerInfoManager::Money(), money);
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("REALRACE"));
    EXPECT_TRUE(manager.IsAvailable(*Quest("REALRACE2")));
}

TEST(RacePlay, SittingOnTheGridWhileTheClubDrivesTwoLapsLosesTheRace) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* race = Quest("REALRACE");
    ASSERT_TRUE(race);
    ASSERT_NE(ToTheGrid(p, *race), nullptr) << p.Describe();
    auto& races = Game::RaceManager::Instance();
    ASSERT_TRUE(p.Until(15, [&] { return races.GetRaceState() == RaceState::Race; }));
    // Three rivals over the line and the podium is gone: the quest fails and the race is torn down.
    auto* table = Game::Racing::UiRaceManager::Instance().resultTableInfoPanelView.TryGet();
    ASSERT_TRUE(p.Until(150, [&] { return !manager.IsActive(*race); }))
        << "finished " << (table ? table->GetItemPosition() : -1);
    EXPECT_EQ(races.GetRaceState(), RaceState::BeforeStart);
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("REALRACE"));
    EXPECT_TRUE(manager.IsAvailable(*race));
    EXPECT_GT(engine::Time::TimeScale(), 0);
}
