// The pause button and panel, and leaving for the menu through the yes/no question.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::InGame;
using play::Play;

namespace {
bool Visible(const char* name) { return engine::ui::LocateControl(name).visible; }
}  // namespace

TEST(Pause, TheButtonStopsTheGameAndResumeGoesOn) {
    Play p(InGame());
    p.Frames(5);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Visible("Resume"));
    EXPECT_FALSE(Visible("Jump"));
    p.Picture("hud_paused");
    ASSERT_TRUE(p.Tap("Resume"));
    p.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Visible("Jump"));
}

TEST(Pause, EscapePausesAndTheMainMenuAsksFirst) {
    Play p(InGame());
    p.Frames(5);
    p.Press(Key::Escape);
    p.Frames(2);
    ASSERT_TRUE(Visible("MainMenu"));
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    EXPECT_TRUE(Visible("Yes"));
    p.Picture("hud_leave_question");
    ASSERT_TRUE(p.Tap("No"));
    p.Frames(2);
    EXPECT_TRUE(p.SceneIs("Game"));
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    EXPECT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu"); }));
}
