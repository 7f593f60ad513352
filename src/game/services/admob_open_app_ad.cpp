/*
 * Shows a full-screen ad when the application comes back from the background and covers the screen
 * with an overlay for a few seconds meanwhile. One component lives on across scenes and listens
 * for the pause event, and a later one destroys its own object. The ads themselves go through
 * AdsController, which keeps the cool-downs and the state of the banners.
 */
#include "game/services/admob_open_app_ad.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/memory_advisor.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"

namespace Tiverlund::Ads::AdNetworks {

namespace {
engine::Ref<AdmobOpenAppAd> g_kept;

// The cover is the first child of the owner; an owner without children simply has none.
engine::SceneObject* Overlay(engine::SceneObject& owner) {
    const auto& children = owner.Children();
    return children.empty() ? nullptr : children.front();
}
}  // namespace

AdmobOpenAppAd* AdmobOpenAppAd::Kept() { return g_kept.TryGet(); }

void AdmobOpenAppAd::OnCreate() {
    if (g_kept) {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    g_kept = this;
    // Marks the component that subscribed. A duplicate leaves it false, so its OnDestroy neither
    // unsubscribes nor clears g_kept.
    m_kept = true;
    engine::Engine::Current().DontDestroyOnLoad(Owner());
    if (auto* app = engine::Application::TryCurrent())
        app->PauseChanged.Add(*this, &AdmobOpenAppAd::OnApplicationPause);
}

void AdmobOpenAppAd::OnDestroy() {
    if (!m_kept) return;
    if (auto* app = engine::Application::TryCurrent())
        app->PauseChanged.Remove(*this, &AdmobOpenAppAd::OnApplicationPause);
    if (g_kept.TryGet() == this) g_kept = nullptr;
}

void AdmobOpenAppAd::OnApplicationPause(bool paused) {
    if (paused) return;
    const float now = static_cast<float>(engine::Time::UnscaledTime());
    auto& controller = AdsController::Instance();
    using State = Quality::MemoryAdvisor::MemoryState;
    // lastShowTime holds the end of the waiting time, not the moment of the last ad. An ad at 100
    // s sets it to 132, so a return at 120 s shows nothing.
    if (Quality::MemoryAdvisor::Instance().GetMemoryState(false) != State::OK || now <= lastShowTime ||
        !Game::IdsAndConstants::IsPrivacyAccepted() || controller.WasDisplayingAd())
        return;
    if (controller.IsAppOpenReady()) {
        lastShowTime = now + Delay;
        controller.ShowAppOpen();
    } else if (controller.IsInterstitialReady(false, AdsController::ShowAllAvailableNetworks)) {
        lastShowTime = now + Delay;
        controller.ShowExtraInterstitial(nullptr);
    } else {
        return;
    }
    if (auto* overlay = Overlay(Owner())) overlay->SetActive(true);
    // Real time: game time stands still behind the ad and in a paused game, which kept the cover over the pause
    // panel until the player tapped it away.
    engine::Ref<AdmobOpenAppAd> self = this;
    // The component may be destroyed before the time is up, so the action keeps a Ref and looks it
    // up again.
    Quality::On0TimeScaleHandler::Instance().Run(kOverlayLength, [self] {
        if (auto* resume = self.TryGet()) resume->Button_Action();
    });
}

void AdmobOpenAppAd::Button_Action() {
    if (auto* overlay = Overlay(Owner())) overlay->SetActive(false);
}

}  // namespace Tiverlund::Ads::AdNetworks
