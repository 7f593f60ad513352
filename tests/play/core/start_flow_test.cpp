// From launch to the city: privacy, loading, menu, the first-run benchmark, and what a later start skips.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/input_events.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "play/harness/play.h"

using play::Play;

namespace {

// The Play parameter is unnamed and unused: the lookup goes by control name alone through the
// engine's UI query, so there must be a running game for the answer to mean anything.
bool Visible(Play&, const char* control) { return engine::ui::LocateControl(control).visible; }

// Takes the first active rectangle of that name and skips inactive namesakes. When none matches, a
// default Rect comes back instead of an error, so callers establish that the control is visible
// before they trust the result.
engine::ui::Rect RectOf(Play& p, const std::string& name) {
    for (auto* rect : p.Engine().FindObjectsOfType<engine::ui::RectTransform>())
        if (rect->Owner().Name() == name && rect->Owner().ActiveInHierarchy()) return rect->ScreenRect();
    return {};
}

// Strict comparisons on both axes: rectangles that only share an edge do not meet. With a from x 0
// to 10 and b from x 10 to 20, the second test is 10 < 10, which fails.
bool Meets(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// A player with stored progress: the first two flags take the start past the privacy question and
// the benchmark, straight to the menu. The 900 coins are a marker that the new-game test later
// looks for.
play::PlayOptions Returning() {
    play::PlayOptions options;
    options.arrange = [](engine::Store& prefs, engine::Store&) {
        prefs.SetString("v1_3_PPConfirmed", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_PerformanceDetected", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_MoneyPlayerInfo", R"({"$content":900,"$type":"System.Int32"})");
    };
    return options;
}

}  // namespace

TEST(StartFlow, AFirstStartGoesThroughPrivacyBenchmarkAndMenuIntoTheCity) {
    Play p;
    ASSERT_TRUE(p.Until(3, [&] { return Visible(p, "AcceptButton"); }));
    EXPECT_FALSE(Visible(p, "LoadingText"));
    p.Picture("privacy_panel");
    // The policy is read in the game, not at an address: the question waits behind it.
    p.Tap("PrivacyLink");
    EXPECT_TRUE(p.Game().Platform().openedUrls.empty());
    EXPECT_TRUE(Visible(p, "PolicyText"));
    EXPECT_FALSE(Visible(p, "AcceptButton"));
    p.Picture("privacy_policy");
    p.Tap("PolicyBack");
    EXPECT_FALSE(Visible(p, "PolicyText"));
    p.Tap("AcceptButton");
    ASSERT_TRUE(p.Until(3, [&] { return Visible(p, "LoadingText"); }));
    // The menu comes up twice in a first start, before and after the benchmark. Each scene is
    // awaited in turn, as a single wait for the menu would already be met here.
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Menu"); }));
    // No level yet: the menu hands over to the benchmark without opening its first panel.
    EXPECT_FALSE(Visible(p, "PlayButton"));
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("PerformanceDetecting"); }));
    p.Seconds(1);
    p.Picture("benchmark");
    ASSERT_TRUE(p.Until(15, [&] { return p.SceneIs("Menu"); }));
    ASSERT_TRUE(p.Until(3, [&] { return Visible(p, "PlayButton"); }));
    EXPECT_TRUE(Game::BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    // The fallback 0 lies below the accepted range of 6 to 9, so a level that was never stored
    // fails the next check.
    int level = Game::BaseProfile::ResolveValue<int32_t>("QualityLevel", 0);
    EXPECT_GE(level, 6);
    EXPECT_LE(level, 9);
    p.Picture("menu");
    p.Tap("PlayButton");
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), level);
}

TEST(StartFlow, ALaterStartGoesStraightToTheMenu) {
    Play p;
    ASSERT_TRUE(p.Until(3, [&] { return Visible(p, "AcceptButton"); }));
    p.Tap("AcceptButton");
    // Waiting for the benchmark first keeps the next wait from being met by the menu's brief first
    // showing.
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("PerformanceDetecting"); }));
    ASSERT_TRUE(p.Until(15, [&] { return p.SceneIs("Menu") && Visible(p, "PlayButton"); }));
    p.Restart();
    EXPECT_FALSE(Visible(p, "AcceptButton"));
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu") && Visible(p, "PlayButton"); }));
    // Nothing was converted: the save check shows no note of its own trace.
    EXPECT_FALSE(Visible(p, "SyncPanel"));
    // Time for a late handover to the benchmark to show itself; the menu must still be there
    // afterwards.
    p.Seconds(2);
    EXPECT_TRUE(p.SceneIs("Menu"));
    EXPECT_TRUE(Visible(p, "PlayButton"));
}

TEST(StartFlow, AnOlderSaveIsConvertedUnderANoteThatLiesOverNoButton) {
    Play p(Returning());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu") && Visible(p, "PlayButton"); }));
    // Without the note on screen RectOf would give its default rectangle, and the overlap checks
    // below would prove nothing.
    ASSERT_TRUE(Visible(p, "SyncPanel"));
    const engine::ui::Rect note = RectOf(p, "SyncPanel");
    for (auto* button : p.Engine().FindObjectsOfType<engine::ui::Button>()) {
        const std::string& name = button->Owner().Name();
        // Buttons of panels that are closed may share the note's place; only those the player can
        // see count.
        if (!Visible(p, name.c_str())) continue;
        EXPECT_FALSE(Meets(RectOf(p, name), note)) << "the note covers " << name;
    }
    p.Seconds(6);
    EXPECT_FALSE(Visible(p, "SyncPanel"));
}

TEST(StartFlow, SettingsSurviveARestartAndANewGameKeepsThem) {
    Play p(Returning());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu") && Visible(p, "SettingsButton"); }));
    p.Tap("SettingsButton");
    ASSERT_TRUE(p.Until(1, [&] { return Visible(p, "QualityUltra"); }));
    p.Tap("QualityUltra");
    p.Frames(2);
    EXPECT_TRUE(Visible(p, "QualityUltraOn"));
    EXPECT_FALSE(Visible(p, "QualityLowOn"));
    p.Picture("settings");
    p.Press(engine::Key::Escape);
    p.Frames(2);
    EXPECT_TRUE(Visible(p, "PlayButton"));

    // The choice has to come back from what was stored, since the settings panel is opened afresh
    // after this.
    p.Restart();
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu") && Visible(p, "SettingsButton"); }));
    p.Tap("SettingsButton");
    p.Frames(2);
    EXPECT_TRUE(Visible(p, "QualityUltraOn"));
    p.Tap("SettingsBack");
    p.Frames(2);

    p.Tap("NewGameButton");
    p.Frames(2);
    ASSERT_TRUE(Visible(p, "Yes"));  // the yes/no question
    p.Tap("Yes");
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); }));
    // Ultra is level 9. The fallback 0 makes a level lost with the old game fail here.
    EXPECT_EQ(Game::BaseProfile::ResolveValue<int32_t>("QualityLevel", 0), 9);
    // Reads the raw stored text, not the resolved value: the seeded 900 must be gone from it,
    // while the quality level above stays.
    EXPECT_EQ(p.Game().Platform().Preferences().GetString("v1_3_MoneyPlayerInfo").find("900"), std::string::npos);
}
