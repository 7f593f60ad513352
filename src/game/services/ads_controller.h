#pragma once
// The one persistent component through which the game shows ads. It owns the network adapter, takes its timing
// from the remote parameters and decides for every request whether an ad may show. Every delay runs on the
// real-time queue and every cool-down compares real time, so ads work on while the game stands still.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/memory_advisor.h"
#include "game/services/ads_network.h"

namespace engine::ui {
class RectTransform;
}

namespace Tiverlund::Ads {

using AdNetworks::AdsCallback;
using Game::AdsResult;

class AdsController : public engine::Component {
public:
    static constexpr float REWARD_DELAY = 2.0f;                  ///< s, the first rewarded cool-down
    static constexpr const char* INTERSTITIAL_DELAYs = "10,45";  ///< s, before and after the impressions below
    static constexpr int DEC_INTERST_AFTER_IMPRE = 7;
    static constexpr float AdsFailCheckTime = 70.0f;       ///< s between rewarded preload checks
    static constexpr float bannerFreq = 50.0f;             ///< s a banner stays up
    static constexpr float BannerActivationTime = 5.0f;    ///< s a banner request waits
    static constexpr float InterstitialSmallDelay = 0.1f;  ///< s from the decision to the show
    static constexpr float kDisplayingRelease = 3.0f;      ///< s after an answer before another ad may show
    static constexpr float kBannerReRequest = 5.9f;        ///< s after a full-screen ad
    static constexpr float kTempListenersTold = 6.3f;      ///< s after a full-screen ad
    static constexpr float kBannerPeriodReRequest = 5.1f;  ///< s after a banner period
    static constexpr float kNever = -110.0f;               ///< a deadline long past
    static constexpr int kTargetFrameRate = 30;            ///< frames a second
    static constexpr const char* TotalImpressionsKey = "totalAdImp";

    enum AdNetworkType : int { ShowAllAvailableNetworks = 1, Admob = 2, AppLovin = 16 };
    enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, ReactBanner = 3, OpenApp = 4 };
    using TempShowHideScreensOtherAds = std::function<void(bool)>;

    struct BannerPanelContainer {
        engine::Ref<engine::ui::RectTransform> panel;
        float extraSpace = 0;
        float size = 1000;
        bool isStretchedAnchor = true;
    };

    /// The ads' test mode, which opens the cheat panel even in a release build; cleared as the controller starts.
    bool isTesting = false;

    /// The registered controller; made as a persistent object when there is none.
    static AdsController& Instance();
    static AdsController* TryInstance();

    void ShowInterstitial(AdsCallback callback, bool checkDelay, int networkToShow = ShowAllAvailableNetworks,
                          int periorityNetwork = ShowAllAvailableNetworks);
    void ShowExtraInterstitial(AdsCallback callback = nullptr);
    void ShowInterstitialWithMiniGame();
    bool IsInterstitialReady(bool checkDelay, int network = ShowAllAvailableNetworks);
    void LoadInterstitial(int network = ShowAllAvailableNetworks);
    void ShowRewardAd(AdsCallback callback, bool checkDelay);
    bool IsRewardReady(bool checkDelay);
    void LoadRewarded(int network = ShowAllAvailableNetworks);
    void ShowAppOpen();
    bool IsAppOpenReady();
    int bannerHolds = 0;  ///< panels open that asked the banner to step aside: it waits for them
    void ShowBanner(bool show);
    void ForcefullyHideBanner();
    void AddMainPanel(engine::ui::RectTransform& panel, float extraSpace, bool isStretchedAnchor);
    void RemoveMainPanel(engine::ui::RectTransform& panel);
    void AddBannerPanel(engine::ui::RectTransform& panel);
    void RemoveBannerPanel(engine::ui::RectTransform& panel);
    /// Told false when a full-screen ad hides the banners, true when they may show again; told at once.
    int AddTempAdListener(TempShowHideScreensOtherAds listener);
    void RemoveTempAdListener(int listener);
    void SaveImpression();
    bool IsInterstitialTimeOk(bool checkDelay) const;
    bool IsRewardTimeOk(bool checkDelay) const;
    float GetLastInterstitialShownTIme() const { return interstitialLastTime; }
    bool WasDisplayingAd() const { return adWasDisplaying; }
    void PauseByAds(bool) {}

    /// The remote parameters' loaded notice; the ads start with the first fresh values.
    void OnRemoteConfigLoad(bool isUpdatedValues, int tryCount);

    bool ShowExtraBanner() const { return showExtraBanner; }
    bool BannerToggled() const { return bannerToggled; }
    bool BannerRequested() const { return showBannerRequestTime >= 0; }
    float BannerHeight() const;
    int TotalImpressions() const { return totalImpressions; }
    float InterstitialCoolDown() const { return InterstitialAdsTime; }
    AdNetworks::IAdsNetwork& Network() { return *objAdmob; }
    bool Initialised() const { return isOnRemoteConfigLoaded; }

protected:
    void OnCreate() override { AwakeSteps(); }
    void OnDestroy() override;
    void FrameStep() override { UpdateBanner(); }
    void PhysicsStep() override { CheckRewardedPreload(); }

private:
    void AwakeSteps();
    void loadRemoteParam();
    void InitializeAdmob();
    void OnAdmobInitialized();
    bool MemoryCritical() const { return memoryState == Quality::MemoryAdvisor::MemoryState::Critical; }
    Quality::MemoryAdvisor::MemoryState Measure();
    static bool Served(int network) { return (network & (ShowAllAvailableNetworks | Admob)) != 0; }

    void ScheduleInterstitial(AdsCallback callback);
    AdsCallback InterstitialAnswer(AdsCallback callback);
    void HideBannersForFullScreen();
    void RestoreBanners();
    void ReleaseDisplayingLater();
    bool HideBannersOnFullScreenAd() const;

    void UpdateBanner();
    void LayOut(float bannerHeight);
    void CheckRewardedPreload();

    float InterstitialAdsTime = 2;  ///< s
    float RewardAdsTime = REWARD_DELAY;
    float adsFailCheckDelay = AdsFailCheckTime;
    std::vector<BannerPanelContainer> mainPanel;
    std::vector<engine::Ref<engine::ui::RectTransform>> bannerPanel;
    Quality::MemoryAdvisor::MemoryState memoryState = Quality::MemoryAdvisor::MemoryState::OK;
    bool AdsEnabled = true;
    bool bannerToggled = false;
    bool showExtraBanner = false;
    float interstitialLastTime = kNever;
    float rewardLastTime = kNever;
    float lastFailCheckTime = 0;
    float showBannerRequestTime = -1;
    std::shared_ptr<AdNetworks::IAdsNetwork> objAdmob;
    std::unique_ptr<AdNetworks::AppLovinAdsNetwork> objAppLovin;
    float dpxRatio = 1;
    bool isAwakeDone = false;
    bool isOnRemoteConfigLoaded = false;
    int interstitialPeriority = 0;
    bool loadInterstitialOnClose = false;
    float bannerShowTime = 0;
    bool doesShowBanner = false;
    std::vector<std::pair<int, TempShowHideScreensOtherAds>> onTempShowHideOtherScreenAds;
    int m_nextListener = 1;
    bool doesNotOtherAd = true;
    bool adWasDisplaying = false;
    int totalImpressions = 0;
    bool m_registered = false;
};

}  // namespace Tiverlund::Ads
