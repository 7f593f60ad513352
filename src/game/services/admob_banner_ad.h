#pragma once
// One banner view of the ad service: the adapter's standard banner and the pause panel's rectangle. Failed tier
// ids step down to the next view, as the full-screen ads do.
#include <functional>
#include <memory>

#include "game/services/ad_service.h"
#include "game/services/ads_network.h"

namespace Tiverlund::Ads::AdNetworks {

class AdmobBannerAd : public std::enable_shared_from_this<AdmobBannerAd> {
public:
    using PaidCallback = std::function<void(const Services::AdValue&)>;

    /// The service outlives the banner.
    AdmobBannerAd(Services::IAdService& service, Services::BannerSize adSize, AdUnits ids, bool showAdmobHfFirst,
                  bool isInisialize, bool isBannerEnabled, int countryGroupId, Services::BannerPosition position,
                  PaidCallback getPaidCallback);
    ~AdmobBannerAd();

    void Initialize();
    /// Makes a fresh view for the current tier, loads it and keeps it hidden.
    void InitializeBanner();
    void LoadBanner();
    bool IsBannerLoaded() const { return m_banner && IsBannerEnabled && m_isBannerLoaded; }
    /// Answers Finished when the player opens the banner's content, Skipped when that closes.
    void ShowBanner(AdsCallback callback);
    void HideBanner();
    void SetPosition(Services::BannerPosition position);
    bool IsVisible() const { return m_visible; }

    Services::BannerPosition BannerPosition = Services::BannerPosition::TopRight;
    bool IsBannerEnabled = true;
    const AdUnits& Ids() const { return m_ids; }

private:
    void Attach();
    Services::IAdService& m_service;
    Services::BannerSize m_adSize;
    AdUnits m_ids;
    bool m_showAdmobHfFirst = true;
    int m_countryGroupId = 0;
    PaidCallback m_getPaidCallback;
    bool m_isInisialized = false;
    std::shared_ptr<Services::IBannerView> m_banner;
    AdUnits::Used m_used = AdUnits::Used::None;
    bool m_isBannerLoaded = false, m_isBannerNeedToShow = false, m_visible = false;
    AdsCallback m_bannerCallback;
};

}  // namespace Tiverlund::Ads::AdNetworks
