// Every HUD screen at a wide and a small window: each named control shows whole on the screen, where a finger can
// reach it. With SKYWARDEN_PICTURES set, a picture of each screen at each size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/in_game_log_manager.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Play;

namespace {

// The names are bare pointers that the struct does not own. String literals suit it, since they
// live for the whole run.
struct Screen {
    const char* name;
    std::vector<const char*> controls;  ///< what must show, uncovered, on it
};

// Every check is an EXPECT, so one run reports all the controls that fail on a screen instead of
// stopping at the first.
void ExpectReachable(const Screen& screen, const std::string& size) {
    for (const char* control : screen.controls) {
        const engine::ui::TapTarget t = engine::ui::LocateControl(control);
        EXPECT_TRUE(t.found) << screen.name << " at " << size << ": " << control;
        EXPECT_TRUE(t.visible) << screen.name << " at " << size << ": " << control << " is off the screen";
        EXPECT_FALSE(t.covered) << screen.name << " at " << size << ": " << control << " lies under " << t.coveredBy;
    }
}

/// Whether two named things, both showing, overlap on screen (a label under a button, a button over a frame).
engine::SceneObject* Showing(const char* name) {
    // Visibility is settled by name first. The walk over the canvases then finds the object
    // itself, passing over a match that is inactive or sits under an inactive parent.
    if (!engine::ui::LocateControl(name).visible) return nullptr;
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::Active())
        if (engine::SceneObject* o = canvas->Owner().FindDeep(name); o && o->ActiveInHierarchy()) return o;
    return nullptr;
}

// Answers false when either name isn't showing, so a "no overlap" result means something only once
// the caller knows that the thing is on the screen.
bool Overlap(const char* a, const char* b) {
    engine::SceneObject *oa = Showing(a), *ob = Showing(b);
    if (!oa || !ob) return false;
    engine::ui::Rect ra = oa->Get<engine::ui::RectTransform>()->ScreenRect();
    engine::ui::Rect rb = ob->Get<engine::ui::RectTransform>()->ScreenRect();
    // The comparisons are strict, so rectangles that merely touch don't count. With one spanning x
    // 0 to 100 and the other 100 to 200, the test 100 < 100 fails and there is no overlap.
    return ra.min.x < rb.Max().x && rb.min.x < ra.Max().x && ra.min.y < rb.Max().y && rb.min.y < ra.Max().y;
}

/// The showing buttons of the game's HUD that `rect` lies over, by name.
std::vector<std::string> ButtonsUnder(const engine::ui::Rect& rect) {
    // Names are gathered rather than a yes or no, so that comparing with an empty list prints the
    // offending buttons when the test fails.
    std::vector<std::string> under;
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::Active())
        for (engine::ui::Button* b : canvas->Owner().GetAllInChildren<engine::ui::Button>()) {
            const engine::ui::Rect r = b->Owner().Get<engine::ui::RectTransform>()->ScreenRect();
            const bool over =
                rect.min.x < r.Max().x && r.min.x < rect.Max().x && rect.min.y < r.Max().y && r.min.y < rect.Max().y;
            // A rectangle alone doesn't tell whether its button can be seen, so buttons that
            // overlap but don't show are dropped here.
            if (over && engine::ui::LocateControl(b->Owner().Name()).visible) under.push_back(b->Owner().Name());
        }
    return under;
}

/// The showing keyed controls of the HUD that `rect` lies over, by name: every HUD button has its key.
std::vector<std::string> KeyedControlsUnder(const engine::ui::Rect& rect) {
    std::vector<std::string> under;
    for (engine::ui::KeyBinding* key : engine::ui::KeyBinding::Active()) {
        engine::SceneObject& o = key->Owner();
        if (o.Name() == "MoveStick") continue;  // the stick's wide touch area
        const engine::ui::Rect r = o.Get<engine::ui::RectTransform>()->ScreenRect();
        if (rect.min.x < r.Max().x && r.min.x < rect.Max().x && rect.min.y < r.Max().y && r.min.y < rect.Max().y)
            under.push_back(o.Name());
    }
    return under;
}

// The parameter is the window size in pixels. Each TEST_P below runs once for each size listed at
// the end of the file.
class ScreensAt : public ::testing::TestWithParam<engine::Vec2i> {};

TEST_P(ScreensAt, EveryScreenShowsItsControlsWholeAndReachable) {
    play::PlayOptions o = play::InGame();
    // The size has to be in the options before Play is built from them.
    o.size = GetParam();
    Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    const std::string size = std::to_string(o.size.x) + "x" + std::to_string(o.size.y);

    const Screen hud{"hud",
                     {"PauseButton", "ShopButton", "MapButton", "Jump", "Fire", "Sprint", "WeaponButton",
                      "AutoAimToggle", "HealthKitButton", "ArmorKitButton"}};
    ExpectReachable(hud, size);
    Game::GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(Game::MessageType::QuestStart,
                                                                           "The first job");
    p.Seconds(0.5);
    // The feed line must be proved to show before the loop below, because Overlap also answers
    // false for a missing object and the checks would then pass without testing anything.
    ASSERT_NE(Showing("FeedLine(Clone)"), nullptr) << size;
    for (const char* other :
         {"MiniMapFrame", "MapButton", "ShopButton", "HealthKitButton", "ArmorKitButton", "AutoAimToggle", "HeroBars"})
        EXPECT_FALSE(Overlap("FeedLine(Clone)", other)) << "the feed runs under " << other << " at " << size;
    p.Picture("screen_hud_" + size);
    // The panels that come and go (a warning, the combo meter, the level-up banner, an achievement, the quest's
    // countdown) come up clear of every button.
    for (const char* name : {"DangerPanel", "ComboPanel", "LevelUpEffect", "AchievementNotice", "QuestTimer"}) {
        engine::SceneObject* panel = nullptr;
        for (engine::ui::Canvas* canvas : engine::ui::Canvas::Active())
            if (!panel) panel = canvas->Owner().FindDeep(name);
        ASSERT_NE(panel, nullptr) << name;
        // The panel's own state is kept so it can be put back after measuring. Otherwise each
        // forced panel would stay up while the next is measured and while the buttons further down
        // are tapped.
        const bool shown = panel->ActiveSelf();
        panel->SetActive(true);
        // No frame is played between switching the panel on and reading its rectangle, so the
        // layout is run by hand here.
        engine::ui::LayOutCanvases();
        EXPECT_EQ(KeyedControlsUnder(panel->Get<engine::ui::RectTransform>()->ScreenRect()), std::vector<std::string>{})
            << name << " at " << size;
        panel->SetActive(shown);
    }

    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(3);
    ExpectReachable({"pause", {"Resume", "MainMenu", "Upgrades"}}, size);
    p.Picture("screen_pause_" + size);
    ASSERT_TRUE(p.Tap("Upgrades"));
    p.Frames(3);
    ExpectReachable({"upgrades", {"Body", "Melee", "Guns", "Flight", "Driving", "Defence", "Special"}}, size);
    p.Picture("screen_upgrades_" + size);
    p.Press(Key::Escape);
    p.Frames(3);
    // Escape may lead back to the pause panel or straight into the game. Both are accepted, and
    // Resume is tapped only if it shows, so that play is running before the shop is opened.
    if (engine::ui::LocateControl("Resume").visible) {
        ASSERT_TRUE(p.Tap("Resume"));
    }
    p.Frames(3);

    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(5);
    ExpectReachable({"shop", {"ShopExit", "CategoryWeapons"}}, size);
    p.Picture("screen_shop_" + size);
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(3);

    ASSERT_TRUE(p.Tap("MapButton"));
    p.Frames(5);
    ExpectReachable({"map", {"CloseMap", "MapView"}}, size);
    // This has to hold for the Overlap checks on the hint below to mean anything.
    EXPECT_TRUE(engine::ui::LocateControl("Hint").visible) << size;
    for (const char* other : {"CloseMap", "DevButton"}) {
        EXPECT_FALSE(Overlap("Hint", other)) << "the map's hint lies under " << other << " at " << size;
        EXPECT_FALSE(Overlap("MapFrame", other)) << "the map lies under " << other << " at " << size;
    }
    p.Picture("screen_map_" + size);
}

// A new game's first hint: its box reads beside the controls, never over one.
TEST_P(ScreensAt, TheFirstHintsBoxCoversNoControl) {
    play::PlayOptions o = play::NewPlayer();
    o.size = GetParam();
    Play p(o);
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    engine::SceneObject* hint = nullptr;
    ASSERT_TRUE(p.Until(10, [&] {
        // The box is looked for only beneath an active TrainingPanel, so the wait goes on until
        // the tutorial is really up. The inner `o` is a scene object and hides the play options of
        // the same name.
        for (engine::ui::Canvas* canvas : engine::ui::Canvas::Active())
            if (engine::SceneObject* o = canvas->Owner().FindDeep("TrainingPanel"); o && o->ActiveInHierarchy())
                hint = o->FindDeep("Box");
        return hint != nullptr;
    }));
    p.Frames(3);
    const engine::ui::Rect box = hint->Get<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_EQ(ButtonsUnder(box), std::vector<std::string>{}) << "the tutorial's box at " << o.size.x << "x" << o.size.y;
    p.Picture("screen_hint_" + std::to_string(o.size.x) + "x" + std::to_string(o.size.y));
}

// The first quest's conversation: every key it shows lies whole on the screen, and it goes on by Enter.
TEST_P(ScreensAt, AConversationShowsItsKeysWholeOnTheScreen) {
    play::PlayOptions o = play::NewPlayer();
    o.size = GetParam();
    Play p(o);
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    auto& quests = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    // The quest is started directly instead of by walking to it. If none bears this name nothing
    // starts, and the wait for the dialog below fails.
    for (auto& q : quests.allQwests)
        if (q->Name == "Start") quests.StartQwest(*q);
    auto& dialogs = Game::DialogSystem::DialogManager::Instance();
    ASSERT_TRUE(p.Until(3, [&] { return dialogs.IsDialogVisible(); })) << p.Describe();
    p.Frames(3);
    const engine::ui::Rect screen{{0, 0}, {float(o.size.x), float(o.size.y)}};
    for (engine::ui::KeyBinding* key : engine::ui::KeyBinding::Active()) {
        engine::SceneObject* badge = key->Owner().Find("KeyHint");
        // Controls without a key badge, or with one that isn't showing, have nothing to measure.
        if (!badge || !badge->ActiveInHierarchy()) continue;
        const engine::ui::Rect r = badge->Get<engine::ui::RectTransform>()->ScreenRect();
        // The bounds are inclusive here: a badge flush with the window's edge still counts as
        // whole.
        EXPECT_TRUE(r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.Max().x <= screen.Max().x &&
                    r.Max().y <= screen.Max().y)
            << key->Label() << " of " << key->Owner().Name() << " leaves the screen at " << o.size.x << "x" << o.size.y;
    }
    p.Picture("screen_dialog_" + std::to_string(o.size.x) + "x" + std::to_string(o.size.y));
    // The number of lines isn't assumed. Each poll first looks whether the dialog has closed and
    // otherwise presses Enter once more.
    EXPECT_TRUE(p.Until(30, [&] {
        if (!dialogs.IsDialogVisible()) return true;
        p.Press(Key::Return);
        return false;
    })) << "Enter goes on";
}

/// The rectangle on screen of a showing named control.
engine::ui::Rect RectOf(const char* name) {
    // A control that isn't showing gives a default Rect, not a failure, so callers should know
    // that it shows.
    engine::SceneObject* o = Showing(name);
    return o ? o->Get<engine::ui::RectTransform>()->ScreenRect() : engine::ui::Rect{};
}

// The menu's settings keep a clear gap above their Back button, and the pause panel's way out comes last.
TEST_P(ScreensAt, TheSettingsBackStandsApartAndThePausesMainMenuComesLast) {
    play::PlayOptions o = play::NewPlayer();
    o.size = GetParam();
    Play p(o);
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Showing("SettingsButton"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("SettingsButton"));
    ASSERT_TRUE(p.Until(1, [] { return Showing("SettingsBack") != nullptr; }));
    // One hundredth of the height, so the gap scales with the window: 10.8 pixels at 1080, 7.2 at
    // 720 and 4.8 at 480.
    const float gap = float(o.size.y) / 100;  // pixels: a finger's slip
    for (const char* row : {"TrafficTitle", "TrafficSlider"})
        EXPECT_GT(RectOf(row).min.y - RectOf("SettingsBack").Max().y, gap) << row << " at " << o.size.y;
    ASSERT_TRUE(p.Tap("SettingsBack"));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(3);
    // With y growing upwards, coming last means that the centre of this button lies below the
    // bottom edge of each of the others.
    const float menu = RectOf("MainMenu").Center().y;
    for (const char* other : {"Resume", "Upgrades", "AchievementsButton"})
        EXPECT_LT(menu, RectOf(other).min.y) << "Main menu stands above " << other << " at " << o.size.y;
}

// The first two sizes are 16:9 and the last is 5:3, so the layout is tried at a second shape as
// well as at smaller scales. The lambda names each case by its size, such as 800x480, which lets a
// single size be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreensAt, ::testing::Values(engine::Vec2i{1920, 1080}, engine::Vec2i{1280, 720}, engine::Vec2i{800, 480}),
    [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
