/*
 * Drives one running game through a test, from its data folder and launch options to its last
 * save. Input methods only queue events with the platform; the game meets them when a frame is
 * stepped, so each gesture mixes posts with frames. The waiting helpers all go through Frames(),
 * which moves a manual clock, steps the game under the frame watch and then checks for newly
 * caught exceptions. Start() and Quit() bracket a run, and Restart() chains them on the same
 * options and folder. The free functions at the end prepare options and find the hero.
 */
#include "play/harness/play.h"

#include "play/harness/frame_watch.h"

#include "engine/ui/ui_query.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/combat/target_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace play {

namespace fs = std::filesystem;

namespace {
// Built on the first call and shared by every Play in the process. It may be empty, so Describe()
// tests it before calling.
std::function<std::string()>& HeroLocator() {
    static std::function<std::string()> locator;
    return locator;
}

/// Steps the game's real-time clock with the frames, so a play does not depend on the machine's speed.
class PlayClock : public engine::ManualClock {};
}  // namespace

void Play::SetHeroLocator(std::function<std::string()> locator) { HeroLocator() = std::move(locator); }

Play::Play(PlayOptions options) : m_options(std::move(options)), m_frameWatch(std::make_unique<FrameWatch>()) {
    // Read before Start(), which picks off-screen drawing when a picture folder is set. An empty
    // value counts as unset.
    if (const char* dir = std::getenv("SKYWARDEN_PICTURES"); dir && *dir) {
        m_pictureDir = dir;
        fs::create_directories(m_pictureDir);
    }
    if (m_options.dataDir.empty()) {
        // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the real
        // folder name. Only a folder made here is marked as owned; one the caller named is never
        // removed.
        std::string pattern = (fs::temp_directory_path() / "skywarden-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        m_options.dataDir = pattern;
        m_ownsDataDir = true;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    Start();
}

Play::~Play() {
    // HasFailure() speaks for the whole current test, not just this play. Describe() comes before
    // Quit() because it lists the loaded scenes of the game that is still there.
    bool failed = ::testing::Test::HasFailure();
    if (failed) std::fprintf(stderr, "%s\n", Describe().c_str());
    Quit();
    // Removed only after Quit(), which still writes saves into it. The error_code overload reports
    // a failed removal through ec instead of throwing out of the destructor.
    if (m_ownsDataDir && !failed) {
        std::error_code ec;
        fs::remove_all(m_options.dataDir, ec);
    } else if (failed) {
        std::fprintf(stderr, "the play's data folder is kept: %s\n", m_options.dataDir.c_str());
    }
}

void Play::Start() {
    engine::LaunchOptions launch;
    launch.platform.mode =
        m_pictureDir.empty() && !m_options.draws ? engine::DrawMode::None : engine::DrawMode::Offscreen;
    launch.platform.size = m_options.size;
    launch.platform.dataDir = m_options.dataDir;
    launch.fps = m_options.fps;
    launch.seed = m_options.seed;
    // Another draw of the same play, to see whether it holds on more than one.
    if (const char* seed = std::getenv("SKYWARDEN_PLAY_SEED"); seed && *seed)
        launch.seed = std::strtoull(seed, nullptr, 10);
    launch.seedGiven = true;
    launch.scene = m_options.scene;
    // A data folder the play brought along (a damaged save) is left exactly as it is.
    const bool freshFolder = !std::filesystem::exists(m_options.dataDir + "/skywarden.db");
    // Entered when there is an arrangement to run, or when a fresh folder needs the bonus claim. A
    // folder that already holds a database, with no arrange function, skips the whole block. The
    // database and stores are locals here, gone before the game starts.
    if (m_options.arrange || (!m_options.dailyBonus && freshFolder)) {
        // Arrange the stores as earlier runs left them, then let the game open them itself.
        auto db = engine::Database::Open(m_options.dataDir + "/skywarden.db");
        if (db.db) {
            engine::Store prefs(db.db, "preferences"), settings(db.db, "settings");
            if (m_options.arrange) m_options.arrange(prefs, settings);
            // The day's bonus panel would cover the city; a claim dated far ahead keeps it away.
            constexpr const char* kBonusClaimed = "v1_3_BonusReceiving";
            // A claim that arrange has just stored, or that the folder already held, is kept.
            if (!m_options.dailyBonus && !prefs.Get(kBonusClaimed))
                prefs.SetString(kBonusClaimed, R"({"$content":157000000000000000,"$type":"System.Int64"})");
        }
        m_options.arrange = nullptr;
        m_options.dailyBonus = true;  // arranged once: a restart finds what the game stored
    }
    // Handed over before the launch, and again on each Restart(), since the options keep the
    // script.
    Tiverlund::Services::AdNetwork::UseNextRun(m_options.ads);
    std::string error;
    {
        // The braces limit the watched step to the launch itself. It is numbered 0 because this
        // game has not stepped a frame yet.
        const FrameWatch::Step watched(*m_frameWatch, 0);
        m_game = App::GameApp::Start(launch, m_options.development, error);
    }
    if (!m_game) throw std::runtime_error("the game did not start: " + error);
    // Each launch makes a new platform, so the clock has to be installed every time. Frames()
    // casts the platform's clock to ManualClock and depends on this line.
    m_game->Platform().SetClock(std::make_unique<PlayClock>());
    m_exceptionsSoFar = 0;
}

// Does nothing when the game is already gone, so a test may quit by itself and the destructor can
// still call this.
void Play::Quit() {
    if (!m_game) return;
    // Quitting runs the scenes' last steps and the saves: a hang there is watched like a frame's.
    {
        const FrameWatch::Step watched(*m_frameWatch, engine::Time::FrameCount());
        m_game->Quit();
    }
    // Must come before the reset, as the count is read from the engine.
    CheckExceptions();
    m_game.reset();
}

void Play::Restart() {
    Quit();
    Start();
}

// Reports a count once, when it changes. With 0 expected, going from 0 to 2 fails the test,
// staying at 2 adds nothing, and reaching 3 fails it again. With 1 expected, a count of 1 passes.
void Play::CheckExceptions() {
    int caught = m_game->Engine().CaughtExceptions();
    if (caught > expectedExceptions && caught != m_exceptionsSoFar) {
        ADD_FAILURE() << "the game caught " << caught << " exception(s) (expected " << expectedExceptions << ")";
    }
    m_exceptionsSoFar = caught;
}

// Throws after Quit(). Exceptions are checked once, after the whole batch, and the batch ends
// early when the game's Step() returns false.
void Play::Frames(int count) {
    if (!m_game) throw std::logic_error("the play has quit");
    const double dt = 1.0 / m_options.fps;
    auto& clock = static_cast<engine::ManualClock&>(m_game->Platform().GetClock());
    for (int i = 0; i < count; ++i) {
        // The clock moves before the step, so the frame already sees its own time.
        clock.seconds += dt;
        clock.unixMillis += static_cast<int64_t>(dt * 1000);
        const FrameWatch::Step watched(*m_frameWatch, engine::Time::FrameCount());
        if (!m_game->App().Step(dt)) break;
    }
    CheckExceptions();
}

// Adding 0.5 rounds to the nearest frame: at 30 fps, 0.5 s is 15 frames, while 0.01 s is none.
void Play::Seconds(double gameSeconds) { Frames(static_cast<int>(gameSeconds * m_options.fps + 0.5)); }

// The condition is asked before each frame and once more after the last: 2 s at 30 fps gives up to
// 60 frames and 61 checks. If it already holds, no frame is stepped.
bool Play::Until(double seconds, const std::function<bool()>& done) {
    int frames = static_cast<int>(seconds * m_options.fps + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void Play::PointerDown(engine::Vec2 p, int64_t finger) {
    m_game->Platform().PostPointer({finger, engine::PointerPhase::Down, p});
}
void Play::PointerMove(engine::Vec2 p, int64_t finger) {
    m_game->Platform().PostPointer({finger, engine::PointerPhase::Move, p});
}
void Play::PointerUp(engine::Vec2 p, int64_t finger) {
    m_game->Platform().PostPointer({finger, engine::PointerPhase::Up, p});
}

// The frame between down and up lets the game see the finger resting before it lifts; a tap takes
// two frames.
void Play::TapAt(engine::Vec2 p, int64_t finger) {
    PointerDown(p, finger);
    Frames(1);
    PointerUp(p, finger);
    Frames(1);
}

void Play::Drag(engine::Vec2 from, engine::Vec2 to, double seconds, int64_t finger) {
    PointerDown(from, finger);
    Frames(1);
    // At least one move, even for a zero duration. At 30 fps, 0.5 s gives 15 moves, the last of
    // them exactly on the end point because 15/15 is 1.
    int steps = std::max(1, static_cast<int>(seconds * m_options.fps));
    for (int i = 1; i <= steps; ++i) {
        PointerMove(from + (to - from) * (float(i) / float(steps)), finger);
        Frames(1);
    }
    PointerUp(to, finger);
    Frames(1);
}

void Play::KeyDown(engine::KeyCode key) { m_game->Platform().PostKey(key, true); }
void Play::KeyUp(engine::KeyCode key) { m_game->Platform().PostKey(key, false); }
void Play::Press(engine::KeyCode key) {
    KeyDown(key);
    Frames(1);
    KeyUp(key);
    Frames(1);
}
void Play::Hold(engine::KeyCode key, double seconds) {
    KeyDown(key);
    Seconds(seconds);
    KeyUp(key);
    Frames(1);
}

// The key goes up whether or not the condition came true. No frame follows, so the game meets the
// release in the next frame the caller steps.
bool Play::HoldUntil(engine::KeyCode key, double seconds, const std::function<bool()>& done) {
    KeyDown(key);
    const bool reached = Until(seconds, done);
    KeyUp(key);
    return reached;
}

void Play::Minimize(bool minimized) {
    // The window system's minimise arrives through the same callback as a real one.
    if (m_game->Platform().onMinimized) m_game->Platform().onMinimized(minimized);
}

void Play::Picture(const std::string& name) {
    // With pictures on, each call costs one more frame than the same play without them.
    if (m_pictureDir.empty() || !m_game) return;
    Frames(1);  // the picture shows a finished frame
    std::string path = m_pictureDir + "/" + name + ".png";
    if (!m_game->Platform().WritePng(path)) ADD_FAILURE() << "could not write " << path;
}

// True for any loaded scene of that name. False once the play has quit.
bool Play::SceneIs(std::string_view name) const {
    if (!m_game) return false;
    for (auto* s : m_game->Engine().LoadedScenes())
        if (s->Name() == name) return true;
    return false;
}

// Usable only while Running(): both accessors dereference the game pointer.
engine::Engine& Play::Engine() const { return m_game->Engine(); }
App::GameApp& Play::Game() const { return *m_game; }

std::string Play::Describe() const {
    std::ostringstream out;
    out << "--- play state\n";
    if (m_game) {
        out << "scenes:";
        for (auto* s : m_game->Engine().LoadedScenes()) out << " " << s->Name();
        out << "\n";
    }
    if (HeroLocator()) out << "hero: " << HeroLocator()() << "\n";
    out << "last log lines:\n";
    for (auto& line : engine::Log::RecentLines(25)) out << "  " << line << "\n";
    return out.str();
}

Tiverlund::Services::LocalAdService::Script RewardedAdsOnly() {
    Tiverlund::Services::LocalAdService::Script script;
    script.Unfilled = {Tiverlund::Services::AdFormat::Interstitial, Tiverlund::Services::AdFormat::AppOpen};
    return script;
}

PlayOptions InGame() {
    PlayOptions o;
    o.development = true;
    o.scene = "Game";
    return o;
}

PlayOptions NewPlayer() {
    PlayOptions o;
    // dailyBonus stays false, so Start() adds the bonus claim after these two settings.
    o.arrange = [](engine::Store& prefs, engine::Store&) {
        prefs.SetString("v1_3_PPConfirmed", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_PerformanceDetected", R"({"$content":true,"$type":"System.Boolean"})");
    };
    return o;
}

bool EnterCity(Play& p) {
    // Both are asked for, as a loaded menu scene does not yet mean a visible button.
    if (!p.Until(15, [&] { return p.SceneIs("Menu") && engine::ui::LocateControl("PlayButton").visible; }))
        return false;
    p.Tap("PlayButton");
    if (!p.Until(20, [&] { return p.SceneIs("Game"); })) return false;
    p.Seconds(1);
    return true;
}

// Ask again after a change of body: the current player may then be a different object, as when he
// turns into the robot.
Game::Player& Hero(Play& p) {
    // The current player, also while he lies as a ragdoll and his object is inactive.
    auto* manager = Game::PlayerManager::Instance.TryGet();
    auto* hero = manager ? manager->Player.TryGet() : nullptr;
    if (!hero) hero = p.Engine().FindObjectOfType<Game::Player>(true);
    if (!hero) throw std::runtime_error("no hero in the game scene");
    return *hero;
}

engine::Vec3 UnderTheSight(const Game::Player& hero) {
    constexpr float kChestHigh = 1.2f;  // m above the feet
    const engine::Ray sight = Game::Combat::TargetManager::Instance()->GetCameraScreenPointToRay();
    const engine::Vec3 along = engine::Normalized(sight.direction);
    const float feet = hero.Owner().Position().y;
    // Follows the sight to chest height. From a camera 3 m above feet at 0, with along.y at -0.3,
    // that is (1.2 - 3) / -0.3 = 6 m along the line. The sight must not be level, and from above
    // the chest it has to point down.
    engine::Vec3 at = sight.origin + along * ((feet + kChestHigh - sight.origin.y) / along.y);
    at.y = feet;
    return at;
}

}  // namespace play
