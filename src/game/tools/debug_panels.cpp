/*
 * Holds small components that work apart from each other and share only the build check.
 * DebugController gathers frames and time until a window has passed, then turns them into a rate
 * and rewrites its label. PlayerKiller acts on its key or a direct call, ClearPrefsButton hands
 * over to the profile, and ShowWithObject copies one object's visibility to another late in the
 * frame.
 */
#include "game/tools/debug_panels.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"
#include "engine/ui/screen.h"
#include "game/core/base_profile.h"
#include "game/player/hit_entity.h"
#include "game/player/player_manager.h"
#include "game/services/ads_controller.h"

namespace Game {

bool DevelopmentBuild() {
    // Without a current application the answer is false, so the aids stay hidden.
    const engine::Application* app = engine::Application::TryCurrent();
    return app && app->IsDevelopmentBuild();
}

void DebugController::OnStart() {
    // Beside the ads controller only its test mode shows the readout, so it stays off in the game itself.
    const auto* ads = Tiverlund::Ads::AdsController::TryInstance();
    DebugMode = ads ? ads->isTesting : DevelopmentBuild();
    if (Label) Label->Owner().SetActive(DebugMode);
}

void DebugController::FrameStep() {
    if (!DebugMode) return;
    // Unscaled time keeps the rate true while game time is slowed or paused.
    _timeFps += engine::Time::UnscaledDeltaTime();
    _framesCount += 1;
    if (_timeFps <= kWindow) return;
    // Dividing by the time really gathered, not by kWindow, allows for the overshoot: 61 frames in
    // 1.01 s give 60.4, shown as 60 in the short form.
    _fps = _framesCount / _timeFps;
    _timeFps = 0;
    _framesCount = 0;
    if (Label) Label->SetText(Readout());
}

std::string DebugController::Readout() const {
    if (!AdvancedMode) return fmt::format("{}", static_cast<long long>(std::nearbyint(_fps)));
    const engine::Vec2 screen = engine::ui::Screen::Size();
    const engine::Platform* platform = engine::Platform::TryCurrent();
    return fmt::format("{:.0f} fps \n XInput: {:.2f} \n YInput: {:.2f} \nScreen: {:.0f}x{:.0f} DPI: {:.0f}", _fps,
                       engine::input::VirtualInput::GetAxis("Horizontal"),
                       engine::input::VirtualInput::GetAxis("Vertical"), screen.x, screen.y,
                       platform ? platform->DisplayDpi() : 0.0f);
}

void PlayerKiller::OnStart() {
    if (KillButton) KillButton->SetActive(DevelopmentBuild());
}

void PlayerKiller::FrameStep() {
    if (engine::input::Keyboard::GetKeyDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    if (!PlayerManager::Instance) return;
    if (HitEntity* hero = PlayerManager::Instance->PlayerAsTarget()) hero->Die();
}

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

void ShowWithObject::LateFrameStep() {
    engine::SceneObject* follower = Follower.TryGet();
    if (!follower) return;
    const engine::SceneObject* watched = Watched.TryGet();
    // A watched object that is unset or gone counts as showing, so the follower stays visible.
    const bool show = !watched || watched->ActiveInHierarchy();
    if (follower->ActiveSelf() != show) follower->SetActive(show);
}

}  // namespace Game
