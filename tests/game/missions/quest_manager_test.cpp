// The quest manager: which quests are offered, how they move between lists, the countdown and the reward panel.
#include "quest_fixture.h"

#include "engine/ui/text.h"
#include "game/core/gameplay_utils.h"

namespace {

class QuestManagerTest : public QuestScene {
protected:
    /// A root with two follow-ups, one of which has its own; a pair naming each other; a repeatable one.
    static Quests Story() {
        Quests list;
        auto& root = Add(list, "Root", 2);
        auto& a = Add(list, "A");
        auto& b = Add(list, "B");
        auto& c = Add(list, "C");
        Follow(root, a);
        Follow(root, b);
        Follow(a, c);
        auto& x = Add(list, "X");
        auto& y = Add(list, "Y");
        x.ParentQwest = &y;
        y.ParentQwest = &x;
        Add(list, "Again").RepeatableQuest = true;
        Add(list, "Clock", 1, 10);
        for (auto& q : list) q->ShowQwestCompletePanel = false;
        return list;
    }
    std::vector<std::string> Available() {
        std::vector<std::string> names;
        for (auto* q : Manager().availableQwests) names.push_back(q->Name);
        return names;
    }
    void Complete(Q::Qwest& q) {
        Manager().StartQwest(q);
        while (Manager().IsActive(q)) ReachCurrentPoint(q);
    }
};

using Names = std::vector<std::string>;

TEST_F(QuestManagerTest, OnlyRootsAreOfferedAtFirstAndFollowUpsOnceTheirParentIsDoneAlsoAfterAReload) {
    Load(Story);
    EXPECT_EQ(Available(), (Names{"Root", "Again", "Clock"}));  // the pair naming each other never shows

    Q::Qwest& root = Quest("Root");
    Manager().StartQwest(root);
    EXPECT_TRUE(Manager().IsActive(root));
    EXPECT_EQ(Manager().MarkedQwest, &root);
    ReachCurrentPoint(root);
    EXPECT_EQ(root.GetCurrentTask(), root.TasksList[1].get());
    ReachCurrentPoint(root);
    EXPECT_FALSE(Manager().IsActive(root));
    EXPECT_EQ(Manager().MarkedQwest, nullptr);
    EXPECT_EQ(Available(), (Names{"Again", "Clock", "A", "B"}));
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("Root"));

    Load(Story);  // the scene again: progress comes from the stored names only
    EXPECT_EQ(Available(), (Names{"A", "B", "Again", "Clock"}));
}

TEST_F(QuestManagerTest, ARepeatableQuestComesBackAndIsNeverStored) {
    Load(Story);
    Complete(Quest("Again"));
    EXPECT_TRUE(Manager().IsAvailable(Quest("Again")));
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("Again"));
}

TEST_F(QuestManagerTest, APointIsPlacedForTheTaskAndOnlyItsOwnTaskMovesOn) {
    Load(Story);
    Q::Qwest& root = Quest("Root");
    Manager().StartQwest(root);
    auto* first = static_cast<Q::ReachPointTask*>(root.GetCurrentTask());
    ASSERT_TRUE(first->HasPoint());
    EXPECT_EQ(root.GetQwestTarget()->Position(), first->PointPosition);
    Manager().Event().PointReachedEvent({0, 0, 0}, root.TasksList[1].get());  // someone else's point
    EXPECT_EQ(root.GetCurrentTask(), first);
    Manager().QwestFailed(root);
    EXPECT_FALSE(first->HasPoint());  // failing gives the point back
    EXPECT_TRUE(Manager().IsAvailable(root));
}

TEST_F(QuestManagerTest, WhileATimedQuestRunsNoOtherStartsAndOnlyItHearsEvents) {
    Load(Story);
    Q::Qwest& root = Quest("Root");
    Q::Qwest& clock = Quest("Clock");
    Manager().StartQwest(root);
    Manager().StartQwest(clock);
    ASSERT_EQ(Manager().CurrentTimeQwest, &clock);
    Manager().StartQwest(Quest("Again"));
    EXPECT_FALSE(Manager().IsActive(Quest("Again")));

    auto* rootTask = root.GetCurrentTask();
    ReachCurrentPoint(root);  // the event is for root's task, but only the timed quest listens
    EXPECT_EQ(root.GetCurrentTask(), rootTask);

    ReachCurrentPoint(clock);
    EXPECT_EQ(Manager().CurrentTimeQwest, nullptr);
    ReachCurrentPoint(root);
    EXPECT_NE(root.GetCurrentTask(), rootTask);
}

// A quest resolved while another's countdown runs is stored and leaves the active list, so it is paid once.
TEST_F(QuestManagerTest, AQuestCompletedWhileAnotherCountsDownIsStoredAndNotActiveAnyMore) {
    Load(Story);
    Q::Qwest& root = Quest("Root");
    Manager().StartQwest(root);
    Manager().StartQwest(Quest("Clock"));
    root.MoveToTask(nullptr);
    EXPECT_FALSE(Manager().IsActive(root));
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("Root"));
    EXPECT_TRUE(Manager().IsAvailable(Quest("A")));
    EXPECT_EQ(Manager().CurrentTimeQwest, &Quest("Clock"));
}

TEST_F(QuestManagerTest, TheCountdownRunsOutFailsTheQuestAndPutsItBack) {
    Load(Story);
    Q::Qwest& clock = Quest("Clock");
    Manager().StartQwest(clock);
    auto& timer = Q::QwestTimerManager::Instance();
    EXPECT_TRUE(timer.Counting());
    Seconds(5);
    EXPECT_NEAR(timer.TimeLeft(), 5, 0.1f);
    Seconds(5.5);
    EXPECT_FALSE(timer.Counting());
    EXPECT_FALSE(Manager().IsActive(clock));
    EXPECT_TRUE(Manager().IsAvailable(clock));
    EXPECT_EQ(Manager().CurrentTimeQwest, nullptr);
}

TEST_F(QuestManagerTest, TheCountdownKeepsToGameTimeWhateverTheFrameLength) {
    // Slow frames are clamped by the engine, but what game time does pass must all come off the clock.
    for (double frame : {1.0 / 30, 0.1, 1.0 / 3, 0.5, 2.0}) {
        Load(Story);
        Q::Qwest& clock = Quest("Clock");
        Manager().StartQwest(clock);
        auto& timer = Q::QwestTimerManager::Instance();
        double before = engine::Time::GameTime();
        float left = timer.TimeLeft();
        for (int i = 0; i < 12; ++i) engine->Frame(frame);
        double passed = engine::Time::GameTime() - before;
        EXPECT_NEAR(left - timer.TimeLeft(), passed, 0.021) << frame;
        Manager().QwestFailed(clock);
        timer.EndCountdown();
    }
}

TEST(QuestTimer, TheDisplayIsMinutesAndSecondsAndStopsAtZero) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c : {Case{65.5f, "01:05"}, Case{0.2f, "00:00"}, Case{-0.03f, "00:00"}, Case{600, "10:00"}})
        EXPECT_EQ(Q::QwestTimerManager::Format(c.seconds), c.shown) << c.seconds;
}

TEST_F(QuestManagerTest, TheRewardPanelListsThePayoutAndHoldsTimeUntilClosed) {
    Load([] {
        Quests list;
        auto& q = Add(list, "Paid");
        q.Rewards = {};
        q.Rewards.MoneyReward = 500;
        q.Rewards.ExperienceReward = 1000;
        q.Rewards.RelationRewards = {{Game::Faction::Police, -2}, {Game::Faction::Gang, 0}};
        return list;
    });
    auto& panel = Q::QwestCompletePanel::Instance();
    auto& container = engine->CreateObject("Lines");
    panel.ContentContainer = container;
    panel.LineWithTextSample = engine::Template("Line", [](engine::SceneObject& o) {
        auto& text = o.AddChild("Text").Add<engine::ui::Text>();
        o.Add<Q::QwestCompleteLineContent>().TextSample = text;
    });
    Q::Qwest& q = Quest("Paid");
    Manager().StartQwest(q);
    ReachCurrentPoint(q);
    EXPECT_TRUE(panel.Showing());
    EXPECT_EQ(panel.LineTexts(), (Names{"+500 money!", "+1000 EXP!", "-Police respect"}));
    EXPECT_TRUE(Game::GameplayUtils::OnPause());
    panel.HideQwestInfo();
    EXPECT_FALSE(Game::GameplayUtils::OnPause());

    // Nothing to pay: no panel.
    panel.ShowCompletedQwestInfo("Mission complete", Q::UniversalReward{});
    EXPECT_FALSE(panel.Showing());
}

}  // namespace

namespace {

// Driving tasks need the player at the wheel: started on foot they hand the quest straight back.
TEST_F(QuestScene, DrivingTasksStartedOnFootFallBackToTheTaskBefore) {
    Load([] {
        Quests list;
        auto& q = Add(list, "Delivery");
        q.ShowQwestCompletePanel = false;
        auto drive = std::make_shared<Q::DriveToPointTask>();
        auto leave = std::make_shared<Q::LeaveACarAtPointTask>();
        q.TasksList[0]->NextTask = drive.get();
        drive->PrevTask = q.TasksList[0].get();
        drive->NextTask = leave.get();
        leave->PrevTask = drive.get();
        q.TasksList.push_back(drive);
        q.TasksList.push_back(leave);
        return list;
    });
    Q::Qwest& q = Quest("Delivery");
    Manager().StartQwest(q);
    Q::BaseTask* first = q.GetCurrentTask();
    ReachCurrentPoint(q);
    EXPECT_EQ(q.GetCurrentTask(), first);  // back on foot, with a fresh point to walk to
    EXPECT_TRUE(static_cast<Q::ReachPointTask*>(first)->HasPoint());
    EXPECT_TRUE(Manager().IsActive(q));

    q.MoveToTask(q.TasksList[2].get());  // leaving a car while on foot unwinds the whole chain
    EXPECT_EQ(q.GetCurrentTask(), first);
    EXPECT_FALSE(Q::VehicleMatches(nullptr, Game::Vehicle::VehicleList::None, Game::Vehicle::VehicleType::Any));
}

}  // namespace
