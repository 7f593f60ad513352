/*
 * Puts loading covers in front of ads and runs the house network's own ad screens. The covers work
 * by delayed calls: cover on, ad requested, cover off. A house ad arrives through HouseAdScreens,
 * which opens the screen for its format and passes along a callback. That callback waits in one
 * slot shared by all house screens until the close button takes it out and calls it. Banner views
 * are kept in a list, and the two banner pictures are switched from it.
 */
#include "game/services/ad_screens.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/ads_controller.h"
#include "game/services/device_services.h"

namespace Game {

namespace {

using Tiverlund::Ads::AdsController;
using Tiverlund::Services::AdFormat;
using Tiverlund::Services::BannerPosition;
using Tiverlund::Services::BannerSize;

engine::Ref<FullScreenAdController> g_fullScreen;

// Unscaled time goes on while the game's time scale is zero, so the close button's wait does not
// depend on it.
double RealNow() { return engine::Time::UnscaledTime(); }

// There is a single slot, so a newly opened screen replaces an answer still waiting, and the old
// one is not called. The reset is registered once, on first use, and empties the slot.
AdsManager::Callback& PendingHouseAnswer() {
    static AdsManager::Callback pending = [] {
        engine::Engine::RegisterStaticReset([] { PendingHouseAnswer() = nullptr; });
        return AdsManager::Callback{};
    }();
    return pending;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.TryGet()) o->SetActive(active);
}

}  // namespace

// ----------------------------------------------------------------------------------------------- covers

FullScreenAdController* FullScreenAdController::Instance() { return g_fullScreen.TryGet(); }

void FullScreenAdController::OnStart() { g_fullScreen = this; }

void FullScreenAdController::OnDestroy() {
    if (g_fullScreen.TryGet() == this) g_fullScreen = nullptr;
}

void FullScreenAdController::Showad() {
    SetActive(Loading, true);
    Invoke([this] { ShowAd(); }, 0);
}

void FullScreenAdController::ShowAd() {
    // The cover's removal is scheduled before the ad is requested, so it does not depend on how
    // that request ends.
    Invoke([this] { ExitLoading(); }, kCoverLength);
    AdsManager::ShowFullscreenAd();
}

void FullScreenAdController::ExitLoading() { SetActive(Loading, false); }

void Ulbar_Menu::BackButton(int panel) {
    SetActive(F_Loading, true);
    // An index outside the list closes no panel, but the cover and the ad still follow. The order
    // is cover and panel at 0 s, ad at 0.5 s, cover off at 1.5 s.
    if (panel >= 0 && panel < static_cast<int>(All_Panels.size())) SetActive(All_Panels[panel], false);
    Invoke([this] { ShowAd(); }, kAdDelay);
    Invoke([this] { Wait(); }, kCoverLength);
}

void Ulbar_Menu::Wait() { SetActive(F_Loading, false); }

// ----------------------------------------------------------------------------------------------- house screens

void OfflineAdsFullscreen::ShowAd(AdsManager::Callback callback) {
    PendingHouseAnswer() = std::move(callback);
    AdsManager::PauseByAds(true);
    // The parent is switched on as well, since an object under an inactive parent is not active in
    // the hierarchy.
    if (auto* parent = Owner().Parent()) parent->SetActive(true);
    Owner().SetActive(true);
    SetActive(CloseButton, false);
    // A screen opened at 100 s gets its close button on the first frame after 105 s.
    timeToEnableCoseButton = static_cast<float>(RealNow()) + kCloseAfter;
}

void OfflineAdsFullscreen::FrameStep() {
    if (RealNow() > timeToEnableCoseButton) SetActive(CloseButton, true);
}

bool OfflineAdsFullscreen::Showing() const { return Owner().ActiveInHierarchy(); }

void OfflineAdsFullscreen::Dismiss(engine::SceneObject& parent) {
    // Only the screens' own objects go inactive. The parent stays as it is, and the waiting answer
    // is left to the caller.
    for (auto* screen : parent.GetAllInChildren<OfflineAdsFullscreen>(true)) screen->Owner().SetActive(false);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    AdsManager::PauseByAds(false);
    SetActive(CloseButton, false);
    if (auto* parent = Owner().Parent()) Dismiss(*parent);
    // The answer is moved to a local and the slot emptied before the call. Answering can lead back
    // to CloseFullScreen, which clears the slot, or to a new screen that stores its own answer
    // there. Neither may disturb the function now running.
    auto answer = std::move(PendingHouseAnswer());
    PendingHouseAnswer() = nullptr;
    if (answer) answer(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Click() {
    // Opened as a push link is: web addresses only, through the platform.
    Tiverlund::Services::DeviceServices::Phone().OpenLink(ExternalLink);
}

void HouseRewardedFullscreen::FrameStep() {
    OfflineAdsFullscreen::FrameStep();
    const double left = timeToEnableCoseButton - RealNow();
    if (auto* text = CountDown.TryGet()) {
        char line[48];
        // Adding 0.999 before the cast rounds up: 4.2 s left reads 5 and 0.3 s reads 1, so 0 is
        // not shown while time remains.
        std::snprintf(line, sizeof line, "Reward in %d s", static_cast<int>(std::max(0.0, left) + 0.999));
        text->SetText(left > 0 ? line : "Reward earned");
    }
    // Skip goes away as the wait runs out, when the base step brings in the close button.
    SetActive(SkipButton, left > 0);
}

void OfflineAdsBanner::SetOrientation(AdsManager::ScreenOrientation orientation) {
    auto* image = Owner().Get<engine::ui::Image>();
    if (!image) return;
    // An orientation without a picture, or one not named here, leaves the current picture in
    // place.
    if (orientation == AdsManager::ScreenOrientation::LandscapeLeft && Land) image->Sprite = Land;
    if (orientation == AdsManager::ScreenOrientation::Portrait && Port) image->Sprite = Port;
}

void HouseAdScreens::OnCreate() {
    // The first copy to be created stays registered. A later one returns before touching its
    // banners.
    if (Tiverlund::Services::LocalAdService::Screens()) return;  // a second copy of the ads objects
    Tiverlund::Services::LocalAdService::SetScreens(this);
    SetActive(Banner, false);
    SetActive(Rectangle, false);
}

void HouseAdScreens::OnDestroy() {
    if (Tiverlund::Services::LocalAdService::Screens() == this)
        Tiverlund::Services::LocalAdService::SetScreens(nullptr);
}

void HouseAdScreens::OpenFullScreen(AdFormat format, std::function<void()> playerClosed) {
    // Formats other than Rewarded and AppOpen use the interstitial screen.
    auto& screen = format == AdFormat::Rewarded ? Rewarded : format == AdFormat::AppOpen ? AppOpen : Interstitial;
    auto* shown = screen.TryGet();
    // With no screen for the format, playerClosed is dropped without being called.
    if (!shown) return;
    // A line a script or a player's report can find: a full-screen ad covers the game until it is closed.
    engine::Log::Info("house ad {} shown", shown->Owner().Name());
    // The result is ignored on purpose: whether a reward is due is worked out by the ad from its
    // running time, not by the screen.
    shown->ShowAd([playerClosed = std::move(playerClosed)](AdsResult) {
        if (playerClosed) playerClosed();
    });
}

void HouseAdScreens::CloseFullScreen() {
    // The ad is already ending, so a waiting answer must not be called later. After a click on the
    // close button the slot is empty anyway.
    PendingHouseAnswer() = nullptr;
    if (auto* parent = Screens.TryGet()) OfflineAdsFullscreen::Dismiss(*parent);
}

void HouseAdScreens::SetBanner(const void* view, BannerSize size, BannerPosition position, bool visible) {
    // Removing the old entry first keeps at most one per view, so showing a view twice and hiding
    // it once really hides it.
    std::erase_if(m_visible, [view](const View& v) { return v.view == view; });
    if (visible) m_visible.push_back({view, size, position});
    ShowBanners();
}

void HouseAdScreens::ShowBanners() {
    for (auto [object, size] : {std::pair{Banner.TryGet(), BannerSize::Standard},
                                std::pair{Rectangle.TryGet(), BannerSize::MediumRectangle}}) {
        if (!object) continue;
        // One visible view of a size is enough: of two standard banners, hiding one leaves the
        // picture on. The position plays no part here.
        auto it = std::find_if(m_visible.begin(), m_visible.end(), [size](const View& v) { return v.size == size; });
        object->SetActive(it != m_visible.end());
    }
}

// ----------------------------------------------------------------------------------------------- development

void UseOfAds::OnStart() {
    auto& c = AdsController::Instance();
    c.ShowBanner(false);
    c.ShowBanner(true);
}

void UseOfAds::FrameStep() {
    auto& c = AdsController::Instance();
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    if (auto* t = InterstitialLabel.TryGet())
        t->SetText("ShowInterstitial" + yes(c.IsInterstitialReady(true, AdsController::ShowAllAvailableNetworks)));
    if (auto* t = RewardLabel.TryGet()) t->SetText("ShowReward, " + yes(c.IsRewardReady(true)));
}

void UseOfAds::ShowInterstitialClick() {
    AdsController::Instance().ShowInterstitial(nullptr, true, AdsController::ShowAllAvailableNetworks,
                                               AdsController::ShowAllAvailableNetworks);
}

void UseOfAds::ShowRewardClick() {
    // The result is discarded, as this button only tries out the showing of an ad.
    AdsController::Instance().ShowRewardAd([](AdsResult) {}, true);
}

void UseOfAds::HideBanners() { AdsController::Instance().ShowBanner(false); }
void UseOfAds::ShowBanners() { AdsController::Instance().ShowBanner(true); }

}  // namespace Game
