#pragma once
// The ads controller talks to advertising only through `IAdsNetwork`. `AdmobAdsNetwork` works over an ad
// service: it picks ad units by country tier, steps down the tiers as loads fail, and turns the service's
// events into one `AdsResult` answer per show.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ad_service.h"
#include "game/services/ads_result.h"

namespace Tiverlund::Ads::AdNetworks {

using Game::AdsResult;
using AdsCallback = std::function<void(AdsResult)>;
class AdmobBannerAd;

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual void InitializeInterstitial(bool forceInit) = 0;
    virtual void InitializeReward(bool forceInit) = 0;
    virtual void InitializeAppOpen() = 0;
    virtual bool IsAppOpenLoaded() const = 0;
    virtual void ShowAppOpen(AdsCallback callback) = 0;
    virtual bool IsInterstitialLoaded(bool doesCheckDelay) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(AdsCallback callback, bool loadOnClose) = 0;
    virtual bool IsInterstitialLoadable() const = 0;
    virtual bool IsRewardLoaded(bool doesCheckDelay) = 0;
    virtual void LoadReward() = 0;
    virtual void ShowReward(AdsCallback callback) = 0;
    virtual bool IsRewardLoadable() const = 0;
    virtual void InitializeBanner() = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual void ShowBanner(AdsCallback callback) = 0;
    virtual void HideBanner() = 0;
};

/// Stands in until the real adapter is made: answers no, does nothing, never answers a show.
class AdmobAdsNetworkEmpty : public IAdsNetwork {
public:
    bool IsInitialized() const override { return false; }
    void InitializeInterstitial(bool) override {}
    void InitializeReward(bool) override {}
    void InitializeAppOpen() override {}
    bool IsAppOpenLoaded() const override { return false; }
    void ShowAppOpen(AdsCallback) override {}
    bool IsInterstitialLoaded(bool) override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(AdsCallback, bool) override {}
    bool IsInterstitialLoadable() const override { return false; }
    bool IsRewardLoaded(bool) override { return false; }
    void LoadReward() override {}
    void ShowReward(AdsCallback) override {}
    bool IsRewardLoadable() const override { return false; }
    void InitializeBanner() override {}
    bool IsBannerLoaded() override { return false; }
    void ShowBanner(AdsCallback) override {}
    void HideBanner() override {}
};

/// A second network that this game does not have: it never loads and no show path asks it.
class AppLovinAdsNetwork {
public:
    static constexpr float DefaultInterstitialDelay = 1;
    static constexpr float DefaultRewardDelay = 1;
    AppLovinAdsNetwork(std::string interstitial, std::string reward, std::string banner)
        : interstitialId(std::move(interstitial)), rewardId(std::move(reward)), bannerId(std::move(banner)) {}
    bool IsInterstitialLoaded() const { return false; }
    bool IsInterstitialLoadable() const { return false; }
    bool IsRewardLoaded() const { return false; }
    bool IsRewardLoadable() const { return false; }
    bool IsBannerLoaded() const { return false; }
    void LoadInterstitial() {}
    void LoadReward() {}
    void HideBanner() {}
    void ShowInterstitial(const AdsCallback& callback) {
        if (callback) callback(AdsResult::Finished);
    }
    void ShowReward(const AdsCallback& callback) {
        if (callback) callback(AdsResult::Failed);
    }
    void ShowBanner(const AdsCallback& callback) {
        if (callback) callback(AdsResult::Failed);
    }
    std::string interstitialId, rewardId, bannerId;
};

/// The ad units of one kind by tier; a tier id that fails to load is emptied for the run.
struct AdUnits {
    std::string Default, FirstTier, SecondTier;
    enum class Used { None, Default, FirstTier, SecondTier };
    /// The unit to load for this tier: first tier, then second, then the default.
    Used Choose(bool showFirstTierFirst, int countryGroup) const;
    const std::string& Id(Used used) const;
    /// Empties a failed tier id; true when another load should follow at once.
    bool StepDown(Used failed);
    bool Loadable() const { return !Default.empty() || !FirstTier.empty() || !SecondTier.empty(); }
};

struct AdmobIds {
    AdUnits Interstitial, Reward, Banner;
    std::string InterstitialSpecial, AppOpen, RectangleBanner;
    bool ShowAdmobHfFirst = true;
    std::vector<int> SpecialLocations;
};

class AdmobAdsNetwork : public IAdsNetwork, public std::enable_shared_from_this<AdmobAdsNetwork> {
public:
    static constexpr float kInitializeAbandonAfter = 5;  ///< s of real time
    static constexpr float kBusyAnswerDelay = 2;         ///< s before a repeated initialise answers true

    /// The service outlives the adapter.
    AdmobAdsNetwork(Services::IAdService& service, AdmobIds ids, int countryGroup);
    void Initialize(std::function<void(bool)> isInitialized);

    bool IsInitialized() const override { return m_isInisialized; }
    void InitializeInterstitial(bool) override { AskInitialize(); }
    void InitializeReward(bool) override { AskInitialize(); }
    void InitializeAppOpen() override;
    void LoadAppOpen();
    bool IsAppOpenLoaded() const override { return m_openApp && m_isOpenAppLoaded; }
    void ShowAppOpen(AdsCallback callback) override;
    bool IsInterstitialLoaded(bool doesCheckDelay) override;
    void LoadInterstitial() override;
    void ShowInterstitial(AdsCallback callback, bool loadOnClose) override;
    bool IsInterstitialLoadable() const override { return m_ids.Interstitial.Loadable(); }
    bool IsRewardLoaded(bool) override { return m_reward && (m_isRewardLoaded || m_reward->CanShowAd()); }
    void LoadReward() override;
    void ShowReward(AdsCallback callback) override;
    bool IsRewardLoadable() const override { return m_ids.Reward.Loadable(); }
    void InitializeBanner() override;
    bool IsBannerLoaded() override;
    void ShowBanner(AdsCallback callback) override;
    void HideBanner() override;
    int CountryGroup() const { return m_countryGroup; }
    AdmobBannerAd* Banner() const { return smartBannerAd.get(); }
    const AdmobIds& Ids() const { return m_ids; }

private:
    void AskInitialize() { Initialize(nullptr); }
    bool UsesSpecialInterstitial() const;
    void OnInterstitialLoaded(std::shared_ptr<Services::IFullScreenAd> ad, AdUnits::Used used, bool special);
    void OnRewardLoaded(std::shared_ptr<Services::IFullScreenAd> ad, AdUnits::Used used);
    static void Answer(AdsCallback& pending, AdsResult result);

    Services::IAdService& m_service;
    AdmobIds m_ids;
    int m_countryGroup = 0;
    bool m_isInisialized = false;
    bool m_isInitializing = false;
    double m_lastInitializingTry = 0;

    std::shared_ptr<Services::IFullScreenAd> m_interstitial;
    bool m_isInterstitialLoaded = false, m_loadInterstitialOnClose = false, m_isLoadingInterstitial = false;
    AdsCallback m_interstitialCallback;

    std::shared_ptr<Services::IFullScreenAd> m_reward;
    bool m_isRewardLoaded = false, m_isLoadingReward = false;
    AdsCallback m_rewardCallback;

    std::shared_ptr<Services::IFullScreenAd> m_openApp;
    bool m_isOpenAppLoaded = false, m_isAppOpenShowingAd = false;
    AdsCallback m_openAppCallback;

    std::shared_ptr<AdmobBannerAd> smartBannerAd;
};

}  // namespace Tiverlund::Ads::AdNetworks
