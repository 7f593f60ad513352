// The game starts, runs, quits in order and starts again on the same save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/platform/launch_options.h"
#include "play/harness/play.h"

using play::Play;

TEST(Start, TheGameStartsOnTheFirstSceneRunsAndQuitsInOrder) {
    Play p;
    EXPECT_TRUE(p.SceneIs("Splash"));
    p.Seconds(2);
    EXPECT_EQ(p.Engine().CaughtExceptions(), 0);
}

TEST(Start, ASettingSurvivesARestartOnTheSameDataFolder) {
    Play p;
    p.Game().Platform().Settings().SetInt("probe", 42);
    // The test asks for no commit itself, so the 42 read back must have been carried over by the
    // restart alone.
    p.Restart();
    EXPECT_EQ(p.Game().Platform().Settings().GetInt("probe"), 42);
}

TEST(Start, MinimisingPausesTheApplicationAndCommitsTheStores) {
    Play p;
    bool paused = false;
    // The flag takes the event's own argument, so the test sees both edges: true on minimising and
    // false on coming back.
    p.Game().App().PauseChanged.AddUnowned([&paused](bool v) { paused = v; });
    p.Game().Platform().Preferences().SetString("k", "v");
    p.Minimize(true);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(p.Game().Platform().Preferences().HasPending());
    p.Minimize(false);
    EXPECT_FALSE(paused);
}

TEST(Start, ASecondCopyOnTheSameDataFolderIsRefused) {
    // This play must stay alive through the second start, because it is what holds the folder.
    Play first;
    engine::LaunchOptions launch;
    launch.platform.mode = engine::DrawMode::None;
    launch.platform.dataDir = first.DataDir();
    std::string error;
    EXPECT_EQ(App::GameApp::Start(launch, false, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(Start, BadOptionsGiveOneClearLineAndExitCodeTwo) {
    struct Case {
        std::vector<const char*> args;
        int exit;
    };
    // Help and version also end with the Exit outcome, but with code 0, so only the exit code
    // tells them from a mistake.
    for (const Case& c : {Case{{"--size", "12"}, 2}, Case{{"--fps", "0"}, 2}, Case{{"--seed", "-4"}, 2},
                          Case{{"--bogus"}, 2}, Case{{"--help"}, 0}, Case{{"--version"}, 0}}) {
        std::vector<const char*> argv{"skywarden"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto parsed = engine::ParseLaunchOptions(int(argv.size()), argv.data(), "skywarden", "1.0", false);
        EXPECT_EQ(parsed.outcome, engine::ParsedLaunch::Outcome::Exit) << c.args[0];
        EXPECT_EQ(parsed.exitCode, c.exit) << c.args[0];
        // Only mistakes are held to a single line; the help text may run over several.
        if (c.exit == 2) {
            EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        }
    }
    // The count of 9 passed below is the program name plus four pairs of option and value, and
    // must follow the array when an option is added.
    const char* good[] = {"skywarden", "--size", "800x450", "--fps", "60", "--seed", "9", "--data-dir", "/tmp/x"};
    auto parsed = engine::ParseLaunchOptions(9, good, "skywarden", "1.0", false);
    EXPECT_EQ(parsed.outcome, engine::ParsedLaunch::Outcome::Run);
    EXPECT_EQ(parsed.options.platform.size, engine::Vec2i(800, 450));
    EXPECT_EQ(parsed.options.seed, 9u);
}

TEST(Start, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(engine::Platform::IsWebAddress("https://example.org/privacy"));
    EXPECT_TRUE(engine::Platform::IsWebAddress("HTTP://example.org"));
    // Each entry fails in its own way: another scheme, a script, a space in the host, no host at
    // all, and a shell command.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "http://", "; rm -rf /"})
        EXPECT_FALSE(engine::Platform::IsWebAddress(bad)) << bad;
}

TEST(Start, ADamagedSaveIsSetAsideAndTheGameSaysSoAndStarts) {
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal below clears what an earlier process with the same id may have left.
    std::string dir =
        (std::filesystem::temp_directory_path() / ("skywarden-damaged-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner scope closes the stream, so all 8224 bytes (32 of text and 8192 of filler) are
        // in the file before the game opens it.
        std::ofstream f(dir + "/skywarden.db", std::ios::binary);
        f << "a save that was cut off half-way" << std::string(8192, '\x7f');
    }
    play::PlayOptions o;
    o.dataDir = dir;
    Play p(o);
    p.Frames(3);
    EXPECT_FALSE(p.Game().Notice().empty());
    bool keptAside = false;
    // Searching backwards from position 0 can only match at the start of the name, which makes
    // this a prefix test.
    for (auto& entry : std::filesystem::directory_iterator(dir))
        keptAside |= entry.path().filename().string().rfind("skywarden.db.damaged-", 0) == 0;
    EXPECT_TRUE(keptAside);
    engine::SceneObject* notice = nullptr;
    for (engine::SceneObject* r : p.Engine().PersistentScene().Roots())
        if (r->Name() == "StartupNotice") notice = r;
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveSelf());
    // The notice must hide itself within this time. The pointer found above is used again
    // afterwards, so the object has to be deactivated, not destroyed.
    p.Seconds(13);
    EXPECT_FALSE(notice->ActiveSelf());
    // The game quits first, so the folder is not removed under a running one.
    p.Quit();
    std::filesystem::remove_all(dir);
}
