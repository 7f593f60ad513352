/*
 * Drives one banner view: picks an ad unit tier, makes and loads a view for it, and shows or hides
 * it. Each view event is passed on through the real-time queue and then checked against the
 * current view, because a failed load can replace the view with one for another tier. Showing and
 * loading are separate: a show asked for while the current view is still loading is only noted,
 * and the load handler then brings the view up.
 */
#include "game/services/admob_banner_ad.h"

#include "engine/core/log.h"
#include "game/core/on_0_time_scale_handler.h"

namespace Tiverlund::Ads::AdNetworks {

namespace {
void Queue(std::function<void()> action) {
    Tiverlund::Quality::On0TimeScaleHandler::Instance().Run(0, std::move(action));
}

// The callback is moved out and cleared before it runs, so one that calls ShowBanner again can
// store a new callback without this function wiping it. The explicit null is needed because a
// moved-from std::function has no defined content.
void Answer(AdsCallback& pending, AdsResult result) {
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
}
}  // namespace

AdmobBannerAd::AdmobBannerAd(Services::IAdService& service, Services::BannerSize adSize, AdUnits ids,
                             bool showAdmobHfFirst, bool isInisialize, bool isBannerEnabled, int countryGroupId,
                             Services::BannerPosition position, PaidCallback getPaidCallback)
    : BannerPosition(position),
      IsBannerEnabled(isBannerEnabled),
      m_service(service),
      m_adSize(adSize),
      m_ids(std::move(ids)),
      m_showAdmobHfFirst(showAdmobHfFirst),
      m_countryGroupId(countryGroupId),
      m_getPaidCallback(std::move(getPaidCallback)),
      m_isInisialized(isInisialize) {}

// Actions still waiting in the queue hold only weak pointers to this object, so they find no owner
// afterwards and do nothing.
AdmobBannerAd::~AdmobBannerAd() {
    if (m_banner) m_banner->Destroy();
}

void AdmobBannerAd::Initialize() {
    if (m_isInisialized) return;
    // The service answers later; the banner only needs to know it has been asked.
    m_service.Initialize(nullptr);
    // Set as soon as the request is sent, so later calls from LoadBanner and InitializeBanner do
    // not send it again. An object constructed with the flag already true sends none.
    m_isInisialized = true;
}

void AdmobBannerAd::InitializeBanner() {
    Initialize();
    if (!IsBannerEnabled) return;
    if (m_banner) {
        m_banner->Hide();
        m_banner->Destroy();
    }
    m_banner.reset();
    m_isBannerLoaded = false;
    m_visible = false;
    m_used = m_ids.Choose(m_showAdmobHfFirst, m_countryGroupId);
    // With no tier to use, m_banner stays null: IsBannerLoaded is false and the next LoadBanner
    // comes back here.
    if (m_used == AdUnits::Used::None) return;
    m_banner = m_service.CreateBanner(m_ids.Id(m_used), m_adSize, BannerPosition);
    // The handlers go on before Load, so no answer can arrive without them.
    Attach();
    m_banner->Load();
    m_banner->Hide();
}

// The handlers are stored in the view that this object owns, so a shared pointer captured in them
// would keep both alive in a cycle. The object must itself be held by a shared_ptr: otherwise
// weak_from_this is empty and every event is lost.
void AdmobBannerAd::Attach() {
    std::weak_ptr<AdmobBannerAd> weak = weak_from_this();
    std::weak_ptr<Services::IBannerView> view = m_banner;
    // Events of an older view than the current one are dropped.
    auto current = [weak, view]() -> std::shared_ptr<AdmobBannerAd> {
        auto self = weak.lock();
        return self && self->m_banner == view.lock() ? self : nullptr;
    };
    m_banner->OnLoaded = [current] {
        Queue([current] {
            auto self = current();
            if (!self) return;
            self->m_isBannerLoaded = true;
            // With no show waiting, HideBanner also clears m_visible, which skips the Show below.
            // With one waiting, m_visible is left as it is and decides.
            if (!self->m_isBannerNeedToShow) self->HideBanner();
            self->m_isBannerNeedToShow = false;
            if (self->m_visible) self->m_banner->Show();
        });
    };
    m_banner->OnFailed = [current](const Services::AdError& e) {
        Queue([current, e] {
            auto self = current();
            if (!self) return;
            self->m_isBannerLoaded = false;
            engine::Log::Error("aaaMobBanner failed to load_{}_{}_{}", e.Code, e.Message, e.Domain);
            if (self->m_used == AdUnits::Used::FirstTier) engine::Log::Error("aaaMobBanner Hf fail");
            if (self->m_used == AdUnits::Used::SecondTier) engine::Log::Error("aaaMobBanner Mf fail");
            // When StepDown finds another tier, InitializeBanner chooses again and replaces this
            // view. Otherwise the failed view stays, and a later LoadBanner loads it again.
            if (self->m_ids.StepDown(self->m_used)) self->InitializeBanner();
        });
    };
    m_banner->OnOpened = [current] {
        Queue([current] {
            if (auto self = current()) Answer(self->m_bannerCallback, AdsResult::Finished);
        });
    };
    m_banner->OnClosed = [current] {
        Queue([current] {
            if (auto self = current()) Answer(self->m_bannerCallback, AdsResult::Skipped);
        });
    };
}

void AdmobBannerAd::LoadBanner() {
    Initialize();
    if (!IsBannerEnabled) return;
    if (!m_banner)
        InitializeBanner();
    else if (!m_isBannerLoaded)
        m_banner->Load();
}

// An earlier callback is replaced without an answer. Nothing is loaded from here, so the caller
// has to see to LoadBanner itself.
void AdmobBannerAd::ShowBanner(AdsCallback callback) {
    m_bannerCallback = std::move(callback);
    if (m_banner && m_isBannerLoaded && IsBannerEnabled) {
        m_visible = true;
        m_banner->Show();
    } else {
        m_isBannerNeedToShow = true;
        m_visible = true;
    }
}

// Also withdraws a show that waits for the load, so a load that ends later leaves the view hidden.
void AdmobBannerAd::HideBanner() {
    m_visible = false;
    m_isBannerNeedToShow = false;
    if (m_banner) m_banner->Hide();
}

// Kept for views made later as well as applied to the present one.
void AdmobBannerAd::SetPosition(Services::BannerPosition position) {
    BannerPosition = position;
    if (m_banner) m_banner->SetPosition(position);
}

}  // namespace Tiverlund::Ads::AdNetworks
