// The quest arrow's switch in the pause menu's settings: off hides the arrow at once and keeps it off after a
// restart, and on brings it back over the marked quest's point.
#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "quest_play.h"

using namespace quests;

namespace {
bool ArrowShown() {
    auto* arrow = Q::GameEventManager::Instance().DirectionArrow.TryGet();
    return arrow && arrow->ActiveSelf();
}

/// The first quest taken, so that the arrow has a point to show.
void TakeTheFirstQuest(Play& p) {
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    Q::GameEventManager::Instance().StartQwest(*Quest("Start"));
    ASSERT_TRUE(TalkThrough(p));
    p.Frames(3);
}

void SwitchTheArrow(Play& p) { FlipPauseSetting(p, "QuestArrowToggle", "quests_arrow_setting"); }
}  // namespace

TEST(QuestPlay, TheArrowSwitchedOffInTheSettingsStaysOffAfterARestart) {
    Play p(Player());
    TakeTheFirstQuest(p);
    ASSERT_TRUE(ArrowShown());
    SwitchTheArrow(p);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(Q::QwestProfile::QwestArrow());

    p.Restart();
    TakeTheFirstQuest(p);
    EXPECT_FALSE(ArrowShown());
    SwitchTheArrow(p);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(Q::QwestProfile::QwestArrow());
}
