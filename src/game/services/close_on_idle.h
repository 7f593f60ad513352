#pragma once
// The idle watchdog that quits the game after six minutes of real time without a touch, and its bridge to
// the device's start-up plugin, which hears the scenes loaded and when the game may be closed.
#include <cstdint>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "game/services/device_services.h"

namespace engine {
class Scene;
}

namespace Tiverlund {

/// Class-wide bridge to the start-up plugin.
class PrefListner {
public:
    static constexpr const char* SavedStatisticsKey = "isSavedStatistis";
    static constexpr int64_t DefaultWaitMillis = 2000;  ///< ms

    static void StartListening();
    static void SetHandler();
    static void UpdateWaitTime(int64_t millis);
    static void ReadyToClose(int64_t delayMillis);
    static void CancelToClose();
    static void OnLevelFinishedLoading(engine::Scene& scene);
    static std::string getLoadedLevel() { return "-2"; }
    static std::string getUnlockedLevels() { return "-2"; }
    static void SaveStatistics() {}

    static constexpr const char* appId = "1";  ///< the plugin's id of this game; kept, not read
    static Services::Activity mActivity;

private:
    static void EnsureStarted();
    static Services::StartupInitializer& startupPlugin();
};

/// Keeps the bridge listening for the whole run and hands the plugin its handler and wait time.
class UseOfPrefListner : public engine::Component {
public:
    static constexpr float WaitTimerDelay = 1;  ///< s of game time
    void SetHandler() { PrefListner::SetHandler(); }
    void SetWaitTimer();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SceneLoaded(engine::Scene& scene) { PrefListner::OnLevelFinishedLoading(scene); }
};

}  // namespace Tiverlund

namespace Game {

class CloseOnIdle : public engine::Component {
public:
    static constexpr float idleCloseTime = 360.0f;  ///< s of real time without a touch
    float lastInteractionTime = 0;                  ///< unscaled s after which the game quits

    void userInteracted();
    /// The delay handed to the plugin when the game goes to the background, in ms.
    int64_t CloseDelayMillis() const;
    bool QuitAsked() const { return m_quitAsked; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void PauseChanged(bool background);
    bool Touched();
    std::set<int64_t> m_pointersDown;
    bool m_quitAsked = false;
};

}  // namespace Game
