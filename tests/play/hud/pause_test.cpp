// The pause button and panel, leaving for the menu through the yes/no question, and Escape on a house ad.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "game/hud/in_game_log_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/services/ads_manager.h"
#include "play/harness/play.h"
#include "play/services/house_ads.h"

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

// The controls hide while paused: a line of the feed on screen then still goes its life time after the game resumes.
TEST(Pause, AFeedLineOnScreenWhenTheGamePausesGoesAfterItResumes) {
    Play p(InGame());
    p.Frames(5);
    auto& feed = Game::GlobalComponent::InGameLogManager::Instance();
    feed.RegisterNewMessage(Game::MessageType::QuestStart, "Race");
    ASSERT_TRUE(p.Until(1, [&] { return feed.Shown() == 1; }));
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Resume"));
    EXPECT_TRUE(p.Until(feed.MessageLifeTime + 1, [&] { return feed.Shown() == 0; }))
        << "the line stayed on screen after the pause";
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

// Opened from the pause menu, the upgrades go back to it, as the settings and achievements do.
TEST(Pause, TheUpgradesOpenedFromThePauseMenuGoBackToIt) {
    Play p(InGame());
    p.Frames(5);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Upgrades"));
    p.Frames(2);
    ASSERT_TRUE(Visible("BackButton"));
    EXPECT_FALSE(Visible("Resume"));
    ASSERT_TRUE(p.Tap("BackButton"));
    p.Frames(2);
    EXPECT_TRUE(Visible("Resume"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still paused";
    ASSERT_TRUE(p.Tap("Resume"));
    p.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Visible("Jump"));
}

TEST(Pause, EscapeClosesAHouseAdOnceItsButtonShowsAndPausesNothingBeneath) {
    Play p(house::HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsFullscreenReady(); })) << p.Describe();
    Game::AdsManager::ShowFullscreenAd();
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    p.Press(Key::Escape);
    p.Frames(2);
    EXPECT_TRUE(Visible("HouseInterstitial")) << "the key waits for the close button like a finger";
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
    p.Press(Key::Escape);
    p.Frames(2);
    EXPECT_FALSE(Visible("HouseInterstitial"));
    EXPECT_FALSE(Visible("Resume")) << "the pause button under the ad took no press";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The offers of help and the race's question come unasked, while the frequent interstitial may stand: shown
// beneath it, the question would stop the game out of sight. It waits, and comes up once the ad is closed.
TEST(Pause, AQuestionAskedUnderAFullScreenAdWaitsForTheAdToClose) {
    Play p(house::HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsFullscreenReady(); })) << p.Describe();
    Game::AdsManager::ShowFullscreenAd();
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();

    auto* panel = Game::UI::UniversalYesNoPanel::Instance();
    ASSERT_NE(panel, nullptr);
    bool yes = false;
    panel->DisplayOffer("Watch a video for a second breath?", [&] { yes = true; });
    p.Frames(3);
    EXPECT_FALSE(panel->Shown()) << "the question came up beneath the ad";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "nothing paused the game beneath the ad";

    ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
    ASSERT_TRUE(p.Tap("AdClose"));
    ASSERT_TRUE(p.Until(1, [&] { return panel->Shown(); })) << "the question never came up";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(p.Tap("Yes"));
    p.Frames(2);
    EXPECT_TRUE(yes);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
