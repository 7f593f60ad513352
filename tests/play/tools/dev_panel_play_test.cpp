// The development panel: in the development build the readout counts frames away from the ads, the cheats work,
// the kill button kills the hero, the wipe empties the stored progress and the generators place the lights and
// write the road map; the release build shows none of it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/city/road_graph.h"
#include "content/traffic/road_map_files.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/missions/game_event_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/services/ads_controller.h"
#include "game/tools/capture_tools.h"
#include "game/tools/cheat_manager.h"
#include "game/tools/debug_panels.h"
#include "game/tools/dps_meter.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/traffic_light.h"
#include "play/harness/play.h"

using play::Play;

namespace {
bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }
}  // namespace

// The steps share one game, and the kill comes last because the cheats, the jump and the wipe need
// a living hero.
TEST(DevPanelPlay, KillAndWipeInTheDevelopmentBuild) {
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    // Longer than the second a first reading takes, so a hidden readout below is not just one that
    // has yet to start.
    p.Seconds(1.5);
    auto* debug = p.Engine().FindObjectOfType<Game::DebugController>();
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(Tiverlund::Ads::AdsController::TryInstance(), nullptr) << "the city's ads bring their controller";
    EXPECT_FALSE(debug->DebugMode) << "the readout stays off beside the ads controller";
    EXPECT_FALSE(Visible("FpsReadout"));
    EXPECT_FALSE(Visible("KillButton"));
    ASSERT_TRUE(p.Tap("DevButton"));
    p.Frames(2);
    // No dummy stands in the city beforehand, so the single one counted after two taps is known to
    // come from the button.
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::DPSMeter>(), nullptr);
    ASSERT_TRUE(p.Tap("DummyButton"));
    ASSERT_TRUE(p.Tap("DummyButton"));
    p.Frames(1);
    ASSERT_EQ(p.Engine().FindObjectsOfType<Game::DPSMeter>().size(), 1u) << "one dummy however often it is asked for";
    auto* dummy = p.Engine().FindObjectOfType<Game::DPSMeter>();
    // Four metres from the dummy on its -z side and facing +z, so the hero looks straight at it
    // for the picture.
    play::Hero(p).Teleport(dummy->Owner().Position() + engine::Vec3{0, 0.05f, -4},
                           engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1.5);
    p.Picture("training_dummy");
    ASSERT_TRUE(Visible("KillButton"));
    p.Picture("dev_panel");

    ASSERT_TRUE(Visible("CheatHealth"));
    ASSERT_TRUE(p.Tap("CheatHealth"));
    p.Frames(2);
    Game::HitEntity* hero = Game::PlayerManager::Instance->PlayerAsTarget();
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->Health.Max, 1000000.0f);
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000000.0f);
    // The map mark sits by the hero at the start: the jump lands on the ground below it, never in the sky.
    ASSERT_TRUE(p.Tap("CheatTeleport"));
    p.Frames(2);
    EXPECT_LT(hero->Owner().Position().y, 50.0f);

    engine::Store& prefs = engine::Platform::Current().Preferences();
    // A key of the test's own, committed before the tap, shows that the wipe empties the whole
    // store and not just keys the game knows.
    prefs.SetString("DevPanelProbe", "kept?");
    prefs.Commit();
    ASSERT_TRUE(p.Tap("WipeButton"));
    p.Frames(2);
    EXPECT_FALSE(prefs.Has("DevPanelProbe"));

    // The hero still carries the million health of the cheat, so the button has to kill him
    // whatever his health is.
    ASSERT_TRUE(p.Tap("KillButton"));
    p.Frames(2);
    EXPECT_TRUE(hero->IsDead());
}

TEST(DevPanelPlay, TheReadoutCountsFramesInADemoSceneWithoutTheAdsController) {
    play::PlayOptions o = play::InGame();
    o.scene = "DummyDemo";
    Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("DummyDemo"); }));
    p.Seconds(1.5);
    // Checked before the debug mode, since the controller's absence is the condition under which
    // the readout is expected to be on; in the city, where it is present, the mode stays off.
    ASSERT_EQ(Tiverlund::Ads::AdsController::TryInstance(), nullptr);
    auto* debug = p.Engine().FindObjectOfType<Game::DebugController>();
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(debug->DebugMode);
    EXPECT_GT(debug->_fps, 0.0f) << "a reading after the first second";
    EXPECT_TRUE(Visible("FpsReadout"));
    // The advanced readout adds the virtual axes and the screen.
    debug->AdvancedMode = true;
    p.Seconds(1.2);
    ASSERT_NE(debug->Label, nullptr);
    const engine::Vec2 screen = engine::ui::Screen::Size();
    // Built from the live screen size, rounded to whole numbers: at 1280x720 it looks for "Screen:
    // 1280x720 DPI: " on a line of its own. The DPI figure itself is not compared.
    EXPECT_NE(debug->Label->GetText().find(fmt::format("\nScreen: {:.0f}x{:.0f} DPI: ", screen.x, screen.y)),
              std::string::npos)
        << debug->Label->GetText();
}

TEST(DevPanelPlay, TheQuestCommandWritesTheLiveQuestsOnceAndThenRefersToThem) {
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Tap("DevButton"));
    p.Frames(2);
    const auto file = std::filesystem::path(engine::Platform::Current().DataDir()) / "Assets" / "test.txt";
    // The command appends, so text left by an earlier run would raise both counts below.
    std::filesystem::remove(file);
    ASSERT_TRUE(p.Tap("WriteQuests"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("WriteQuests"));
    p.Frames(1);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string s = text.str();
    const size_t quests = Game::GlobalComponent::Qwest::GameEventManager::Instance().allQwests.size();
    // Without this, a city with no quests and an empty file would agree at zero and prove nothing.
    ASSERT_GT(quests, 0u);
    auto count = [&](const std::string& what) {
        size_t n = 0;
        // Starts each search one character past the last hit, and ends when nothing more is found.
        // With 3 quests the two taps must leave 6 list entries but 3 creations.
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("lstNewQwests.emplace_back("), 2 * quests) << "both runs append";
    EXPECT_EQ(count("= new Qwest();"), quests) << "the second run only refers";
}

TEST(DevPanelPlay, TheGeneratorsPlaceTheLightsAgainAndWriteTheRoadMapThatReadsBack) {
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    // Searches the scene anew at each call, because the button replaces the lights and pointers
    // kept from before would not tell of the new ones.
    auto lights = [&] { return p.Engine().FindObjectsOfType<Game::Traffic::TrafficLight>().size(); };
    const size_t before = lights();
    ASSERT_GT(before, 0u);
    ASSERT_TRUE(p.Tap("DevButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("TrafficLightsButton"));
    p.Frames(2);
    EXPECT_EQ(lights(), before) << "the packs replaced, none doubled or lost";

    const auto file =
        std::filesystem::path(engine::Platform::Current().DataDir()) / "Assets" / Content::Traffic::RoadMapFile;
    // With the old file gone, the text compared below can only come from this tap.
    std::filesystem::remove(file);
    ASSERT_TRUE(p.Tap("WriteRoadMap"));
    p.Frames(1);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), Content::Traffic::ExportRoadMap(Content::City::CityRoads()))
        << "the city's own road-map text";
    const auto points = Game::Traffic::RoadMapText::Read(text.str());
    ASSERT_TRUE(points);
    // Takes just the newest log line, so it has to be asked soon after the tap, before something
    // else is logged. An empty log gives an empty string, and the search then fails plainly.
    auto lastLine = [] {
        auto lines = engine::Log::RecentLines(1);
        return lines.empty() ? std::string() : lines.back();
    };
    ASSERT_TRUE(p.Tap("ReadRoadMap"));
    p.Frames(1);
    // The number comes from the test's own reading of the same text, so the button must report as
    // many points as that reading found.
    EXPECT_NE(lastLine().find(fmt::format(": {} points", points->Size())), std::string::npos) << lastLine();

    // The outer brace is never closed, and the reference "7" points at nothing in the text. The
    // unnamed stream closes at the end of this statement, so the damaged text is on disk before
    // the button is tapped.
    std::ofstream(file, std::ios::trunc) << R"({"$content":[{"$ref":"7"}])";
    ASSERT_TRUE(p.Tap("ReadRoadMap"));
    p.Frames(1);
    EXPECT_NE(lastLine().find("Road map not read"), std::string::npos) << lastLine();
    p.Seconds(1);
    EXPECT_TRUE(p.SceneIs("Game")) << "a damaged text is told of, and the city goes on";
    std::filesystem::remove(file);
}

// Unlike the other tests it starts as a new player and enters the city by the ordinary way. In the
// city's development build the debug controller exists with its mode off; here neither it nor the
// cheat, dummy and capture tools may exist at all.
TEST(DevPanelPlay, TheReleaseBuildHasNoPanel) {
    play::PlayOptions release = play::NewPlayer();
    release.development = false;
    Play p(release);
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    // Gives the city a second to run, so tools created a little after entry would be caught too.
    p.Seconds(1);
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::DebugController>(true), nullptr);
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::PlayerKiller>(true), nullptr);
    EXPECT_FALSE(Visible("DevButton"));
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::CheatManager>(true), nullptr);
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::DPSMeter>(true), nullptr);
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::Tools::Ulbar>(true), nullptr);
    EXPECT_EQ(p.Engine().FindObjectOfType<Game::Tools::MapCapture>(true), nullptr);
}
