/*
 * Loads, holds and shows interstitial, rewarded and app-open ads and a banner through the ad
 * service. The full-screen formats share a pattern: the service's load callback yields an ad
 * object, whose events then update the loaded flags and answer the caller's stored callback.
 * Interstitial and rewarded loads choose an ad unit by tier, drop a tier that fails and load again
 * with the next. A full-screen show needs an ad loaded beforehand; without one the caller gets
 * Failed at once. Handlers lock a weak pointer to the adapter, so it must be owned by a
 * shared_ptr, or they would do nothing.
 */
#include "game/services/ads_network.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/memory_advisor.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/admob_banner_ad.h"
#include "game/services/ads_controller.h"
#include "game/services/ids_and_constants.h"

namespace Tiverlund::Ads::AdNetworks {

namespace {

using Services::AdError;
using Services::AdFormat;
using Tiverlund::Quality::On0TimeScaleHandler;

void Queue(float delay, std::function<void()> action) { On0TimeScaleHandler::Instance().Run(delay, std::move(action)); }

bool MemoryCritical() {
    using State = Tiverlund::Quality::MemoryAdvisor::MemoryState;
    return Tiverlund::Quality::MemoryAdvisor::Instance().GetMemoryState(false) == State::Critical;
}

}  // namespace

// ----------------------------------------------------------------------------------------------- ad units

AdUnits::Used AdUnits::Choose(bool showFirstTierFirst, int countryGroup) const {
    // With all three ids set and no first-tier preference, country group 1 gets FirstTier, group 2
    // gets SecondTier and other groups get Default. With the preference on, the order is
    // FirstTier, SecondTier, Default whatever the group. An empty id counts as a tier that is not
    // there, which is how StepDown takes one out.
    if (!FirstTier.empty() && (showFirstTierFirst || countryGroup == 1)) return Used::FirstTier;
    if (!SecondTier.empty() && (showFirstTierFirst || countryGroup == 2)) return Used::SecondTier;
    return Default.empty() ? Used::None : Used::Default;
}

const std::string& AdUnits::Id(Used used) const {
    static const std::string none;
    switch (used) {
        case Used::FirstTier:
            return FirstTier;
        case Used::SecondTier:
            return SecondTier;
        case Used::Default:
            return Default;
        default:
            return none;
    }
}

bool AdUnits::StepDown(Used failed) {
    // Clearing the id is lasting: later loads by this adapter skip the tier too, not just the
    // retry. Default is never cleared and returns false, so a chain of failures ends there, after
    // at most two retries.
    if (failed == Used::FirstTier) FirstTier.clear();
    if (failed == Used::SecondTier) SecondTier.clear();
    return failed == Used::FirstTier || failed == Used::SecondTier;
}

// ----------------------------------------------------------------------------------------------- adapter

AdmobAdsNetwork::AdmobAdsNetwork(Services::IAdService& service, AdmobIds ids, int countryGroup)
    : m_service(service), m_ids(std::move(ids)), m_countryGroup(countryGroup) {}

void AdmobAdsNetwork::Answer(AdsCallback& pending, AdsResult result) {
    // The callback is taken out before it is called, so it may start another show and store a new
    // callback without losing it here, and a second answer for the same show finds nothing. The
    // explicit null is needed because a moved-from std::function is left in an unspecified state.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
}

void AdmobAdsNetwork::Initialize(std::function<void(bool)> isInitialized) {
    double now = engine::Time::UnscaledTime();
    if (!m_isInisialized && !m_isInitializing && !MemoryCritical()) {
        m_isInitializing = true;
        // A start that has not reported back by this time is given up: a later Initialize call
        // clears the busy flag below, and the call after that can start anew.
        m_lastInitializingTry = now + kInitializeAbandonAfter;
        std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
        m_service.Initialize([weak, isInitialized](const Services::IAdService::AdapterStatus& status) {
            auto self = weak.lock();
            if (!self) return;
            self->m_isInisialized = true;
            self->m_isInitializing = false;
            for (const auto& [name, ready] : status)
                engine::Log::Error("aaa Adapter: {}{}", name, ready ? " is initialized." : " not ready.");
            if (isInitialized) isInitialized(self->m_isInisialized);
        });
        return;
    }
    if (m_isInitializing && now > m_lastInitializingTry) m_isInitializing = false;
    // A caller must check m_isInisialized itself, as InitializeAppOpen does: while that is still
    // false it calls Initialize again, so it polls at this delay until the start is done.
    if (isInitialized) Queue(kBusyAnswerDelay, [isInitialized] { isInitialized(true); });
}

// ----------------------------------------------------------------------------------------------- interstitial

bool AdmobAdsNetwork::UsesSpecialInterstitial() const {
    const auto& codes = m_ids.SpecialLocations;
    // The location code is read when the ad is loaded, not when it is shown, so it has to be set
    // before the load to select the special unit.
    return !m_ids.InterstitialSpecial.empty() &&
           std::find(codes.begin(), codes.end(), Game::IdsAndConstants::adSpecialLocation) != codes.end();
}

void AdmobAdsNetwork::LoadInterstitial() {
    if (m_isLoadingInterstitial) return;
    AskInitialize();
    if (m_isInterstitialLoaded) return;
    bool special = UsesSpecialInterstitial();
    // None marks a special load, whose failure neither uses up a tier nor starts a retry.
    auto used = special ? AdUnits::Used::None : m_ids.Interstitial.Choose(m_ids.ShowAdmobHfFirst, m_countryGroup);
    const std::string& id = special ? m_ids.InterstitialSpecial : m_ids.Interstitial.Id(used);
    if (special) engine::Log::Error("aaa Special location");
    if (id.empty()) return;
    m_isLoadingInterstitial = true;
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    m_service.Load(AdFormat::Interstitial, id,
                   [weak, used, special](std::shared_ptr<Services::IFullScreenAd> ad, std::optional<AdError> error) {
                       auto self = weak.lock();
                       if (!self) return;
                       if (ad && !error) {
                           self->OnInterstitialLoaded(std::move(ad), used, special);
                           return;
                       }
                       AdError e = error.value_or(AdError{0, "no ad", ""});
                       engine::Log::Error("aaa Admob inters OnAdailedToLoad_ {} _ {}", e.Code, e.Message);
                       // The loading flag has to fall before the retry below, since
                       // LoadInterstitial returns at once while it is set.
                       self->m_isLoadingInterstitial = false;
                       self->m_isInterstitialLoaded = false;
                       // A show that failed to open leaves its callback pending, and a later
                       // failed load answers it here; with nothing pending the call does nothing.
                       Answer(self->m_interstitialCallback, AdsResult::Failed);
                       if (!special && self->m_ids.Interstitial.StepDown(used)) self->LoadInterstitial();
                   });
}

void AdmobAdsNetwork::OnInterstitialLoaded(std::shared_ptr<Services::IFullScreenAd> ad, AdUnits::Used, bool) {
    if (m_interstitial) m_interstitial->Destroy();
    m_interstitial = std::move(ad);
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    m_interstitial->OnFailedToShow = [weak](const AdError&) {
        if (auto self = weak.lock()) self->m_isInterstitialLoaded = false;  // no answer
    };
    m_interstitial->OnOpened = [] {
        Queue(0, [] {
            if (auto* controller = AdsController::TryInstance()) controller->SaveImpression();
        });
    };
    m_interstitial->OnClosed = [weak] {
        Queue(0, [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The loaded flag falls first, or the reload would stop at LoadInterstitial's loaded
            // check.
            self->m_isInterstitialLoaded = false;
            if (self->m_loadInterstitialOnClose) self->LoadInterstitial();
            Answer(self->m_interstitialCallback, AdsResult::Finished);
        });
    };
    m_isInterstitialLoaded = true;
    m_isLoadingInterstitial = false;
}

bool AdmobAdsNetwork::IsInterstitialLoaded(bool) {
    if (m_interstitial) return m_isInterstitialLoaded || m_interstitial->CanShowAd();
    engine::Log::Warning("is admob int not loaded and no ad object");
    return false;
}

void AdmobAdsNetwork::ShowInterstitial(AdsCallback callback, bool loadOnClose) {
    m_interstitialCallback = std::move(callback);
    if (!m_interstitial || !m_isInterstitialLoaded) {
        Answer(m_interstitialCallback, AdsResult::Failed);
        return;
    }
    m_loadInterstitialOnClose = loadOnClose;
    m_interstitial->Show();
}

// ----------------------------------------------------------------------------------------------- rewarded

void AdmobAdsNetwork::LoadReward() {
    if (m_isLoadingReward) return;
    AskInitialize();
    if (IsRewardLoaded(false)) return;
    auto used = m_ids.Reward.Choose(m_ids.ShowAdmobHfFirst, m_countryGroup);
    if (used == AdUnits::Used::None) return;
    m_isLoadingReward = true;
    Queue(0, [] { engine::Log::Error("aaaMobReward loading"); });
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    m_service.Load(AdFormat::Rewarded, m_ids.Reward.Id(used),
                   [weak, used](std::shared_ptr<Services::IFullScreenAd> ad, std::optional<AdError> error) {
                       auto self = weak.lock();
                       if (!self) return;
                       if (ad && !error) {
                           self->OnRewardLoaded(std::move(ad), used);
                           return;
                       }
                       AdError e = error.value_or(AdError{0, "no ad", ""});
                       engine::Log::Error("Rewarded ad failed to load an ad with error : {}", e.Message);
                       engine::Log::Error("aaaMobReward failed to load_{}_{}", e.Code, e.Message);
                       self->m_isLoadingReward = false;
                       self->m_isRewardLoaded = false;
                       if (used == AdUnits::Used::FirstTier) engine::Log::Error("aaaMobReward Hf failed");
                       if (used == AdUnits::Used::SecondTier) engine::Log::Error("aaaMobReward Mf failed");
                       // For country group 2 without the first-tier preference, a failed
                       // SecondTier is cleared and LoadReward picks Default; if that fails too,
                       // StepDown returns false and the format waits for the next LoadReward call.
                       // The loading flag was cleared above so that this retry passes the guard.
                       if (self->m_ids.Reward.StepDown(used)) self->LoadReward();
                   });
}

void AdmobAdsNetwork::OnRewardLoaded(std::shared_ptr<Services::IFullScreenAd> ad, AdUnits::Used) {
    if (m_reward) m_reward->Destroy();
    m_reward = std::move(ad);
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    m_reward->OnReward = [weak](const Services::AdReward& reward) {
        auto self = weak.lock();
        if (!self) return;
        engine::Log::Error("aaa {},{}", reward.Type, reward.Amount);
        // The reward answers directly, while closing goes through the queue. Answer empties the
        // stored callback, so after a Finished the Skipped from OnClosed reaches nobody.
        Answer(self->m_rewardCallback, AdsResult::Finished);
    };
    // Every show gets one answer: an early close is Skipped, a show that fails is Failed.
    m_reward->OnClosed = [weak] {
        Queue(0, [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->m_isLoadingReward = false;
            self->m_isRewardLoaded = false;
            Answer(self->m_rewardCallback, AdsResult::Skipped);
        });
    };
    m_reward->OnFailedToShow = [weak](const AdError&) {
        if (auto self = weak.lock()) Answer(self->m_rewardCallback, AdsResult::Failed);
    };
    Queue(0, [] { engine::Log::Error("aaaMobReward loaded house"); });
    m_isLoadingReward = false;
    m_isRewardLoaded = true;
}

void AdmobAdsNetwork::ShowReward(AdsCallback callback) {
    // A refused request is answered directly and leaves m_rewardCallback untouched, so a callback
    // still waiting there keeps its place.
    if (!IsRewardLoaded(false)) {
        if (callback) callback(AdsResult::Failed);
        return;
    }
    m_rewardCallback = std::move(callback);
    m_reward->Show();
}

// ----------------------------------------------------------------------------------------------- app open

void AdmobAdsNetwork::InitializeAppOpen() {
    if (m_isInisialized) {
        LoadAppOpen();
        return;
    }
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    Initialize([weak](bool ready) {
        if (auto self = weak.lock(); self && ready) self->InitializeAppOpen();
    });
}

void AdmobAdsNetwork::LoadAppOpen() {
    AskInitialize();
    if (IsAppOpenLoaded() || m_ids.AppOpen.empty()) return;
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    m_service.Load(
        AdFormat::AppOpen, m_ids.AppOpen,
        [weak](std::shared_ptr<Services::IFullScreenAd> ad, std::optional<AdError> error) {
            // The ad and the error are captured by value: the shared pointer keeps the ad alive
            // until the queued step runs, by which time the adapter may be gone.
            Queue(0, [weak, ad, error] {
                auto self = weak.lock();
                if (!self) return;
                if (!ad || error) {
                    self->m_isOpenAppLoaded = false;
                    engine::Log::Error("aaaFailed to load the ad. AppOpen {}",
                                       error ? error->Message : std::string("no ad"));
                    return;
                }
                self->m_openApp = ad;
                self->m_isOpenAppLoaded = true;
                auto* engine = engine::Engine::TryCurrent();
                // The ad shows itself on arrival only while the Splash scene is active and privacy
                // is accepted; otherwise it is held until ShowAppOpen is called.
                if (Game::IdsAndConstants::IsPrivacyAccepted() && engine && engine->ActiveScene().Name() == "Splash") {
                    self->HideBanner();
                    self->ShowAppOpen(std::move(self->m_openAppCallback));
                }
            });
        });
}

void AdmobAdsNetwork::ShowAppOpen(AdsCallback callback) {
    // Refusing before m_openAppCallback is replaced lets a show already on screen keep its
    // callback.
    if (!IsAppOpenLoaded() || m_isAppOpenShowingAd) {
        if (callback) callback(AdsResult::Failed);
        return;
    }
    m_openAppCallback = std::move(callback);
    std::weak_ptr<AdmobAdsNetwork> weak = weak_from_this();
    // The pending answer stays after answering: one show answers Skipped on opening, then Finished.
    auto answer = [weak](AdsResult result) {
        if (auto self = weak.lock(); self && self->m_openAppCallback) self->m_openAppCallback(result);
    };
    m_openApp->OnOpened = [weak, answer] {
        Queue(0, [weak, answer] {
            if (auto self = weak.lock()) {
                self->m_isAppOpenShowingAd = true;
                // The flag falls on opening because an app-open ad can be shown only once; the
                // object itself stays, as its closing event is still to come.
                self->m_isOpenAppLoaded = false;
                answer(AdsResult::Skipped);
            }
        });
    };
    m_openApp->OnClosed = [weak, answer] {
        Queue(0, [weak, answer] {
            if (auto self = weak.lock()) {
                // Releasing the ad in the queued step keeps the adapter from dropping it inside
                // the ad's own event, while one of its handlers is running.
                self->m_openApp.reset();
                self->m_isAppOpenShowingAd = false;
                self->m_isOpenAppLoaded = false;
                answer(AdsResult::Finished);
            }
        });
    };
    m_openApp->OnFailedToShow = [weak, answer](const AdError& e) {
        Queue(0, [weak, answer, e] {
            if (auto self = weak.lock()) {
                engine::Log::Error("aaa Failed to present the openapp ad (reason: {})", e.Message);
                self->m_openApp.reset();
                self->m_isOpenAppLoaded = false;
                answer(AdsResult::Skipped);
            }
        });
    };
    m_openApp->Show();
}

// ----------------------------------------------------------------------------------------------- banner

void AdmobAdsNetwork::InitializeBanner() {
    // Before the service is ready this call only asks for the start and builds no banner; a later
    // call has to do that.
    if (!m_isInisialized) {
        AskInitialize();
        return;
    }
    if (!smartBannerAd) {
        smartBannerAd = std::make_shared<AdmobBannerAd>(
            m_service, Services::BannerSize::Standard, m_ids.Banner, m_ids.ShowAdmobHfFirst, true, true, m_countryGroup,
            Services::BannerPosition::TopRight, [](const Services::AdValue&) {});
    }
    smartBannerAd->InitializeBanner();
}

bool AdmobAdsNetwork::IsBannerLoaded() {
    // Asking has a side effect: without a banner object the call starts setting one up.
    if (!smartBannerAd) {
        InitializeBanner();
        return false;
    }
    return smartBannerAd->IsBannerLoaded();
}

void AdmobAdsNetwork::ShowBanner(AdsCallback callback) {
    if (!smartBannerAd) {
        InitializeBanner();
        // Skipped tells the caller that nothing was shown: this call only begins the set-up, and
        // the banner has to be asked for again.
        if (callback) callback(AdsResult::Skipped);
        return;
    }
    smartBannerAd->ShowBanner(std::move(callback));
}

void AdmobAdsNetwork::HideBanner() {
    if (!smartBannerAd) {
        // Hiding also sets the banner up when there is none, so a hide can be the call that
        // creates it.
        InitializeBanner();
        return;
    }
    smartBannerAd->HideBanner();
}

}  // namespace Tiverlund::Ads::AdNetworks
