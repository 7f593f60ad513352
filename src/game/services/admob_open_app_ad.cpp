#include "game/services/admob_open_app_ad.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/memory_advisor.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"

namespace Tiverlund::Ads::AdNetworks {

namespace {
engine::Ref<AdmobOpenAppAd> g_kept;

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
    Invoke([this] { Button_Action(); }, kOverlayLength);
}

void AdmobOpenAppAd::Button_Action() {
    if (auto* overlay = Overlay(Owner())) overlay->SetActive(false);
}

}  // namespace Tiverlund::Ads::AdNetworks
