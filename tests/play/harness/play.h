#pragma once
// Plays start the real game without a window, act only through touches and keys, and check what a player would
// see. A play may arrange its start (a save, a setting); it may not call the operation it is about.
//
//   Play play;
//   play.Tap("PlayButton");
//   ASSERT_TRUE(play.Until(10, [&] { return play.SceneIs("Game"); }));
//   play.Picture("city_start");   // drawn only when SKYWARDEN_PICTURES=DIR is set
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_app.h"
#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "game/services/ad_service.h"

namespace Game {
class Player;
}

namespace play {

class FrameWatch;

struct PlayOptions {
    std::string dataDir;  ///< empty: a fresh temporary folder, removed after a passing play
    uint64_t seed = 1;
    int fps = 30;  ///< frames per game second
    engine::Vec2i size{1280, 720};
    bool development = false;  ///< the development build's options (cheats, tools)
    std::string scene;         ///< start scene, development builds only
    bool draws = false;        ///< draw off-screen even without pictures, for tools that read the picture back
    /// Offer the day's bonus as a first run does; otherwise the play starts as if it had been taken today.
    bool dailyBonus = false;
    /// The ad network: none unless a play scripts the house network, so no ad covers a play that is not about ads.
    std::optional<Tiverlund::Services::LocalAdService::Script> ads;
    /// Arranges stored data before the game starts (the preferences store, as a player's earlier runs left it).
    std::function<void(engine::Store& preferences, engine::Store& settings)> arrange;
};

class Play {
public:
    explicit Play(PlayOptions options = {});
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    // --- time
    void Frames(int count = 1);
    void Seconds(double gameSeconds);
    /// Steps frames until `done` holds or `seconds` of frames (at the play's fps) have passed.
    bool Until(double seconds, const std::function<bool()>& done);

    // --- fingers and keys, through the window system's event queue
    void PointerDown(engine::Vec2 windowPixels, int64_t finger = -1);
    void PointerMove(engine::Vec2 windowPixels, int64_t finger = -1);
    void PointerUp(engine::Vec2 windowPixels, int64_t finger = -1);
    void TapAt(engine::Vec2 windowPixels, int64_t finger = -1);
    /// Drags from one point to another over `seconds`.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds, int64_t finger = -1);
    /// Taps the visible control of that name; fails the test if it is missing, hidden or covered.
    bool Tap(std::string_view control);
    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    void Press(engine::KeyCode key);  ///< down for one frame, then up
    void Hold(engine::KeyCode key, double seconds);
    /// Holds a key until `done` is true, within `seconds`; true if it came true.
    bool HoldUntil(engine::KeyCode key, double seconds, const std::function<bool()>& done);

    // --- life
    /// Quits in order and starts again on the same data folder.
    void Restart();
    void Quit();
    bool Running() const { return m_game != nullptr; }
    void Minimize(bool minimized);

    // --- looking
    /// Writes DIR/name.png when SKYWARDEN_PICTURES=DIR is set; otherwise does nothing.
    void Picture(const std::string& name);
    bool SceneIs(std::string_view name) const;
    engine::Engine& Engine() const;
    App::GameApp& Game() const;
    const std::string& DataDir() const { return m_options.dataDir; }
    int Fps() const { return m_options.fps; }
    /// The hero's place and the last log lines, printed when a play fails.
    std::string Describe() const;
    /// Reports where the hero is; installed by the game once it has a hero.
    static void SetHeroLocator(std::function<std::string()> locator);

    /// Caught exceptions this play expects; any other one fails it.
    int expectedExceptions = 0;

private:
    void Start();
    void CheckExceptions();
    PlayOptions m_options;
    std::unique_ptr<FrameWatch> m_frameWatch;
    std::unique_ptr<App::GameApp> m_game;
    std::string m_pictureDir;
    bool m_ownsDataDir = false;
    int m_exceptionsSoFar = 0;
};

/// A development start straight into the city, past the privacy panel, the tuning and the menu. The services
/// of the first scene (the player's counters among them) are not there.
PlayOptions InGame();
/// A new player who has accepted the privacy terms and sat through the first-run benchmark: the real start.
PlayOptions NewPlayer();
/// The house network with rewarded videos only: offers can be watched, and no interstitial covers the play.
Tiverlund::Services::LocalAdService::Script RewardedAdsOnly();
/// From the menu into the city, as a player does; false when either does not come up.
bool EnterCity(Play& p);
/// The current player of the running game scene, also while he lies as a ragdoll; throws when there is none.
Game::Player& Hero(Play& p);
/// Where a man on the hero's ground stands with his chest on the crosshair's line: a round goes where the
/// crosshair shows, and the view at rest looks down over the hero's shoulder.
engine::Vec3 UnderTheSight(const Game::Player& hero);

}  // namespace play
