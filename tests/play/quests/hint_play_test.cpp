// The first hints: each frames its control, waits until the player has used it, and never comes back.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/missions/training/training_manager.h"
#include "quest_play.h"

using namespace quests;
namespace T = Game::GlobalComponent::Training;

namespace {
std::string Showing(T::TrainingManager& hints) {
    auto* current = hints.CurrentTraining();
    return current ? current->TrainingName : std::string();
}
}  // namespace

TEST(HintPlay, EachHintWaitsForItsControlAndIsShownOnce) {
    Play p(Player());
    {
        ASSERT_TRUE(EnterCity(p)) << p.Describe();
        auto* hints = T::TrainingManager::Instance();
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(p.Until(10, [&] { return !Showing(*hints).empty(); })) << p.Describe();
        EXPECT_EQ(Showing(*hints), "MoveHint");
        ASSERT_TRUE(hints->MessageText);
        EXPECT_EQ(hints->MessageText->GetText(), "Drag the stick, or hold W A S D, to run.");
        EXPECT_GT(engine::Time::TimeScale(), 0.0f);  // an input hint lets the game run
        p.Picture("quests_hint");

        // A tap on the screen does not end it; running both ways does.
        p.TapAt({640, 360});
        p.Frames(3);
        EXPECT_EQ(Showing(*hints), "MoveHint");
        p.Hold(Key::W, 0.4);
        EXPECT_EQ(Showing(*hints), "MoveHint");
        p.Hold(Key::D, 0.6);
        p.Hold(Key::W, 0.3);
        p.Frames(2);
        EXPECT_EQ(Showing(*hints), "");

        // The next one waits its pause, then the jump.
        p.Seconds(2);
        EXPECT_EQ(Showing(*hints), "");
        ASSERT_TRUE(p.Until(5, [&] { return Showing(*hints) == "JumpHint"; })) << p.Describe();
        // The pause menu and the map lie over its control: the hint waits unseen, and shows again after.
        ASSERT_TRUE(hints->TrainingPanel);
        p.Frames(2);
        EXPECT_TRUE(hints->TrainingPanel->ActiveInHierarchy());
        for (engine::KeyCode screen : {Key::Escape, Key::M}) {
            p.Press(screen);
            p.Frames(3);
            EXPECT_FALSE(hints->TrainingPanel->ActiveInHierarchy()) << "under screen " << screen;
            EXPECT_EQ(Showing(*hints), "JumpHint");
            p.Press(Key::Escape);
            p.Frames(3);
            EXPECT_TRUE(hints->TrainingPanel->ActiveInHierarchy()) << "back from screen " << screen;
        }
        p.Press(Key::Space);
        p.Frames(3);
        EXPECT_EQ(Showing(*hints), "");
        EXPECT_EQ(T::TrainingManager::CompleteTrainingsCount(), 2);
    }
    // Done is done, also in the next run.
    p.Restart();
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    p.Seconds(12);
    EXPECT_EQ(Showing(*hints), "");
}
