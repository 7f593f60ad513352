// The street race's rules without cars: the grids and the player's slot, the standings order, the places the
// result table gives out, and how the race task wins, loses and starts afresh on the one task the quests share.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/race_task.h"
#include "game/missions/race/race_track.h"
#include "game/missions/race/racer.h"
#include "game/missions/race/start_grid.h"
#include "game/vehicles/drivable_car.h"
#include "quest_fixture.h"

namespace R = Game::Racing;
using engine::Vec3;

// Plays the race's rules through their own classes, with racers that have no car behind them. The
// plain tests call the grids and the racer comparison directly. The RaceScene tests load a scene
// with one race, its managers and a result table, then enter finishers by hand and watch the
// places given out and what becomes of the quest. Both quests there hold the same task object, so
// state left by one run would show up in the next.
TEST(RaceRules, GridsLineUpInFilesAndPairs) {
    EXPECT_EQ(R::OneLineGrid{}.CalculateGrid(3), (std::vector<Vec3>{{0, 0, 0}, {0, 0, -7}, {0, 0, -14}}));
    // Slots fill a row before moving back: the second stands 4 to the side of the first, and the
    // third starts a new row 8 behind it.
    EXPECT_EQ(R::TwoLinesGrid{}.CalculateGrid(4), (std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {0, 0, -8}, {4, 0, -8}}));
}

// A negative CompareTo means that the racer ranks ahead. The first pair shows a lap outweighing
// three checkpoints, the last a checkpoint outweighing a shorter distance.
TEST(RaceRules, StandingsRankLapThenCheckpointThenTheNearer) {
    struct Row {
        int lap, point;
        float distance;
    };
    // Each row ranks ahead of the next.
    const Row order[] = {{1, 0, 50}, {0, 3, 90}, {0, 3, 10.5f}, {0, 2, 1}};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        R::Racer ahead, behind;
        ahead.lap = order[i].lap, ahead.waypointIndex = order[i].point, ahead.distanceToPoint = order[i].distance;
        behind.lap = order[i + 1].lap, behind.waypointIndex = order[i + 1].point;
        behind.distanceToPoint = order[i + 1].distance;
        // Rows 1 and 2 tie on lap 0 and checkpoint 3, and the table lists the farther one first,
        // 90 against 10.5. The swap puts the racer at 10.5 ahead.
        if (i == 1) std::swap(ahead, behind);  // the same checkpoint: the nearer one leads
        EXPECT_LT(ahead.CompareTo(behind), 0) << i;
        EXPECT_GT(behind.CompareTo(ahead), 0) << i;
    }
    R::Racer a, b;
    EXPECT_EQ(a.CompareTo(b), 0);
}

class RaceScene : public QuestScene {
protected:
    static constexpr int Entrants = 3;

    void LoadRace(int playerSlot, int minPlaceForWin = 2) {
        // The slot and the winning place are captured by value, so the hook doesn't depend on this
        // call's arguments still being there when it runs.
        m_extra = [=, this](engine::Scene& s) {
            engine::SceneObject& root = s.CreateRoot("RaceManager");
            auto& manager = root.Add<Game::RaceManager>();
            root.Add<R::RacePositionController>();
            root.Add<R::QuestToRaceAdapter>();
            auto& race = root.AddChild("Race0").Add<Game::Race>();
            race.grid = race.Owner().Add<R::TwoLinesGrid>();
            auto& track = race.Owner().AddChild("Track").Add<R::RaceTrackPointClick>();
            track.AddNode({0, 0, 100});
            track.AddNode({100, 0, 100});
            race.raceCheckPoints = track;
            // The entrants don't include the player, so the grid and the rewards need one place
            // more than this list: four for three entrants.
            race.racers.resize(Entrants);
            race.playerPlaceOnStartGrid = playerSlot;
            race.minPlaceForWin = minPlaceForWin;
            for (int place = 1; place <= Entrants + 1; ++place) {
                Game::Race::UniversalReward reward;
                // Integer division gives 1000, 500, 333 and 250 for places 1 to 4, so the sum paid
                // tells which place was rewarded.
                reward.MoneyReward = 1000 / place;
                race.rewards.push_back(reward);
            }
            manager.races.emplace_back(race);
            engine::SceneObject& screens = s.CreateRoot("RaceScreens");
            auto& ui = screens.Add<R::UiRaceManager>();
            ui.resultTableInfoPanelView = screens.AddChild("Table").Add<Game::ResultTableInfoPanel>();
            table = ui.resultTableInfoPanelView.TryGet();
        };
        Load([] {
            Quests list;
            for (const char* name : {"Race A", "Race B"}) {
                auto& q = *list.emplace_back(std::make_unique<Q::Qwest>());
                q.Name = name;
                // A token sum that none of the race's rewards equals, so a payout taken from the
                // race can be told from the quest's own.
                q.Rewards.MoneyReward = 1;
                q.TasksList.push_back(task);
            }
            return list;
        });
    }

    // Needs LoadRace first, which puts the position controller into the scene. The racer is
    // registered as an opponent and shared with the caller, who can still enter it in the result
    // table.
    R::RacerRef Entrant(const char* name, int lap, int point) {
        auto racer = std::make_shared<R::Racer>(nullptr, name);
        racer->lap = lap, racer->waypointIndex = point;
        R::RacePositionController::Instance()->AddItem(racer, false);
        return racer;
    }

    // Static, so the quest-building lambda can use it without capturing the fixture. It also
    // outlives each test, so a run must not rely on finding it new.
    static inline std::shared_ptr<Q::RaceTask> task = std::make_shared<Q::RaceTask>();
    Game::ResultTableInfoPanel* table = nullptr;
};

TEST_F(RaceScene, ThePlayerTakesHisSlotAndTheEntrantThereTakesTheLast) {
    // Slot 2 of four on two lines: the entrants stand on slots 1, 4 and 3.
    LoadRace(2);
    auto& manager = Game::RaceManager::Instance();
    manager.InitRace(0);
    // The list holds the entrants first and the player last. Slot 2 is {4, 0, 0}, so the second
    // entrant moves to slot 4 at {4, 0, -8}, while the first and third keep slots 1 and 3.
    EXPECT_EQ(manager.VehicleSpawnPositions(), (std::vector<Vec3>{{0, 0, 0}, {4, 0, -8}, {0, 0, -8}, {4, 0, 0}}));
    // Out of range: clamped into the grid and stored back.
    for (auto [asked, stored] : {std::pair{0, 1}, std::pair{9, Entrants + 1}}) {
        manager.GetCurrentRace()->SetPlayerPlaceOnStartGrid(asked);
        // The scene has only race 0; an index beyond it must still leave a current race to ask.
        // The clamped slot is read back after this call: 0 becomes 1 and 9 becomes 4.
        manager.InitRace(7);
        EXPECT_EQ(manager.GetCurrentRace()->GetPlayerPlaceOnStartGrid(), stored);
    }
}

TEST_F(RaceScene, TheTableEntersFinishersThenTheRestInStandingsOrder) {
    LoadRace(1, 0);
    std::vector<std::pair<int, int>> raised;
    Game::ResultTableInfoPanel::OnRacerFinished.AddUnowned(
        [&](int place, int player) { raised.emplace_back(place, player); });
    auto first = Entrant("First", 2, 0);
    auto player = std::make_shared<R::Racer>(nullptr, "Player");
    player->lap = 2;
    R::RacePositionController::Instance()->AddItem(player, true);
    Entrant("Slow", 0, 1);
    Entrant("Slower", 0, 0);
    auto& ui = R::UiRaceManager::Instance();
    ui.AddItemToResultTable(*first, false);
    ui.AddItemToResultTable(*player, true);
    // Finish enters those who haven't finished in the order the controller holds, so the sort has
    // to come first. Slow, one checkpoint further on, then gets place 3 and Slower place 4.
    R::RacePositionController::Instance()->Sort();
    ui.Finish();
    // The second number is the player's own place as known at that moment: 0 when First comes in,
    // 2 from the player's finish onwards.
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(table->GetPlayerPosition(), 2);
    table->ClearResultTable();
    EXPECT_EQ(table->GetItemPosition(), 0);
    EXPECT_EQ(table->GetPlayerPosition(), 0);
}

TEST_F(RaceScene, AnOpponentOnTheLastWinningPlaceFailsTheQuestOnlyBeforeThePlayerFinishes) {
    LoadRace(1, 2);
    auto& quest = Quest("Race A");
    Manager().StartQwest(quest);
    SkipTalk();
    ASSERT_TRUE(Manager().IsActive(quest));
    Game::RaceManager::Instance().InitRace(0);  // the player's yes
    auto& ui = R::UiRaceManager::Instance();
    R::Racer rival(nullptr, "Rival"), player(nullptr, "Player");

    // Player first, a rival second: won, and paid the first place's reward.
    ui.AddItemToResultTable(player, true);
    // Place 2 is the last winning one. Taken by a rival it would lose the quest, but the player is
    // already in the table with place 1.
    ui.AddItemToResultTable(rival, false);
    EXPECT_TRUE(Manager().IsActive(quest));
    // Entering the table doesn't complete the quest by itself; the race has to reach its Finish
    // state.
    Game::RaceManager::Instance().SetRaceState(R::RaceState::Finish);
    EXPECT_FALSE(Manager().IsActive(quest));
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("Race A"));
    // The race's reward for place 1 has replaced the quest's own sum of 1.
    EXPECT_EQ(quest.Rewards.MoneyReward, 1000);
    Game::RaceManager::Instance().DeInit();

    // The next quest on the same task starts afresh: two rivals ahead of the player lose it.
    auto& next = Quest("Race B");
    Manager().StartQwest(next);
    SkipTalk();
    // The shared task went through Finish in the quest before, so starting has to reset what it
    // remembers.
    EXPECT_EQ(task->LastState(), R::RaceState::BeforeStart);
    Game::RaceManager::Instance().InitRace(0);
    ui.AddItemToResultTable(rival, false);
    EXPECT_TRUE(Manager().IsActive(next));
    // The table counts every entry, so the same rival can stand in for two. The first took place 1
    // and left place 2 open; this one takes it, and the player can no longer win.
    ui.AddItemToResultTable(rival, false);
    EXPECT_FALSE(Manager().IsActive(next));
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("Race B"));
}

TEST_F(RaceScene, LeavingTheRaceCarCountsDownAndMarksItAndGettingBackInStopsBoth) {
    LoadRace(1);
    auto& quest = Quest("Race A");
    Manager().StartQwest(quest);
    SkipTalk();
    engine::SceneObject& car = engine->ActiveScene().CreateRoot("Car");
    auto& vehicle = car.Add<Game::Vehicle::DrivableCar>();
    auto& timer = Q::QwestTimerManager::Instance();
    auto& bus = Manager().Event();

    bus.GetOutVehicleEvent(&vehicle);  // not the race car: nothing
    EXPECT_FALSE(timer.Counting());
    // The tag is what makes this the race car: the same vehicle and the same event did nothing a
    // moment ago.
    car.SetTag("PlayerRacer");
    bus.GetOutVehicleEvent(&vehicle);
    EXPECT_TRUE(timer.Counting());
    EXPECT_FLOAT_EQ(timer.TimeLeft(), Q::RaceTask::OutOfCarSeconds);
    EXPECT_NE(task->SearchObject(), nullptr);
    bus.GetIntoVehicleEvent(&vehicle);
    EXPECT_FALSE(timer.Counting());
    EXPECT_EQ(task->SearchObject(), nullptr);

    // Failed while out of the car: no search and no countdown are left behind.
    bus.GetOutVehicleEvent(&vehicle);
    // The task is shared, so a search or countdown that survived the failure would carry over into
    // the next quest that uses it.
    Manager().QwestFailed(quest);
    EXPECT_EQ(task->SearchObject(), nullptr);
    EXPECT_FALSE(timer.Counting());
}
