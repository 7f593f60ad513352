/*
 * Quits the game when input stops for too long and keeps the start-up plugin told of scenes, wait
 * times and closing. The bridge is class-wide and starts itself once on first use; its component
 * reports the current scene and then each later one. The watchdog keeps a deadline that input
 * pushes forward, and hands the remaining time to the plugin when the game goes to the background.
 */
#include "game/services/close_on_idle.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/services/device_services.h"

namespace Tiverlund {

using Services::DeviceServices;

namespace {
bool g_started = false;
}

Services::Activity PrefListner::mActivity;

void PrefListner::EnsureStarted() {
    if (g_started) return;
    // Set before the work, so the start-up is tried once per run even when there is no platform;
    // the static reset allows it again.
    g_started = true;
    engine::Engine::RegisterStaticReset([] { g_started = false; });
    // Taken before the platform check, as the plugin calls need it in either case.
    mActivity = DeviceServices::Phone().CurrentActivity();
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return;
    auto& prefs = platform->Preferences();
    if (prefs.GetInt(SavedStatisticsKey, 0) == 0) {
        prefs.SetInt(SavedStatisticsKey, 1);
        prefs.Commit();
    }
}

// Asked for at each call, not kept: a test may hand the run another phone.
Services::StartupInitializer& PrefListner::startupPlugin() {
    // Must come first: it fills the activity passed on the next line.
    EnsureStarted();
    return Services::StartupInitializer::getInstance(mActivity);
}

void PrefListner::StartListening() {
    // The scene already active raises no further load event, so it is reported by hand.
    if (auto* engine = engine::Engine::TryCurrent()) OnLevelFinishedLoading(engine->ActiveScene());
}

void PrefListner::OnLevelFinishedLoading(engine::Scene& scene) {
    startupPlugin().CurrentLoadedScene(mActivity, scene.Name(), getLoadedLevel(), getUnlockedLevels());
}

void PrefListner::SetHandler() { startupPlugin().SetHandler(mActivity); }
void PrefListner::UpdateWaitTime(int64_t millis) { startupPlugin().updateWaitTime(millis); }
void PrefListner::ReadyToClose(int64_t delayMillis) { startupPlugin().ReadyToClose(mActivity, delayMillis); }
void PrefListner::CancelToClose() { startupPlugin().CancelToClose(mActivity); }

void UseOfPrefListner::OnCreate() {
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
    PrefListner::StartListening();
    engine::Engine::Current().SceneLoaded.Add(*this, &UseOfPrefListner::SceneLoaded);
    SetHandler();
    // The handler is set at once and again after 1, 2 and 3 s; the 1 s step also sets the wait
    // time to 2000 ms, ahead of the handler.
    Invoke([this] { SetWaitTimer(); }, WaitTimerDelay);
    Invoke([this] { SetHandler(); }, 2 * WaitTimerDelay);
    Invoke([this] { SetHandler(); }, 3 * WaitTimerDelay);
}

void UseOfPrefListner::OnDestroy() {
    engine::Engine::Current().SceneLoaded.Remove(*this, &UseOfPrefListner::SceneLoaded);
}

void UseOfPrefListner::SetWaitTimer() {
    PrefListner::UpdateWaitTime(PrefListner::DefaultWaitMillis);
    SetHandler();
}

}  // namespace Tiverlund

namespace Game {

namespace {
// Unscaled time keeps the idle count running while the game's time scale is zero.
float Now() { return static_cast<float>(engine::Time::UnscaledTime()); }
}  // namespace

void CloseOnIdle::OnCreate() {
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
    userInteracted();
    if (auto* app = engine::Application::TryCurrent()) app->PauseChanged.Add(*this, &CloseOnIdle::PauseChanged);
}

void CloseOnIdle::OnDestroy() {
    if (auto* app = engine::Application::TryCurrent()) app->PauseChanged.Remove(*this, &CloseOnIdle::PauseChanged);
}

// Despite its name the field holds a deadline: a touch at 100 s stores 460.
void CloseOnIdle::userInteracted() { lastInteractionTime = Now() + idleCloseTime; }

bool CloseOnIdle::Touched() {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return false;
    const auto& input = platform->Input();
    for (const auto& p : input.pointers) {
        // A finger held still may send no event in a frame, so its id stays in the set and counts
        // as a touch until its Up arrives.
        if (p.phase == engine::PointerPhase::Up)
            m_pointersDown.erase(p.id);
        else
            m_pointersDown.insert(p.id);
    }
    // Keys and the mouse count as fingers on a desktop, held ones too.
    return !input.pointers.empty() || !input.keys.empty() || !input.held.empty() || !m_pointersDown.empty();
}

void CloseOnIdle::FrameStep() {
    // Input is read before the deadline is checked, so a touch in the very frame of expiry still
    // keeps the game open.
    if (Touched()) userInteracted();
    if (m_quitAsked || lastInteractionTime >= Now()) return;
    // Keeps the quit request from being repeated in the frames before the game ends.
    m_quitAsked = true;
    engine::Log::Error("aaaInteracted_Bef close");
    // The orderly quit, so that the saves run.
    if (auto* app = engine::Application::TryCurrent()) app->RequestQuit();
}

int64_t CloseOnIdle::CloseDelayMillis() const {
    float left = lastInteractionTime - Now();
    // Rounds to whole seconds with a floor of one: 359.6 s left gives 360000 ms, while 0.4 s or a
    // passed deadline gives 1000.
    int64_t millis = static_cast<int64_t>(std::round(left)) * 1000;
    return millis > 0 ? millis : 1000;
}

void CloseOnIdle::PauseChanged(bool background) {
    if (background) {
        Tiverlund::PrefListner::ReadyToClose(CloseDelayMillis());
        return;
    }
    // Coming back counts as a touch; otherwise a deadline that passed in the background would quit
    // the game on the next frame.
    userInteracted();
    Tiverlund::PrefListner::CancelToClose();
}

}  // namespace Game
