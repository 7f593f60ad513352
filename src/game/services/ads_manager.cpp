/*
 * Turns the game's ad requests and the life of its screens into calls on the ads controller.
 * Requests go through Controller(), which yields nothing during shutdown; a request made then is
 * dropped without calling its callback. The banner depends on two shared values: the static
 * BannerEnabled, which the manager sets and UpdateBanner passes on, and the controller's
 * bannerHolds, which panels raise and lower as they open and close. A manager registers itself on
 * creation and again on start, so the latest one to start becomes current.
 */
#include "game/services/ads_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/services/ad_screens.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"

namespace Game {

namespace {

using Tiverlund::Ads::AdsController;
constexpr int kAll = AdsController::ShowAllAvailableNetworks;

engine::Ref<AdsManager> g_manager;

/// The controller, made on first use; none while the engine shuts down.
AdsController* Controller() {
    // Instance() makes a persistent object when there is none, so without this check a component
    // disabled during shutdown could create a new controller in an engine that is closing.
    auto* engine = engine::Engine::TryCurrent();
    if (!engine || engine->IsShutDown()) return nullptr;
    return &AdsController::Instance();
}

}  // namespace

// ----------------------------------------------------------------------------------------------- front

void AdsManager::ShowFullscreenAd() { ShowFullscreenAd(nullptr); }

void AdsManager::ShowFullscreenAd(Callback callback) {
    if (auto* c = Controller()) c->ShowInterstitial(std::move(callback), true, kAll, kAll);
}

void AdsManager::ShowFullscreenAdLocal() {
    ShowFullscreenAd([](AdsResult) {});
}

bool AdsManager::IsFullscreenReady() {
    auto* c = Controller();
    return c && c->IsInterstitialReady(true, kAll);
}

bool AdsManager::IsRewardReady() {
    auto* c = Controller();
    return c && c->IsRewardReady(true);
}

void AdsManager::ShowRewardAd(Callback callback) {
    if (auto* c = Controller()) c->ShowRewardAd(std::move(callback), true);
}

void AdsManager::UpdateBanner() {
    if (auto* c = Controller()) c->ShowBanner(BannerEnabled);
}

void AdsManager::PauseByAds(bool pause) {
    if (auto* c = Controller()) c->PauseByAds(pause);
}

AdsManager* AdsManager::CurrentInstance() {
    if (auto* m = g_manager.TryGet()) return m;
    if (auto* engine = engine::Engine::TryCurrent()) g_manager = engine->FindObjectOfType<AdsManager>();
    return g_manager.TryGet();
}

// ----------------------------------------------------------------------------------------------- screen life

void AdsManager::Register() { g_manager = this; }

void AdsManager::OnStart() {
    Register();
    BannerEnabled = AdsProfiler::AdsEnabled() && ActiveOnAwake;
    // The lambda reads BannerEnabled when it runs, not now, so a change made during the delay is
    // what reaches ToggleBanner.
    Invoke([this] { ToggleBanner(BannerEnabled); }, kToggleDelay);
}

void AdsManager::OnDestroy() {
    // A new screen's manager may have registered before the old one is destroyed; the comparison
    // keeps the new one current.
    if (g_manager.TryGet() == this) g_manager = nullptr;
}

void AdsManager::PhysicsStep() {
    if (!BannerEnabled) return;
    // A 1920 by 1080 screen counts as LandscapeLeft and a 1080 by 1920 one as Portrait; equal
    // sides keep the last value. The offline banner receives it at the next SetBannerSize.
    const auto size = engine::ui::Screen::Size();
    if (size.x > size.y && currentOrientation != ScreenOrientation::LandscapeLeft)
        ChangeOrientation(ScreenOrientation::LandscapeLeft);
    else if (size.y > size.x && currentOrientation != ScreenOrientation::Portrait)
        ChangeOrientation(ScreenOrientation::Portrait);
}

void AdsManager::ToggleBanner(bool showBanner) {
    BannerEnabled = showBanner && AdsProfiler::AdsEnabled();
    if (!BannerEnabled) SetBannerSize(0);
    UpdateBanner();
}

void AdsManager::SetBannerSize(float size) {
    auto* main = MainPanel.TryGet();
    if (!main) return;
    main->SetSizeDelta({0, -size});
    if (auto* banner = BannerPanel.TryGet()) {
        banner->SetSizeDelta({0, size});
        if (auto* offline = banner->Owner().GetInChildren<OfflineAdsBanner>(true))
            offline->SetOrientation(currentOrientation);
    }
}

// ----------------------------------------------------------------------------------------------- components

void HideBanner::OnEnable() {
    auto* c = Controller();
    if (!c) return;
    // m_Counted limits each component to one hold, so OnDisable gives back only what was taken.
    // With two such panels open the count is 2; closing one leaves 1 and the banner stays away,
    // closing the other reaches 0.
    if (!m_Counted) ++c->bannerHolds;
    m_Counted = true;
    c->ShowBanner(false);
}

void HideBanner::OnDisable() {
    auto* c = Controller();
    if (!c) return;
    if (m_Counted) c->bannerHolds = std::max(0, c->bannerHolds - 1);
    m_Counted = false;
    // A question closed over the shop must not bring the banner back over the shop.
    if (showBannerOnPanelClose && c->bannerHolds == 0) c->ShowBanner(true);
}

void ShowBanner::OnEnable() {
    if (auto* c = Controller()) c->ShowBanner(true);
}

void ShowBanner::OnDisable() {
    if (auto* c = Controller(); c && hideBannerOnPanelClose) c->ShowBanner(false);
}

void ShowInterstitial::OnEnable() {
    if (!isOneTimeCall && !showOnButtonClick) ShowInterstitialAd();
}

void ShowInterstitial::OnStart() {
    if (isOneTimeCall && !showOnButtonClick) ShowInterstitialAd();
}

void ShowInterstitial::ShowInterstitialAd(int locationCode) {
    // The code outlives this request: it stays until another positive one replaces it, and the
    // network adapter reads it when loading an interstitial. The default of -1 leaves it alone.
    if (locationCode > 0) IdsAndConstants::adSpecialLocation = locationCode;
    auto* c = Controller();
    if (!c) return;
    if (_interstitial == Interstitial::ExtraInterstitial)
        c->ShowExtraInterstitial(nullptr);
    else
        c->ShowInterstitial(nullptr, true, kAll, kAll);
}

void BannerPanel::OnEnable() {
    if (auto* c = Controller(); c && rectTransform) c->AddBannerPanel(*rectTransform);
}

void BannerPanel::OnDisable() {
    // TryInstance in place of Controller(), because leaving a list is no reason to make a
    // controller.
    if (auto* c = AdsController::TryInstance(); c && rectTransform) c->RemoveBannerPanel(*rectTransform);
}

void BannerSpaceObject::OnEnable() {
    if (auto* c = Controller(); c && rectTransform) c->AddMainPanel(*rectTransform, extraSpace, isStretchedAnchor);
}

void BannerSpaceObject::OnDisable() {
    if (auto* c = AdsController::TryInstance(); c && rectTransform) c->RemoveMainPanel(*rectTransform);
}

// ----------------------------------------------------------------------------------------------- prefab

namespace {
bool& CreatedFlag() {
    static bool created = [] {
        engine::Engine::RegisterStaticReset([] { CreatedFlag() = false; });
        return false;
    }();
    return created;
}
}  // namespace

bool AdsPrefabController::Created() { return CreatedFlag(); }

void AdsPrefabController::OnCreate() {
    auto& engine = engine::Engine::Current();
    // The first copy sets the flag and survives scene changes; a later one, for example when its
    // scene loads again, destroys its own object.
    if (CreatedFlag()) {
        engine.Destroy(Owner());
        return;
    }
    engine.DontDestroyOnLoad(Owner());
    CreatedFlag() = true;
}

}  // namespace Game
