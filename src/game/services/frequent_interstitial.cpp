/*
 * Announces and shows an interstitial whenever a real-time deadline passes, and manages one shared
 * rectangle banner for the components that show or cover it. For the interstitial, the frame step
 * checks readiness, opens the panel with its countdown, and a delayed step shows the ad; remote
 * values set the delays and the network. The rectangle is created once fresh remote values arrive,
 * outlives the components using it, and is dropped by a static reset. Delayed callbacks hold weak
 * references and check them, because their component may be gone by then.
 */
#include "game/services/frequent_interstitial.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/admob_banner_ad.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"
#include "game/services/remote_config_manager.h"

namespace Tiverlund::Ads {

namespace {

using N = RemoteData::RemoteConfigParameterName;

float Now() { return static_cast<float>(engine::Time::UnscaledTime()); }

void After(float seconds, std::function<void()> action) {
    Quality::On0TimeScaleHandler::Instance().Run(seconds, std::move(action));
}

bool isReactBannerVisible = false;

std::shared_ptr<AdNetworks::AdmobBannerAd>& TheRectangle() {
    // The initializer runs once, so the reset is registered a single time however often the banner
    // is asked for; the reset itself calls back in here only after initialization is over.
    static std::shared_ptr<AdNetworks::AdmobBannerAd> banner = [] {
        engine::Engine::RegisterStaticReset([] {
            TheRectangle().reset();
            isReactBannerVisible = false;
        });
        return std::shared_ptr<AdNetworks::AdmobBannerAd>{};
    }();
    return banner;
}

}  // namespace

// ----------------------------------------------------------------------------------------------- frequent

void FrequentInterstitial::OnCreate() {
    if (auto* panel = panelToShow.TryGet()) panel->SetActive(false);
}

void FrequentInterstitial::OnStart() {
    m_subscribed = true;
    RemoteData::RemoteConfigManager::AddListener(*this, &FrequentInterstitial::OnRemoteConfigLoad);
    if (auto* app = engine::Application::TryCurrent())
        app->PauseChanged.Add(*this, &FrequentInterstitial::OnApplicationPause);
    panelResetTime();
}

void FrequentInterstitial::OnDestroy() {
    if (m_subscribed) RemoteData::RemoteConfigManager::RemoveListener(*this, &FrequentInterstitial::OnRemoteConfigLoad);
    if (auto* app = engine::Application::TryCurrent())
        app->PauseChanged.Remove(*this, &FrequentInterstitial::OnApplicationPause);
}

void FrequentInterstitial::OnRemoteConfigLoad(bool, int) {
    // The first result is taken whether fresh or not, and listening ends there, so a later load
    // cannot overwrite a delay that ShowStep has doubled.
    m_subscribed = false;
    RemoteData::RemoteConfigManager::RemoveListener(*this, &FrequentInterstitial::OnRemoteConfigLoad);
    auto& remote = RemoteData::RemoteConfigManager::Instance();
    delayToShowFreq = static_cast<float>(remote.GetDoubleValue(N::delayToShowFreq));
    countDownTimeFreq = static_cast<float>(remote.GetDoubleValue(N::countDownTimeFreq));
    decideNetwork();
    panelResetTime();
}

// Both pausing and resuming restart the full delay, so time spent away never leads straight to an
// announcement.
void FrequentInterstitial::OnApplicationPause(bool) { panelResetTime(); }

void FrequentInterstitial::panelResetTime() { showPanelTimeCount = Now() + delayToShowFreq; }

void FrequentInterstitial::decideNetwork() {
    freqIntersti = RemoteData::RemoteConfigManager::Instance().GetLongValue(N::FreqIntersti);
    adNetwork = freqIntersti == 1   ? AdsController::Admob
                : freqIntersti == 2 ? AdsController::AppLovin
                                    : AdsController::ShowAllAvailableNetworks;
}

void FrequentInterstitial::loaAd() {
    Game::IdsAndConstants::adSpecialLocation = kLocationCode;
    AdsController::Instance().LoadInterstitial(adNetwork);
}

bool FrequentInterstitial::isEnougTime() const {
    // Counts interstitials shown from anywhere in the game: with a delay of 120 at time 500, the
    // last one must have been shown before 440.
    return AdsController::Instance().GetLastInterstitialShownTIme() < Now() - delayToShowFreq / 2;
}

void FrequentInterstitial::FrameStep() {
    if (Now() <= showPanelTimeCount) return;
    if (AdsController::Instance().IsInterstitialReady(false, adNetwork)) {
        // The deadline moves before the check below, so a recent ad costs a whole delay rather
        // than a retry each frame, and no second announcement starts during a countdown shorter
        // than the delay.
        panelResetTime();
        if (!isEnougTime()) return;
        if (auto* panel = panelToShow.TryGet()) panel->SetActive(true);
        showCountDown(static_cast<int>(std::nearbyint(countDownTimeFreq)));  // halves to even
        engine::Ref<FrequentInterstitial> self = this;
        After(countDownTimeFreq, [self] {
            if (auto* f = self.TryGet()) f->ShowStep();
        });
        return;
    }
    // One load request is made per shown ad; after that the step only looks again every
    // kRetryAfterNoAd seconds until something is ready.
    if (!haveTriedToLoadAd) {
        haveTriedToLoadAd = true;
        loaAd();
    }
    showPanelTimeCount = Now() + kRetryAfterNoAd;
}

void FrequentInterstitial::ShowStep() {
    panelResetTime();
    if (auto* panel = panelToShow.TryGet()) panel->SetActive(false);
    // Checked again because another interstitial may have been shown during the countdown.
    if (!isEnougTime()) return;
    haveTriedToLoadAd = false;
    Game::IdsAndConstants::adSpecialLocation = kLocationCode;
    AdsController::Instance().ShowInterstitial(nullptr, false, adNetwork, AdsController::ShowAllAvailableNetworks);
    ++shownInCurrentSession;
    // The cast keeps the low 16 bits, so 65537 would act as 1.
    const auto doubleAfter =
        static_cast<int16_t>(RemoteData::RemoteConfigManager::Instance().GetLongValue(N::incFreqTime));
    // Equality makes the doubling happen once: with a value of 3, the third ad turns 120 into 240.
    // Zero or a negative value never matches, as the count is at least 1 here. The deadline set at
    // the top of this step still uses the old delay.
    if (shownInCurrentSession == doubleAfter) delayToShowFreq *= 2;
}

// Each call shows one number and schedules the next: 3 appears, is hidden after 0.7 s, and 2
// follows at 1 s. The call for 1 returns before scheduling anything, so that number is not blinked
// off.
void FrequentInterstitial::showCountDown(int seconds) {
    auto* label = text.TryGet();
    if (!label) return;
    label->Owner().SetActive(true);
    label->SetText("Showing Ad! in " + std::to_string(seconds) + " seconds");
    if (seconds - 1 <= 0) return;
    engine::Ref<FrequentInterstitial> self = this;
    After(kCountDownHide, [self] {
        if (auto* f = self.TryGet(); f && f->text) f->text->Owner().SetActive(false);
    });
    After(1, [self, seconds] {
        if (auto* f = self.TryGet()) f->showCountDown(seconds - 1);
    });
}

// ----------------------------------------------------------------------------------------------- reactive banner

AdNetworks::AdmobBannerAd* ReactBanner::Banner() { return TheRectangle().get(); }
bool ReactBanner::IsReactBannerVisible() { return isReactBannerVisible; }

// Without a rectangle it waits for remote values; with one it shows it shortly afterwards, if ads
// are on, privacy is accepted and the object is still active. Clearing isClosed arms onClose for
// this round.
void ReactBanner::OnEnable() {
    showAds = Game::AdsProfiler::AdsEnabled();
    isClosed = false;
    if (!TheRectangle()) {
        m_listening = true;
        RemoteData::RemoteConfigManager::AddListener(*this, &ReactBanner::OnRemoteConfigLoad);
    } else if (showAds && Game::IdsAndConstants::IsPrivacyAccepted()) {
        engine::Ref<ReactBanner> self = this;
        After(0.1f, [self] {
            if (auto* r = self.TryGet(); r && r->Owner().ActiveInHierarchy()) showAd(r->bannerPosition, true);
        });
    }
    engine::Ref<ReactBanner> self = this;
    m_tempListener = AdsController::Instance().AddTempAdListener([self](bool show) {
        if (auto* r = self.TryGet()) r->tempShowHideAd(show);
    });
}

void ReactBanner::OnRemoteConfigLoad(bool isUpdatedValues, int) {
    // Values that were not updated leave the listener in place, so a later load can still create
    // the rectangle.
    if (!isUpdatedValues) return;
    // Cleared before the object may be switched off below, so onClose does not remove the listener
    // a second time.
    m_listening = false;
    RemoteData::RemoteConfigManager::RemoveListener(*this, &ReactBanner::OnRemoteConfigLoad);
    if (!showAds) {
        Owner().SetActive(false);
        return;
    }
    auto* service = Services::AdNetwork::Current();
    // Another component may have created the shared rectangle in the meantime; it is kept, not
    // replaced.
    if (TheRectangle() || !service) return;
    AdNetworks::AdUnits units{RemoteData::RemoteConfigManager::Instance().GetStringValue(N::adMobRectBannerId), "", ""};
    TheRectangle() =
        std::make_shared<AdNetworks::AdmobBannerAd>(*service, Services::BannerSize::MediumRectangle, units, false,
                                                    false, true, 0, bannerPosition, [](const Services::AdValue&) {});
    TheRectangle()->Initialize();
    TheRectangle()->InitializeBanner();
}

void ReactBanner::showAd(Services::BannerPosition adPosition, bool updatePosition) {
    auto* banner = Banner();
    if (!Game::IdsAndConstants::IsPrivacyAccepted() || !Game::AdsProfiler::AdsEnabled()) return;
    // A rectangle that has not loaded yet is skipped before the normal banner is touched, so the
    // player does not lose one for nothing.
    if (!banner || !banner->IsBannerLoaded()) return;
    isReactBannerVisible = true;
    auto& controller = AdsController::Instance();
    if (!controller.ShowExtraBanner()) controller.ForcefullyHideBanner();
    banner->ShowBanner(nullptr);
    if (updatePosition) banner->SetPosition(adPosition);
}

void ReactBanner::hideAd() {
    if (auto* banner = Banner()) {
        banner->HideBanner();
        isReactBannerVisible = false;
    }
}

void ReactBanner::tempShowHideAd(bool show) {
    doesNotOtherAd = show;
    // Only false acts on the banner; true does not bring a hidden rectangle back.
    if (!show) hideAd();
}

void ReactBanner::onClose() {
    // Disabling and destroying both end up here, and the guard lets only the first through. It
    // starts out true, so a component that was never enabled leaves the banners and listeners
    // alone.
    if (isClosed) return;
    isClosed = true;
    // TryInstance because the controller may already be gone during teardown; the rectangle is
    // still hidden below in that case.
    if (auto* controller = AdsController::TryInstance()) {
        controller->ShowBanner(showBannerOnClose);
        controller->RemoveTempAdListener(m_tempListener);
    }
    if (m_listening) RemoteData::RemoteConfigManager::RemoveListener(*this, &ReactBanner::OnRemoteConfigLoad);
    m_listening = false;
    hideAd();
}

void ReactBannerHide::OnDisable() {
    // The rectangle keeps its earlier position because updatePosition is false, so Center is not
    // applied; showAd still makes its own privacy, ads and loading checks.
    if (showReactOnClose) ReactBanner::showAd(Services::BannerPosition::Center, false);
}

}  // namespace Tiverlund::Ads
