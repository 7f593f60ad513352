/*
 * Provides a local ad network whose loads, failures, timings and rewards follow a script, and the
 * registry that hands out the current network. Loading delivers an ad or an error after a delay.
 * Showing an ad opens a house screen, and the ad ends through the screen, its own timer or
 * CloseShownAd, all of which meet in End. Delayed calls hold ads on show and banners weakly, so
 * whoever receives one must keep it alive to get its events.
 */
#include "game/services/ad_service.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/core/on_0_time_scale_handler.h"

namespace Tiverlund::Services {

namespace {

using Tiverlund::Quality::On0TimeScaleHandler;

void After(float seconds, std::function<void()> action) {
    On0TimeScaleHandler::Instance().Run(seconds, std::move(action));
}

void Call(const std::function<void()>& f) {
    if (f) f();
}

// The pointer is not owned. Whoever registers screens must clear it before they are destroyed.
IHouseAdScreens*& ScreensSlot() {
    static IHouseAdScreens* screens = nullptr;
    return screens;
}

// Must be owned by a shared_ptr, because Load relies on weak_from_this.
class LocalBanner : public IBannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(float loadDelay, std::optional<AdError> error, BannerSize size)
        : m_delay(loadDelay), m_error(std::move(error)), m_size(size) {}
    // The screens know a banner by its address, so its entry has to go before the address can be
    // reused.
    ~LocalBanner() override { Draw(false); }
    void Load() override {
        std::weak_ptr<LocalBanner> weak = weak_from_this();
        After(m_delay, [weak] {
            auto self = weak.lock();
            // A banner released or destroyed during the delay reports nothing. An error with no
            // OnFailed handler is also silent and does not fall through to OnLoaded.
            if (!self || self->m_destroyed) return;
            if (self->m_error && self->OnFailed)
                self->OnFailed(*self->m_error);
            else if (!self->m_error)
                Call(self->OnLoaded);
        });
    }
    // After Destroy this draws the banner as hidden, so it cannot come back.
    void Show() override { Draw(!m_destroyed); }
    void Hide() override { Draw(false); }
    void SetPosition(BannerPosition position) override {
        m_position = position;
        // A hidden banner only remembers its new position, which is used at the next Show.
        if (m_visible) Draw(true);
    }
    void Destroy() override {
        Draw(false);
        m_destroyed = true;
    }

private:
    void Draw(bool visible) {
        m_visible = visible;
        if (auto* screens = ScreensSlot()) screens->SetBanner(this, m_size, m_position, visible);
    }
    float m_delay;
    std::optional<AdError> m_error;
    BannerSize m_size;
    BannerPosition m_position = BannerPosition::TopRight;
    bool m_visible = false;
    bool m_destroyed = false;
};

}  // namespace

// An ad serves for one Show. It keeps a reference to its service, which must therefore outlive it.
class LocalAdService::Ad : public IFullScreenAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(LocalAdService& service, AdFormat format) : m_service(service), m_format(format) {}
    AdFormat Format() const override { return m_format; }
    bool CanShowAd() const override { return !m_shown && !m_destroyed; }
    void Destroy() override { m_destroyed = true; }

    void Show() override {
        const auto& script = m_service.m_script;
        std::weak_ptr<Ad> weak = weak_from_this();
        // Worked out before m_shown is set, since CanShowAd reads that flag. A refused ad is used
        // up as well.
        bool refused = !CanShowAd() || m_service.AdIsUp() || script.Show == ShowOutcome::FailToShow;
        m_shown = true;
        if (refused) {
            After(0, [weak] {
                if (auto self = weak.lock(); self && self->OnFailedToShow)
                    self->OnFailedToShow({1, "Another ad is showing or this one was shown", "local"});
            });
            return;
        }
        // The service holds the ad weakly, so if its owner lets go of it, AdIsUp turns false.
        m_service.m_shown = weak;
        m_upSince = engine::Time::UnscaledTime();
        if (auto* screens = ScreensSlot())
            screens->OpenFullScreen(m_format, [weak] {
                if (auto self = weak.lock()) self->End(self->RanItsTime());
            });
        After(0, [weak] {
            auto self = weak.lock();
            if (!self) return;
            // Listeners hear opened, then impression, then paid.
            Call(self->OnOpened);
            Call(self->OnImpression);
            if (self->OnPaid) self->OnPaid(self->m_service.m_script.Paid);
        });
        if (script.CloseByItself)
            After(script.ShowLength, [weak] {
                // The timer passes true without measuring, so a rewarded ad that closes by itself
                // pays.
                if (auto self = weak.lock()) self->End(true);
            });
    }

    // The small allowance absorbs timing error: with a ShowLength of 5, 4.9995 s counts as
    // complete and 4.9 s does not.
    bool RanItsTime() const { return engine::Time::UnscaledTime() - m_upSince >= m_service.m_script.ShowLength - 1e-3; }
    bool MayClose() const {
        if (m_format == AdFormat::Rewarded) return true;  // early, and unpaid
        return engine::Time::UnscaledTime() - m_upSince >= m_service.m_script.CloseAllowedAfter - 1e-3;
    }

    /// Takes the ad down; a rewarded ad that ran its time pays first.
    void End(bool ranItsTime) {
        // Several paths can end the same ad, for example a click followed by the timer. Only the
        // first gets through, so reward and close are reported at most once.
        if (m_ended) return;
        m_ended = true;
        // The service lets go before any callback runs, so a handler of OnClosed can show the next
        // ad without being refused by AdIsUp.
        if (m_service.m_shown.lock().get() == this) m_service.m_shown.reset();
        if (auto* screens = ScreensSlot()) screens->CloseFullScreen();
        if (ranItsTime && m_format == AdFormat::Rewarded && OnReward) OnReward(m_service.m_script.Reward);
        Call(OnClosed);
    }

private:
    LocalAdService& m_service;
    AdFormat m_format;
    double m_upSince = 0;
    bool m_shown = false;
    bool m_ended = false;
    bool m_destroyed = false;
};

void LocalAdService::Initialize(std::function<void(const AdapterStatus&)> done) {
    After(m_script.InitializeDelay, [done = std::move(done)] {
        if (done) done({{"house", true}});
    });
}

void LocalAdService::Load(AdFormat format, const std::string& unitId, LoadDone done) {
    LoadedUnits.push_back(unitId);
    auto error = m_script.LoadError;
    if (m_script.FailingUnits.count(unitId) || m_script.Unfilled.count(format)) error = AdError{3, "No fill", "local"};
    // Later checks override earlier ones: an empty id beats no fill, and no fill beats the
    // script's general error.
    if (unitId.empty()) error = AdError{2, "No ad-unit id", "local"};
    auto ad = error ? nullptr : std::make_shared<Ad>(*this, format);
    // The outcome is settled at the call and delivered after the delay. The ad is null exactly
    // when there is an error, and the capture keeps it alive until then.
    After(m_script.LoadDelay, [ad, error, done = std::move(done)] {
        if (done) done(ad, error);
    });
}

std::shared_ptr<IBannerView> LocalAdService::CreateBanner(const std::string& unitId, BannerSize size,
                                                          BannerPosition position) {
    // Banners look at the failing units but not at the unfilled formats. The failing unit is
    // tested last here, so it wins over an empty id.
    auto error = m_script.LoadError;
    if (unitId.empty()) error = AdError{2, "No ad-unit id", "local"};
    if (m_script.FailingUnits.count(unitId)) error = AdError{3, "No fill", "local"};
    auto banner = std::make_shared<LocalBanner>(m_script.LoadDelay, error, size);
    banner->SetPosition(position);
    return banner;
}

void LocalAdService::SetScreens(IHouseAdScreens* screens) { ScreensSlot() = screens; }
IHouseAdScreens* LocalAdService::Screens() { return ScreensSlot(); }

bool LocalAdService::AdIsUp() const { return !m_shown.expired(); }

bool LocalAdService::CloseShownAd() {
    auto ad = m_shown.lock();
    if (!ad || !ad->MayClose()) return false;
    // An ad closed early still reports OnClosed, but a rewarded one pays only if it ran its time.
    ad->End(ad->RanItsTime());
    return true;
}

// ----------------------------------------------------------------------------------------------- registry

namespace {

struct Registry {
    std::unique_ptr<IAdService> current;
    bool made = false;
    // Three cases: unset gives a default script, a set value holding a script uses that script,
    // and a set value holding nothing means no network at all.
    std::optional<std::optional<LocalAdService::Script>> nextRun;  ///< unset: the house network with no script
};

Registry& TheRegistry() {
    static Registry registry = [] {
        // The reset drops the service but leaves nextRun, so a script chosen during one run takes
        // effect in the next.
        engine::Engine::RegisterStaticReset([] {
            TheRegistry().current.reset();
            TheRegistry().made = false;
        });
        return Registry{};
    }();
    return registry;
}

}  // namespace

IAdService* AdNetwork::Current() {
    auto& r = TheRegistry();
    // The flag is separate from the pointer because null is a valid outcome and must not cause
    // another attempt.
    if (!r.made) {
        r.made = true;
        auto script = r.nextRun.value_or(LocalAdService::Script{});
        if (script) r.current = std::make_unique<LocalAdService>(*script);
    }
    return r.current.get();
}

// Asking can create the service. The result is null when there is no network or another kind was
// installed.
LocalAdService* AdNetwork::Local() { return dynamic_cast<LocalAdService*>(Current()); }

void AdNetwork::Use(std::unique_ptr<IAdService> service) {
    auto& r = TheRegistry();
    r.current = std::move(service);
    // Marks the choice as made, even for null, so Current does not replace it with the local
    // network.
    r.made = true;
}

// Does not touch a service already made; the script is read when Current next has to create one.
void AdNetwork::UseNextRun(std::optional<LocalAdService::Script> script) { TheRegistry().nextRun = std::move(script); }

}  // namespace Tiverlund::Services
