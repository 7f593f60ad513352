// The rope practice on the clock: given up from the quest list, taken again, and let run out; each time the job
// goes back to the mentor's roof.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"
#include "quest_play.h"

using namespace quests;

namespace {
/// Into the start beacon of `q` until the quest is running, then through its talk.
bool TakeQuest(Play& p, Walker& walk, Q::Qwest& q) {
    auto& manager = Q::GameEventManager::Instance();
    if (!walk.To(q.StartPosition, 15, 0.1f, [&] { return manager.IsActive(q); })) return false;
    return TalkThrough(p);
}
}  // namespace

TEST(QuestPlay, ATimedQuestGivenUpOrRunOutGoesBackToItsGiver) {
    Play p(Player({"Start"}));
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* practice = Quest("Jumping testing");
    ASSERT_TRUE(practice && manager.IsAvailable(*practice));
    Walker walk(p);
    ASSERT_TRUE(ClimbToTheMentorsRoof(walk)) << walk.Where() << p.Describe();
    ASSERT_TRUE(TakeQuest(p, walk, *practice)) << walk.Where() << p.Describe();

    // The clock is on the HUD and runs with game time.
    auto& timer = Q::QwestTimerManager::Instance();
    ASSERT_TRUE(timer.Counting());
    ASSERT_TRUE(timer.TimerText);
    EXPECT_NEAR(timer.TimeLeft(), 90, 0.2f);
    // Off the beacon along the roof, on the clock.
    ASSERT_TRUE(walk.To({-345, 0, -34}, 10, 0.8f)) << walk.Where() << p.Describe();
    p.Until(10, [&] { return timer.TimeLeft() <= 80; });
    EXPECT_NEAR(timer.TimeLeft(), 80, 0.1f);
    EXPECT_EQ(timer.TimerText->GetText(), "01:19");
    p.Picture("quests_countdown");

    // Given up from the list: the clock stops and the beacon is back.
    ASSERT_TRUE(p.Tap("QuestsButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Cancel"));
    p.Frames(2);
    EXPECT_FALSE(timer.Counting());
    EXPECT_FALSE(manager.IsActive(*practice));
    EXPECT_TRUE(manager.IsAvailable(*practice));
    EXPECT_EQ(manager.CurrentTimeQwest, nullptr);
    p.Press(Key::Escape);
    p.Frames(2);

    // Taken again, it starts from the top with the whole time, and running out puts it back once more.
    ASSERT_TRUE(TakeQuest(p, walk, *practice)) << walk.Where() << p.Describe();
    EXPECT_EQ(practice->GetCurrentTask(), practice->TasksList[0].get());
    EXPECT_NEAR(timer.TimeLeft(), 90, 0.2f);
    ASSERT_TRUE(walk.To({-345, 0, -34}, 10, 0.8f)) << walk.Where() << p.Describe();
    ASSERT_TRUE(p.Until(95, [&] { return !manager.IsActive(*practice); }))
        << timer.TimeLeft() << " scale " << engine::Time::TimeScale() << p.Describe();
    EXPECT_FALSE(timer.Counting());
    EXPECT_TRUE(manager.IsAvailable(*practice));
    EXPECT_FALSE(Q::QwestProfile::QwestStatus().ContainsKey("Jumping testing"));
}
