// The race club's first race by keys: the giver's offer, the grid and the countdown against three club drivers,
// the race driven round its two laps and won, and the race lost by leaving the car for longer than the clock
// allows.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"
#include "game/core/radio_and_water.h"
#include "game/hud/ui_mark_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/race_task.h"
#include "game/missions/race/racer.h"
#include "game/missions/search_processing.h"
#include "game/missions/training/training_manager.h"
#include "game/player/player_info_manager.h"
#include "game/vehicles/dummy_driver.h"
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

/// Whether anything of `badge` is drawn after the panel's first graphic and over its area: what lies on the panel.
bool DrawnOver(engine::SceneObject& panel, engine::SceneObject& badge) {
    engine::ui::LayOutCanvases();
    const engine::ui::Rect area = engine::ui::RectOf(panel).ScreenRect();
    bool panelDrawn = false;
    for (const engine::ui::TreeGraphic& t : engine::ui::CollectGraphics()) {
        engine::SceneObject& owner = t.graphic->Owner();
        panelDrawn = panelDrawn || owner.IsChildOf(panel);
        if (!panelDrawn || !owner.IsChildOf(badge)) continue;
        const engine::ui::Rect r = engine::ui::RectOf(owner).ScreenRect();
        const engine::Vec2 lo = glm::max(area.min, r.min), hi = glm::min(area.Max(), r.Max());
        if (hi.x > lo.x && hi.y > lo.y) return true;
    }
    return false;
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
    for (const auto& rival : races.Racers()) {
        auto* rivalCar = rival ? rival->GetDrivableVehicle() : nullptr;
        ASSERT_NE(rivalCar, nullptr);
        auto* seated = rivalCar->Owner().GetInChildren<Game::Vehicle::DummyDriver>(true);
        EXPECT_TRUE(seated && seated->HaveDriver()) << rival->driverName << " drives with nobody at the wheel";
    }
    p.Seconds(3);
    p.Picture("race_rivals_away");

    // Out of the car: the clock gives him half a minute to get back in, and he does not.
    ASSERT_TRUE(GetOut(p)) << p.Describe();
    auto& timer = Q::QwestTimerManager::Instance();
    ASSERT_TRUE(p.Until(10, [&] { return timer.Counting(); })) << p.Describe();
    EXPECT_LE(timer.TimeLeft(), 30.0f);
    // The race car carries a mark to find it by.
    auto* task = dynamic_cast<Q::RaceTask*>(race->GetCurrentTask());
    ASSERT_NE(task, nullptr);
    auto* search = task->SearchObject();
    ASSERT_NE(search, nullptr);
    auto* marks = search->Get<Game::SearchProcessing>();
    ASSERT_TRUE(marks && marks->process);
    const auto* aimed = dynamic_cast<const Game::SearchMarks*>(marks->process.get());
    ASSERT_TRUE(aimed && aimed->Marks().size() == 1 && aimed->Marks()[0]);
    EXPECT_TRUE(p.Until(1, [&] { return aimed->Marks()[0]->Target() == &races.PlayerVehicle()->Owner(); }));
    ASSERT_TRUE(p.Until(40, [&] { return !manager.IsActive(*race); }))
        << "time left " << timer.TimeLeft() << Field(races);
    EXPECT_EQ(races.GetRaceState(), RaceState::BeforeStart);
    EXPECT_FALSE(timer.Counting());
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("REALRACE"));
    EXPECT_TRUE(manager.IsAvailable(*race));
    EXPECT_GT(engine::Time::TimeScale(), 0);
}

TEST(RacePlay, TheClubRaceIsDrivenRoundTwoLapsAndWon) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* race = Quest("REALRACE");
    ASSERT_TRUE(race);
    const int money = Game::PlayerInfoManager::Money();
    Game::Vehicle::DrivableVehicle* car = ToTheGrid(p, *race);
    ASSERT_NE(car, nullptr) << p.Describe();
    auto& races = Game::RaceManager::Instance();
    ASSERT_TRUE(p.Until(12, [&] { return races.GetRaceState() == RaceState::Race; }));

    // The corners are where the gates stand: the driver keeps to the streets between them.
    std::vector<Vec3> corners;
    for (engine::SceneObject* gate : races.GetCurrentRace()->GetCheckPoints()) corners.push_back(gate->Position());
    const double started = engine::Time::GameTime();
    Driver driver(p, *car);
    ASSERT_TRUE(driver.Circuit(
        corners, 95, 240, [&] { return races.GetRaceState() == RaceState::Finish; }, kRacePace))
        << driver.Where() << Field(races) << p.Describe();
    auto& table = *Game::Racing::UiRaceManager::Instance().resultTableInfoPanelView;
    const int place = table.GetPlayerPosition();
    engine::Log::Info("Race won in place {} of 4 after {:.1f} s", place, engine::Time::GameTime() - started);
    ASSERT_GE(place, 1);
    EXPECT_LE(place, races.GetCurrentRace()->GetMinPlaceForWin());
    p.Frames(3);
    EXPECT_EQ(table.RowCount(), 4);  // everyone is listed, those still on the course after him
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    p.Picture("race_results");
    // The car's radio plays on at the finish; its badge lies under the results, not on them.
    auto* radio = Game::RadioManager::Instance();
    ASSERT_TRUE(radio && radio->IsPlaying() && radio->RadioPanel);
    ASSERT_TRUE(table.Owner().ActiveInHierarchy());
    EXPECT_FALSE(DrawnOver(table.Owner(), *radio->RadioPanel)) << "the radio's badge lies over the race results";

    // Continue on the reward panel, then the table's own button, hand the city back.
    auto& reward = Q::QwestCompletePanel::Instance();
    ASSERT_TRUE(TalkThrough(p)) << p.Describe();
    if (reward.Showing()) {
        p.Picture("race_reward");
        EXPECT_FALSE(DrawnOver(*reward.MissionCompletePanel, *radio->RadioPanel))
            << "the radio's badge lies over the reward";
    }
    for (int taps = 0; taps < 3 && (reward.Showing() || races.GetRaceState() != RaceState::BeforeStart); ++taps) {
        ASSERT_TRUE(p.Tap(reward.Showing() ? "Continue" : "Close")) << p.Describe();
        p.Frames(3);
    }
    EXPECT_FALSE(reward.Showing());
    EXPECT_EQ(races.GetRaceState(), RaceState::BeforeStart);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(manager.IsActive(*race));
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("REALRACE"));
    const auto& rewards = races.GetCurrentRace()->GetRewards();
    EXPECT_GE(Game::PlayerInfoManager::Money(), money + rewards[size_t(place - 1)].MoneyReward);
}

TEST(RacePlay, ATeleportJustAfterAJumpFromAMovingCarLeavesHimAbleToGetIntoOne) {
    // The race's set-up moves him to its car like this; cut short, his jump once left him unable to sense a car.
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    Game::Vehicle::DrivableVehicle* car = FreeCarNear(p, 80);
    ASSERT_NE(car, nullptr);
    Walker walk(p);
    ASSERT_TRUE(GetIn(p, walk, *car)) << p.Describe();
    // Down the street, fast enough that getting out is a jump.
    const Vec3 from = car->Owner().Position();
    Driver driver(p, *car);
    const float jumpKmh = Game::PlayerInteractionsManager::DropFromSpeedCar * 3.6f + 5;
    ASSERT_TRUE(driver.Along(RoadCorners(from, from + engine::Flat(car->Owner().Forward()) * 250.0f), jumpKmh + 15, 30,
                             [&] { return car->Speed() > jumpKmh; }))
        << driver.Where();
    // Out at speed: a jump. The key may go unheard for a frame while the car bucks; a player presses again.
    for (int presses = 0; presses < 3 && interactions->inVehicle; ++presses) {
        p.Press(Key::E);
        p.Until(1, [&] { return !interactions->inVehicle; });
    }
    ASSERT_FALSE(interactions->inVehicle) << p.Describe();
    interactions->TeleportPlayerToPosition(Hero(p).Owner().Position() + Vec3{0, 0.3f, 0}, engine::kIdentity);
    ASSERT_TRUE(p.Until(10, [&] { return std::abs(car->Speed()) < 1; }));
    p.Seconds(2);
    // Set down at its door, he gets back into the car he jumped from by the key.
    interactions->TeleportPlayerToPosition(car->GetExitPosition(false), car->Owner().Rotation());
    p.Seconds(1.5);
    p.Press(Key::E);
    const bool in = p.Until(4, [&] { return interactions->inVehicle; });
    EXPECT_TRUE(in) << "he no longer senses cars" << p.Describe();
}
