/*
 * Takes the player from launch to play through separate components. The privacy step either passes
 * straight on to the loading screen object or waits for Confirm, keeping music muted and the back
 * buttons off until a short routine ends. LoadingScreen waits for a remote config notification
 * before it opens the next scene. Further on, a stored flag decides whether the menu gives way to
 * another load, a remote index picks the start preset, and a routine publishes load progress.
 * GameManager is reached through a shared reference, filled on creation or on lookup.
 */
#include "game/core/start_up.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/core/base_profile.h"
#include "game/core/game_layers.h"
#include "game/core/sound_manager.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/menu_panels.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"
#include "game/services/remote_config_manager.h"

namespace Game::GlobalComponent {

using Tiverlund::RemoteData::RemoteConfigManager;
using Tiverlund::RemoteData::RemoteConfigParameterName;

// ------------------------------------------------------------------------------------------------ privacy panel

void PrivacyViewController::ShowPanel(bool shown) {
    if (auto* group = m_CanvasGroup.TryGet()) {
        // Alpha alone would leave an invisible panel still taking input, so all three switch
        // together.
        group->Alpha = shown ? 1.0f : 0.0f;
        group->Interactable = shown;
        group->BlocksRaycasts = shown;
    }
}

void PrivacyViewController::MuteMusic() { Managers::SoundManager::SetMusicMuted(true); }
void PrivacyViewController::UnmuteMusic() { Managers::SoundManager::SetMusicMuted(false); }

void PrivacyViewController::OnStart() {
    // Consent given earlier skips the panel: neither the music nor the back buttons have been
    // touched yet, so there is nothing to restore on this path.
    if (IdsAndConstants::IsPrivacyAccepted()) {
        Owner().SetActive(false);
        if (auto* screen = loadingScreen.TryGet()) screen->SetActive(true);
        return;
    }
    if (auto* screen = loadingScreen.TryGet()) screen->SetActive(false);
    MuteMusic();
    ShowPanel(true);
    BackButton::ChangeBackButtonsStatus(false);
}

void PrivacyViewController::Confirm() {
    IdsAndConstants::SetPrivacyAccepted(true);
    if (auto& ads = Tiverlund::Ads::AdsController::Instance(); ads.IsAppOpenReady()) ads.ShowAppOpen();
    // Only the canvas group is hidden here. The object itself stays active until Accepting has
    // finished its wait and undone the mute and the back button lock.
    ShowPanel(false);
    if (auto* screen = loadingScreen.TryGet()) screen->SetActive(true);
    float length = 0;
    if (m_AcceptSound) {
        Managers::SoundManager::PlaySoundAtPosition(m_AcceptSound, Owner().Position(),
                                                    Managers::SoundManager::SoundType::Sound);
        length = m_AcceptSound->Length();
    }
    // A clip of 1.2 seconds delays the clean-up by 1.2 seconds; without a clip the length stays 0.
    StartRoutine(Accepting(length));
}

engine::Routine PrivacyViewController::Accepting(float seconds) {
    co_await engine::RealSeconds(seconds);
    BackButton::ChangeBackButtonsStatus(true);
    UnmuteMusic();
    Owner().SetActive(false);
}

void PrivacyViewController::OpenLink() {
    if (auto* platform = engine::Platform::TryCurrent()) platform->OpenUrl(m_Link);
}

void PrivacyViewController::OnDestroy() {
    StopAllRoutines();
    // Unmuting also raises MusicChanged and writes the volume to the profile, so it is skipped
    // when the music is not muted.
    if (Managers::SoundManager::MusicMuted()) UnmuteMusic();
    // Leaving in the middle of the accept wait must not leave the back key dead.
    BackButton::ChangeBackButtonsStatus(true);
}

// ------------------------------------------------------------------------------------------------ loading screen

void LoadingScreen::OnStart() {
    RemoteConfigManager::Instance();
    RemoteConfigManager::AddListener(*this, &LoadingScreen::OnRemoteConfigLoad);
}

void LoadingScreen::OnDestroy() { RemoteConfigManager::RemoveListener(*this, &LoadingScreen::OnRemoteConfigLoad); }

void LoadingScreen::OnRemoteConfigLoad(bool, int) {
    // One notification is enough, and its arguments are ignored: the next scene opens whatever
    // result they report. The removal in OnDestroy covers a screen that goes away before any
    // notification arrives.
    RemoteConfigManager::RemoveListener(*this, &LoadingScreen::OnRemoteConfigLoad);
    OpenNextScene();
}

void LoadingScreen::OpenNextScene() {
    // OpenNextScene is public and may be called besides the notification; the flag is never
    // lowered again, so one screen starts at most one load.
    if (m_isSceneLoading) return;
    m_isSceneLoading = true;
    engine::Engine::Current().LoadSceneAsync(nextSceneName);
}

// ------------------------------------------------------------------------------------------------ start preset

void InisialGameSettings::OnCreate() {
    if (auto* env = Env.TryGet()) env->SetActive(true);
    int64_t index = RemoteConfigManager::Instance().GetLongValue(RemoteConfigParameterName::InisialSettingIndx);
    // Keeps the low 32 bits and reads them as signed: 4294967297 becomes 1, and 4294967295 becomes
    // -1, which ApplySettings turns away.
    ApplySettings(static_cast<int32_t>(static_cast<uint32_t>(index & 0xFFFFFFFF)));
}

void InisialGameSettings::ApplySettings(int index) {
    // An index outside the list leaves the scene as it was built, so an empty preset list is valid
    // too.
    if (index < 0 || index >= static_cast<int>(inisialSettings.size())) return;
    const InisialData& preset = inisialSettings[index];
    if (auto* start = preset.playerPosition.TryGet()) {
        // The hero stands on the preset's pose; the player's own teleport takes over once it exists.
        if (auto* hero = engine::Engine::Current().FindWithTag(Tags::Player))
            hero->Root().SetPose(start->Position(), start->Rotation());
    }
    // Showing runs before hiding, so an object named in both lists ends up hidden.
    for (const auto& o : preset.objectsToSow)
        if (auto* obj = o.TryGet()) obj->SetActive(true);
    for (const auto& o : preset.objectsToHide)
        if (auto* obj = o.TryGet()) obj->SetActive(false);
}

// ------------------------------------------------------------------------------------------------ menu hand-off

void PerformanceDetectingManager::OnStart() {
    // Once the flag reads true the menu is left alone. Otherwise its first panel is hidden and the
    // reference to it cleared before the load is started by the LoadSceneController on this same
    // object.
    if (BaseProfile::ResolveValue<bool>("PerformanceDetected", false)) return;
    if (auto* menu = MenuPanelManager.TryGet()) {
        if (auto* first = menu->FirstOpen.TryGet()) first->Owner().SetActive(false);
        menu->FirstOpen = nullptr;
    }
    if (auto* loader = Get<LoadSceneController>()) loader->Load();
}

// ------------------------------------------------------------------------------------------------ async loader

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    loading = true;
    // Turns the spinner by -5 degrees every 0.1 seconds, about 50 degrees a second, after the same
    // half second that Loading waits before it starts the load.
    InvokeRepeating([this] { angle -= 5; }, 0.5f, 0.1f);
    StartRoutine(Loading(scene));
}

// The name is taken by value because the coroutine goes on after LoadScene has returned, when the
// caller's string may be gone.
engine::Routine AsyncSceneLoader::Loading(std::string scene) {
    co_await engine::Seconds(0.5f);
    auto op = engine::Engine::Current().LoadSceneAsync(scene);
    for (;;) {
        if (op->IsDone()) {
            loading = false;
            co_return;
        }
        // Updated once per frame while the load runs; the end is signalled by loading turning
        // false, not by a progress value.
        progress = op->Progress();
        co_await engine::NextFrame();
    }
}

// ------------------------------------------------------------------------------------------------ global flags

bool GameManager::ShowDebugs = false;

namespace {
engine::Ref<GameManager> g_gameManager;
}

GameManager* GameManager::Instance() {
    if (auto* m = g_gameManager.TryGet()) return m;
    // The found object is kept in the shared reference, so later calls skip the scene search while
    // it lives.
    if (auto* engine = engine::Engine::TryCurrent()) g_gameManager = engine->FindObjectOfType<GameManager>();
    return g_gameManager.TryGet();
}

void GameManager::OnCreate() {
    if (!g_gameManager) g_gameManager = this;
}

void GameManager::OnDestroy() {
    // Only the registered manager clears the reference; the end of a second one must not
    // unregister the first.
    if (g_gameManager == this) g_gameManager = nullptr;
}

}  // namespace Game::GlobalComponent
