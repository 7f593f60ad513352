/*
 * Decides when interstitial, rewarded, app-open and banner ads may appear and passes the allowed
 * requests to objAdmob. A full-screen request goes through its checks, hides the banners, raises
 * adWasDisplaying and reaches the network after a short real-time delay; the answer then brings
 * the banners back. Banner requests only record a time, which UpdateBanner turns into showing and
 * hiding. AwakeSteps has to run first: it installs an empty network that takes the calls until the
 * remote configuration brings the real one. Delayed actions look the controller up again, since it
 * may be gone by then.
 */
#include "game/services/ads_controller.h"

#include <algorithm>
#include <charconv>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/ad_service.h"
#include "game/services/ads_utilties.h"
#include "game/services/frequent_interstitial.h"
#include "game/services/ids_and_constants.h"
#include "game/services/remote_config_manager.h"

namespace Tiverlund::Ads {

namespace {

using N = RemoteData::RemoteConfigParameterName;
using Quality::MemoryAdvisor;
using Quality::On0TimeScaleHandler;

engine::Ref<AdsController> g_instance;

float Now() { return static_cast<float>(engine::Time::UnscaledTime()); }

// Counts in real time, so ad steps go on while the game's time scale is 0.
void After(float seconds, std::function<void()> action) {
    On0TimeScaleHandler::Instance().Run(seconds, std::move(action));
}

RemoteData::RemoteConfigManager& Remote() { return RemoteData::RemoteConfigManager::Instance(); }

/// A whole number with blanks around it allowed.
std::optional<int> WholeNumber(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    auto last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is tested too: " 40 "
    // gives 40, while "40s", "4 0" and a number too large for int give nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        // At the last part `at` is npos and the count becomes huge, which substr cuts to the end
        // of the text. Empty parts are kept: "30,20" gives two parts, "30," gives "30" and "", and
        // an empty text gives one empty part.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

/// The special locations: a part that is no number ends the list, the earlier ones stay.
std::vector<int> SpecialLocations(const std::string& text) {
    std::vector<int> codes;
    if (text.find_first_not_of(" \t") == std::string::npos) return codes;
    for (const auto& part : Split(text, ',')) {
        auto code = WholeNumber(part);
        // "3, 7,x,9" gives 3 and 7; the 9 is not reached.
        if (!code) break;
        codes.push_back(*code);
    }
    return codes;
}

}  // namespace

// ----------------------------------------------------------------------------------------------- life

AdsController* AdsController::TryInstance() { return g_instance.TryGet(); }

// A controller already in the scene may not have woken yet when the first caller arrives, so its
// AwakeSteps runs here ahead of time. Only when that gives no registered controller is a new
// object made, and the last line relies on adding the component having set g_instance.
AdsController& AdsController::Instance() {
    if (auto* c = g_instance.TryGet()) return *c;
    auto& engine = engine::Engine::Current();
    if (auto* found = engine.FindObjectOfType<AdsController>(true)) {
        found->AwakeSteps();
        if (auto* c = g_instance.TryGet()) return *c;
    }
    auto& object = engine.CreateObject("AdsController");
    engine.DontDestroyOnLoad(object);
    object.Add<AdsController>();
    return *g_instance;
}

// Can be called twice for one controller, from Instance and at its own creation; isAwakeDone makes
// the second call stop early. A second controller destroys itself before it registers, so its
// OnDestroy leaves the listener and g_instance of the first alone.
void AdsController::AwakeSteps() {
    if (auto* app = engine::Application::TryCurrent()) app->SetTargetFrameRate(kTargetFrameRate);
    if (auto* other = g_instance.TryGet(); other && other != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (isAwakeDone) return;
    isAwakeDone = true;
    isTesting = false;
    g_instance = this;
    m_registered = true;
    // Read before loadRemoteParam, which compares the count with a threshold to pick the
    // cool-down.
    if (auto* platform = engine::Platform::TryCurrent())
        totalImpressions = static_cast<int>(platform->Settings().GetInt(TotalImpressionsKey, 0));
    dpxRatio = Game::ScreenUtils::DpxRatio();
    if (!Owner().Parent()) engine::Engine::Current().DontDestroyOnLoad(Owner());
    AdsEnabled = Game::AdsProfiler::AdsEnabled();
    // With the empty network in place the other methods can call objAdmob without testing for
    // null.
    if (!objAdmob) objAdmob = std::make_shared<AdNetworks::AdmobAdsNetworkEmpty>();
    loadRemoteParam();
    RemoteData::RemoteConfigManager::AddListener(*this, &AdsController::OnRemoteConfigLoad);
    // Needs dpxRatio and AdsEnabled from the lines above, as BannerHeight uses both.
    LayOut(AdsEnabled ? BannerHeight() : 0);
}

void AdsController::OnDestroy() {
    if (!m_registered) return;
    RemoteData::RemoteConfigManager::RemoveListener(*this, &AdsController::OnRemoteConfigLoad);
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

// The result stays in memoryState, which ShowAppOpen tests without measuring again.
MemoryAdvisor::MemoryState AdsController::Measure() {
    memoryState = MemoryAdvisor::Instance().GetMemoryState(true);
    return memoryState;
}

// Runs at waking and again when updated remote values arrive, so each setting here must bear being
// set twice.
void AdsController::loadRemoteParam() {
    Measure();
    auto& remote = Remote();
    RewardAdsTime = static_cast<float>(remote.GetDoubleValue(N::RewardAdsTime));
    showExtraBanner = remote.GetLongValue(N::ExtraBanners) != -1;
    adsFailCheckDelay = static_cast<float>(remote.GetDoubleValue(N::AdsFailCheckTime));
    lastFailCheckTime = Now() + adsFailCheckDelay;

    // The text holds two cool-downs in seconds, the second for players with many impressions. With
    // "40,25" and a threshold of 10, a count of 10 still gives 40 and a count of 11 gives 25. If
    // there are not exactly two parts, or the chosen one is no whole number, InterstitialAdsTime
    // keeps its value. The early return means that settings added below it could be skipped.
    auto parts = Split(remote.GetStringValue(N::InterstitialAdTimes), ',');
    if (parts.size() != 2) return;
    const bool afterImpressions = remote.GetLongValue(N::DecInterstImpAfter) < totalImpressions;
    const std::string& chosen = afterImpressions ? parts[1] : parts[0];
    if (auto seconds = WholeNumber(chosen))
        InterstitialAdsTime = static_cast<float>(*seconds);
    else
        engine::Log::Error("The interstitial cool-down \"{}\" is not a whole number", chosen);
}

// Acts on the first report that carries updated values and then stops listening, so the networks
// are built once. The parameters are read even with ads off.
void AdsController::OnRemoteConfigLoad(bool isUpdatedValues, int) {
    if (isOnRemoteConfigLoaded || !isUpdatedValues) return;
    isOnRemoteConfigLoaded = true;
    RemoteData::RemoteConfigManager::RemoveListener(*this, &AdsController::OnRemoteConfigLoad);
    loadRemoteParam();
    if (!AdsEnabled) return;
    InitializeAdmob();
    auto& remote = Remote();
    objAppLovin = std::make_unique<AdNetworks::AppLovinAdsNetwork>(remote.GetStringValue(N::LovinInterstId),
                                                                   remote.GetStringValue(N::LovinRewardId),
                                                                   remote.GetStringValue(N::LovinBannerId));
    // Replaces the deadline for CheckRewardedPreload that loadRemoteParam has just set, so it has
    // to come after that call.
    lastFailCheckTime = kNever;
}

// Without a service the empty network stays in place.
void AdsController::InitializeAdmob() {
    auto* service = Services::AdNetwork::Current();
    if (!service) {
        engine::Log::Info("No ad network: every ad request falls back");
        return;
    }
    auto& remote = Remote();
    auto id = [&](N name) { return remote.GetStringValue(name); };
    AdNetworks::AdmobIds ids;
    ids.Interstitial = {id(N::AdmobInterstitialId), id(N::AdmobInterstitialIdHf), id(N::AdmobInterstitialIdMf)};
    ids.Reward = {id(N::AdmobRewardId), id(N::AdmobRewardIdHf), id(N::AdmobRewardIdMf)};
    ids.Banner = {id(N::AdmobBannerId), id(N::AdmobBannerIdHf), id(N::AdmobBannerIdMf)};
    ids.InterstitialSpecial = id(N::AdmobInterstitialSpecialId);
    ids.AppOpen = id(N::adMobAppOpen);
    ids.RectangleBanner = id(N::adMobRectBannerId);
    ids.ShowAdmobHfFirst = remote.GetBoolValue(N::ShowAdmobHfFirst);
    ids.SpecialLocations = SpecialLocations(id(N::AdmobInterstitialSpecialLoc));
    auto network =
        std::make_shared<AdNetworks::AdmobAdsNetwork>(*service, ids, AdNetworks::AdsUtilties().GetContryGroup());
    // Installed before Initialize is called, because OnAdmobInitialized works through objAdmob and
    // must find the new network there.
    objAdmob = network;
    engine::Ref<AdsController> self = this;
    network->Initialize([self](bool) {
        if (auto* c = self.TryGet()) c->OnAdmobInitialized();
    });
}

void AdsController::OnAdmobInitialized() {
    objAdmob->InitializeAppOpen();
    objAdmob->InitializeInterstitial(false);
    objAdmob->InitializeReward(false);
    if (!MemoryCritical() && !objAdmob->IsInterstitialLoaded(false)) {
        Game::IdsAndConstants::adSpecialLocation = 1;
        objAdmob->LoadInterstitial();
    }
    objAdmob->InitializeBanner();
}

// ----------------------------------------------------------------------------------------------- full screen

bool AdsController::HideBannersOnFullScreenAd() const {
    // The value -1 turns the hiding on, whereas for ExtraBanners and ExtraIntersti -1 means off.
    // With other values the two methods below return at once.
    return Remote().GetLongValue(N::HideBannersOnFullScreenAd) == -1;
}

void AdsController::HideBannersForFullScreen() {
    if (!HideBannersOnFullScreenAd()) return;
    // While this is false UpdateBanner leaves banner changes waiting, so a request made during the
    // ad does not bring the banner up.
    doesNotOtherAd = false;
    if (doesShowBanner) objAdmob->HideBanner();
    // Works on a copy, since a listener may add or remove listeners while it is being told.
    auto listeners = onTempShowHideOtherScreenAds;
    for (auto& [id, listener] : listeners) listener(false);
}

void AdsController::RestoreBanners() {
    if (!HideBannersOnFullScreenAd()) return;
    doesNotOtherAd = true;
    engine::Ref<AdsController> self = this;
    if (doesShowBanner) {
        // HideBannersForFullScreen hid the banner directly and left bannerToggled true, so
        // UpdateBanner would see no change. Dropping the request and making it again later gives
        // it first a hide and then a show to carry out. If a new request has come in meanwhile,
        // its time is kept.
        showBannerRequestTime = -1;
        After(kBannerReRequest, [self] {
            if (auto* c = self.TryGet(); c && c->showBannerRequestTime < 0) c->showBannerRequestTime = Now();
        });
    }
    After(kTempListenersTold, [self] {
        auto* c = self.TryGet();
        if (!c) return;
        auto listeners = c->onTempShowHideOtherScreenAds;
        // Passes on the state at this moment, not the one at scheduling: if another full-screen ad
        // has begun during the delay, the listeners hear false.
        for (auto& [id, listener] : listeners) listener(c->doesNotOtherAd);
    });
}

// The flag outlasts the ad by kDisplayingRelease seconds.
void AdsController::ReleaseDisplayingLater() {
    engine::Ref<AdsController> self = this;
    After(kDisplayingRelease, [self] {
        if (auto* c = self.TryGet()) c->adWasDisplaying = false;
    });
}

AdsCallback AdsController::InterstitialAnswer(AdsCallback callback) {
    engine::Ref<AdsController> self = this;
    return [self, callback = std::move(callback)](AdsResult result) mutable {
        auto* c = self.TryGet();
        // The cool-down starts anew when the answer comes, before the caller hears of it. With
        // InterstitialAdsTime 40, an ad scheduled at 100 s blocks until 140 s, and an answer at
        // 115 s moves that to 155 s.
        if (c) c->interstitialLastTime = Now() + c->InterstitialAdsTime;
        // The callback is taken out before it runs, so a second result for the same answer does
        // not reach the caller again. The caller is answered even when the controller is gone.
        auto answer = std::move(callback);
        callback = nullptr;
        if (answer) answer(result);
        if (!c) return;
        c->ReleaseDisplayingLater();
        c->RestoreBanners();
    };
}

// The caller has made all checks. The cool-down is set already here, so that a second request with
// checkDelay is refused during the short wait before the ad.
void AdsController::ScheduleInterstitial(AdsCallback callback) {
    HideBannersForFullScreen();
    adWasDisplaying = true;
    interstitialLastTime = Now() + InterstitialAdsTime;
    engine::Ref<AdsController> self = this;
    auto answer = InterstitialAnswer(std::move(callback));
    After(InterstitialSmallDelay, [self, answer] {
        if (auto* c = self.TryGet())
            c->objAdmob->ShowInterstitial(answer, c->loadInterstitialOnClose);
        else
            answer(AdsResult::Failed);
    });
}

void AdsController::ShowInterstitial(AdsCallback callback, bool checkDelay, int networkToShow, int periorityNetwork) {
    auto fail = [&callback] {
        if (callback) callback(AdsResult::Failed);
    };
    if (!AdsEnabled) return fail();
    if (!IsInterstitialTimeOk(checkDelay)) return fail();
    // The argument is a set of bits and Admob wins when both are set; with neither, the earlier
    // choice stays.
    if (periorityNetwork & Admob)
        interstitialPeriority = 0;
    else if (periorityNetwork & AppLovin)
        interstitialPeriority = 1;
    loadInterstitialOnClose = false;
    Measure();
    const bool blocked = !Served(networkToShow) || MemoryCritical();
    if (!blocked && objAdmob->IsInterstitialLoaded(true)) {
        if (interstitialPeriority == 0) interstitialPeriority = 1;
        loadInterstitialOnClose = true;
        ScheduleInterstitial(std::move(callback));
        return;
    }
    // The caller is answered first and can go on without an ad. What follows only prepares an ad
    // for a later request.
    fail();
    if (MemoryCritical() || objAdmob->IsInterstitialLoaded(false)) return;
    // IsInterstitialLoadable is asked only while interstitialPeriority is 0; with any other value
    // the load starts without it.
    if (interstitialPeriority != 0 || objAdmob->IsInterstitialLoadable()) objAdmob->LoadInterstitial();
}

// With ads off, the value -1 or too little spacing, it returns without calling the callback, so a
// caller must not wait for an answer.
void AdsController::ShowExtraInterstitial(AdsCallback callback) {
    const int64_t v = Remote().GetLongValue(N::ExtraIntersti);
    if (!AdsEnabled || v == -1) return;
    // Spacing from the last full-screen ad: a third of the deadline, as an absolute time.
    if (Now() < interstitialLastTime / 3) return;
    // Another value, such as 2, answers Failed and starts no load either.
    const bool allowed = v == 0 || v == 1;
    if (!MemoryCritical() && allowed && objAdmob->IsInterstitialLoaded(true)) {
        loadInterstitialOnClose = true;
        ScheduleInterstitial(std::move(callback));
        return;
    }
    if (callback) callback(AdsResult::Failed);
    if (!MemoryCritical() && allowed && !objAdmob->IsInterstitialLoaded(false)) objAdmob->LoadInterstitial();
}

void AdsController::ShowInterstitialWithMiniGame() {
    if (!AdsEnabled) return;
    if (!Remote().GetBoolValue(N::ShowMiniGame)) {
        ShowExtraInterstitial(nullptr);
        return;
    }
    // The mini-game scenes are not part of this game: say so and leave time running.
    engine::Log::Error("Exception    there is no mini-game scene {}", Game::IdsAndConstants::GetRandomMiniGame());
    engine::Time::SetTimeScale(1);
}

// Memory is not part of this test, so ShowInterstitial can still answer Failed after a true here.
bool AdsController::IsInterstitialReady(bool checkDelay, int network) {
    return AdsEnabled && IsInterstitialTimeOk(checkDelay) && Served(network) && objAdmob->IsInterstitialLoaded(true);
}

void AdsController::LoadInterstitial(int network) {
    if (Served(network) && objAdmob->IsInterstitialLoadable() && !objAdmob->IsInterstitialLoaded(false))
        objAdmob->LoadInterstitial();
}

// AdsEnabled is not asked, so rewarded ads still work if it is turned off after the network has
// started.
void AdsController::ShowRewardAd(AdsCallback callback, bool checkDelay) {
    if (!IsRewardTimeOk(checkDelay)) return;  // no answer: the caller asked too soon
    if (MemoryCritical() || !objAdmob->IsRewardLoaded(true)) {
        if (callback) callback(AdsResult::Failed);
        return;
    }
    HideBannersForFullScreen();
    adWasDisplaying = true;
    // Counted from the request and not moved by the answer, unlike the interstitial cool-down.
    // With RewardAdsTime 30, a request at 100 s allows the next after 130 s, however long the ad
    // runs.
    rewardLastTime = Now() + RewardAdsTime;
    engine::Ref<AdsController> self = this;
    // The caller hears the result before the banners are told to return. As with interstitials,
    // the callback is used up by the first result.
    auto answer = [self, callback = std::move(callback)](AdsResult result) mutable {
        auto once = std::move(callback);
        callback = nullptr;
        if (once) once(result);
        if (auto* c = self.TryGet()) {
            c->ReleaseDisplayingLater();
            c->RestoreBanners();
        }
    };
    After(InterstitialSmallDelay, [self, answer]() mutable {
        if (auto* c = self.TryGet())
            c->objAdmob->ShowReward(answer);
        else
            answer(AdsResult::Failed);
    });
}

bool AdsController::IsRewardReady(bool checkDelay) {
    return IsRewardTimeOk(checkDelay) && objAdmob->IsRewardLoaded(true);
}

void AdsController::LoadRewarded(int network) {
    Measure();
    if (Served(network) && !MemoryCritical() && !objAdmob->IsRewardLoaded(false) && objAdmob->IsRewardLoadable())
        objAdmob->LoadReward();
}

void AdsController::ShowAppOpen() {
    adWasDisplaying = true;
    // App-open ads share the cool-down of the interstitials, so a delay-checked interstitial does
    // not follow at once.
    interstitialLastTime = Now() + InterstitialAdsTime;
    if (memoryState != MemoryAdvisor::MemoryState::OK) return;
    engine::Ref<AdsController> self = this;
    // Holds no callback that is used up, so it can run for several results of one ad; each run
    // starts the interstitial cool-down again.
    auto answer = [self](AdsResult result) {
        auto* c = self.TryGet();
        if (!c) return;
        c->interstitialLastTime = Now() + c->InterstitialAdsTime;
        if (result == AdsResult::Finished) {
            c->ReleaseDisplayingLater();
            c->RestoreBanners();
        } else {
            c->HideBannersForFullScreen();
            c->adWasDisplaying = true;
        }
    };
    After(InterstitialSmallDelay, [self, answer] {
        if (auto* c = self.TryGet()) c->objAdmob->ShowAppOpen(answer);
    });
}

bool AdsController::IsAppOpenReady() { return AdsEnabled && objAdmob->IsAppOpenLoaded(); }

// interstitialLastTime and rewardLastTime are the moments at which waiting ends, not those of the
// last ads. The comparison is strict: a deadline of 140 s still refuses at exactly 140 s.
bool AdsController::IsInterstitialTimeOk(bool checkDelay) const { return !checkDelay || Now() > interstitialLastTime; }
bool AdsController::IsRewardTimeOk(bool checkDelay) const { return !checkDelay || Now() > rewardLastTime; }

// Stored at each impression, so AwakeSteps finds the count in the next run. Passing the threshold
// changes the cool-down only when loadRemoteParam runs again.
void AdsController::SaveImpression() {
    ++totalImpressions;
    if (auto* platform = engine::Platform::TryCurrent())
        platform->Settings().SetInt(TotalImpressionsKey, totalImpressions);
}

void AdsController::CheckRewardedPreload() {
    if (Now() < lastFailCheckTime) return;
    // Moved on before the other tests, so a failed test also waits a full adsFailCheckDelay: with
    // 10 s, a check at 100 s is followed by one at 110 s.
    lastFailCheckTime = Now() + adsFailCheckDelay;
    if (!AdsEnabled) return;
    Measure();
    if (!MemoryCritical() && !objAdmob->IsRewardLoaded(false)) objAdmob->LoadReward();
}

// ----------------------------------------------------------------------------------------------- banner

void AdsController::ShowBanner(bool show) {
    // A negative time means no request. Asking again keeps the first time, so a caller that
    // repeats the request does not keep putting off the banner.
    if (!show)
        showBannerRequestTime = -1;
    else if (showBannerRequestTime < 0)
        showBannerRequestTime = Now();
}

// Does nothing while extra banners are on. bannerToggled is left alone, so UpdateBanner still
// handles the dropped request.
void AdsController::ForcefullyHideBanner() {
    if (showExtraBanner) return;
    showBannerRequestTime = -1;
    objAdmob->HideBanner();
}

// Has to be called repeatedly. It acts when the wanted state differs from bannerToggled, and the
// early returns for waiting leave that flag as it is, so the change is tried again on the next
// call. With BannerActivationTime 2, a request at 10 s counts once 12 s have passed.
void AdsController::UpdateBanner() {
    doesShowBanner = showBannerRequestTime >= 0 && Now() - showBannerRequestTime > BannerActivationTime;
    if (doesShowBanner != bannerToggled) {
        if (!AdsEnabled) {
            // With ads off the change is marked as done, or HideBanner would be called every time.
            bannerToggled = doesShowBanner;
            objAdmob->HideBanner();
            return;
        }
        const bool waits = !Game::IdsAndConstants::IsPrivacyAccepted() || !doesNotOtherAd ||
                           (!showExtraBanner && ReactBanner::IsReactBannerVisible());
        if (waits) return;
        // A late request must not put the banner over a panel that has asked it to step aside.
        if (doesShowBanner && bannerHolds > 0) return;
        if (!doesShowBanner) {
            bannerToggled = false;
            bannerShowTime = Now() + bannerFreq;
            objAdmob->HideBanner();
        } else {
            // The room is laid out even if no banner is ready or memory is short.
            LayOut(BannerHeight());
            if (!MemoryCritical() && objAdmob->IsBannerLoaded()) {
                engine::Ref<AdsController> self = this;
                objAdmob->ShowBanner([self](AdsResult result) {
                    auto* c = self.TryGet();
                    if (!c) return;
                    if (result == AdsResult::Finished)
                        c->adWasDisplaying = true;
                    else
                        c->ReleaseDisplayingLater();
                });
            }
            // Set also when nothing could be shown, so the next attempt comes with the cycle below
            // and not on the next call.
            bannerToggled = true;
            bannerShowTime = Now() + bannerFreq;
        }
    }
    // Renews the banner in cycles: once bannerFreq seconds have passed the request is dropped, the
    // next call hides the banner, and a new request follows later. With bannerFreq 60, a banner
    // shown at 100 s is dropped after 160 s.
    if (doesShowBanner && Now() > bannerShowTime) {
        showBannerRequestTime = -1;
        engine::Ref<AdsController> self = this;
        After(kBannerPeriodReRequest, [self] {
            if (auto* c = self.TryGet(); c && c->showBannerRequestTime < 0) c->showBannerRequestTime = Now();
        });
    }
}

float AdsController::BannerHeight() const {
    if (!AdsEnabled) return 0;
    // The height is scaled down to pick a band and the result scaled up again. A height of 1920 at
    // ratio 2 gives 960, so 130, and with a scale ratio of 1 the result is 260. Exactly 720 falls
    // in the 90 band and exactly 400 in the 43 band. The lower bound on the scale ratio prevents a
    // division by zero.
    const float h = engine::ui::Screen::Height() / dpxRatio;
    const float base = h > 720 ? 130.0f : h > 400 ? 90.0f : 43.0f;
    return base * Game::ScreenUtils::DpxRatio() / std::max(Game::ScreenUtils::ScaleRatio(), 1e-3f);
}

void AdsController::LayOut(float b) {
    // Copies: a banner panel deactivated here removes itself from the list.
    auto content = mainPanel;
    auto banners = bannerPanel;
    // Panels that no longer exist are skipped and their entries stay. An extraSpace of 10 and a
    // banner height of 90 give a size and an offset of 100.
    for (auto& entry : content) {
        if (auto* rect = entry.panel.TryGet()) {
            rect->SetSizeDelta({0, entry.extraSpace + b});
            rect->SetAnchoredPosition({0, entry.extraSpace + b});
        }
    }
    for (auto& ref : banners) {
        if (auto* rect = ref.TryGet()) {
            // A height of 0, as with ads off, switches the banner panels off altogether.
            rect->Owner().SetActive(b != 0);
            rect->SetSizeDelta({0, -b});
            rect->SetAnchoredPosition({0, b});
        }
    }
}

// Removing first means that adding a panel twice renews its entry and does not double it.
void AdsController::AddMainPanel(engine::ui::RectTransform& panel, float extraSpace, bool isStretchedAnchor) {
    RemoveMainPanel(panel);
    mainPanel.push_back({&panel, extraSpace, panel.Size().y, isStretchedAnchor});
    LayOut(BannerHeight());
}

void AdsController::RemoveMainPanel(engine::ui::RectTransform& panel) {
    std::erase_if(mainPanel, [&](const BannerPanelContainer& e) { return e.panel.TryGet() == &panel; });
    LayOut(BannerHeight());
}

// A panel already listed is not added again. With ads off, the layout deactivates it straight
// away.
void AdsController::AddBannerPanel(engine::ui::RectTransform& panel) {
    auto same = [&](const auto& ref) { return ref.TryGet() == &panel; };
    if (std::none_of(bannerPanel.begin(), bannerPanel.end(), same)) bannerPanel.emplace_back(&panel);
    LayOut(BannerHeight());
}

// Can run from inside LayOut when a deactivated panel takes itself off the list; the layout
// started here then works on the shorter list.
void AdsController::RemoveBannerPanel(engine::ui::RectTransform& panel) {
    std::erase_if(bannerPanel, [&](const auto& ref) { return ref.TryGet() == &panel; });
    LayOut(BannerHeight());
}

// The listener is called at once with the present state, so one added during a full-screen ad
// starts out right. The returned id is what RemoveTempAdListener needs.
int AdsController::AddTempAdListener(TempShowHideScreensOtherAds listener) {
    int id = m_nextListener++;
    onTempShowHideOtherScreenAds.emplace_back(id, listener);
    listener(doesNotOtherAd);
    return id;
}

// A round of calls already under way uses its own copy, so a listener removed during it can still
// be called once more.
void AdsController::RemoveTempAdListener(int listener) {
    std::erase_if(onTempShowHideOtherScreenAds, [&](const auto& entry) { return entry.first == listener; });
}

}  // namespace Tiverlund::Ads
