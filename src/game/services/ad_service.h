#pragma once
// The ad network as the ads front sees it, and the local network that fills every request with this game's
// own house ads. Nothing opens a socket. Answers come later through the real-time queue, so they run on the
// main thread also while the game stands still; tests script each outcome and delay.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tiverlund::Services {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { TopRight, Center };

struct AdError {
    int Code = 0;
    std::string Message;
    std::string Domain;
};
struct AdReward {
    std::string Type;
    double Amount = 0;
};
struct AdValue {
    int64_t ValueMicros = 0;
    std::string CurrencyCode;
};

/// An interstitial, rewarded or app-open ad: shown once.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual AdFormat Format() const = 0;
    /// False once shown.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnOpened, OnImpression, OnClosed;
    std::function<void(const AdValue&)> OnPaid;
    std::function<void(const AdError&)> OnFailedToShow;
    std::function<void(const AdReward&)> OnReward;  ///< a rewarded ad: before OnClosed
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnLoaded, OnOpened, OnClosed;
    std::function<void(const AdError&)> OnFailed;
};

/// Where the local network draws its house ads: a full-screen screen per format, and banner views.
class IHouseAdScreens {
public:
    virtual ~IHouseAdScreens() = default;
    /// Opens the screen of a format; `playerClosed` runs when the player closes it.
    virtual void OpenFullScreen(AdFormat format, std::function<void()> playerClosed) = 0;
    virtual void CloseFullScreen() = 0;
    /// Shows or hides the picture of one banner view.
    virtual void SetBanner(const void* view, BannerSize size, BannerPosition position, bool visible) = 0;
};

class IAdService {
public:
    using AdapterStatus = std::map<std::string, bool>;  ///< adapter name -> ready
    using LoadDone = std::function<void(std::shared_ptr<IFullScreenAd>, std::optional<AdError>)>;
    virtual ~IAdService() = default;
    virtual void Initialize(std::function<void(const AdapterStatus&)> done) = 0;
    /// Loads work also before initialisation has ended.
    virtual void Load(AdFormat format, const std::string& unitId, LoadDone done) = 0;
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                      BannerPosition position) = 0;
};

/// Fills every request. A shown ad stays up for its time unless the player closes it: an interstitial may
/// be closed after `CloseAllowedAfter`, a rewarded ad pays only when it has run its time.
/// The service outlives the ads it made.
class LocalAdService : public IAdService {
public:
    enum class ShowOutcome { Natural, FailToShow };
    struct Script {
        float LoadDelay = 0.2f;              ///< s of real time
        float InitializeDelay = 0.5f;        ///< s
        float ShowLength = 5;                ///< s a full-screen ad runs before it closes by itself
        float CloseAllowedAfter = 5;         ///< s before the player may close an interstitial
        std::optional<AdError> LoadError;    ///< every load fails with it
        std::set<std::string> FailingUnits;  ///< loads of these ad units fail
        ShowOutcome Show = ShowOutcome::Natural;
        bool CloseByItself = false;   ///< no one on screen to close it: it ends after ShowLength
        std::set<AdFormat> Unfilled;  ///< formats whose loads find no ad
        AdReward Reward{"coins", 1};
        AdValue Paid{1000, "XXX"};
    };

    explicit LocalAdService(Script script) : m_script(std::move(script)) {}
    LocalAdService() : LocalAdService(Script{}) {}

    void Initialize(std::function<void(const AdapterStatus&)> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadDone done) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                              BannerPosition position) override;

    /// The player's close button on the ad that is up; false when none is, or it may not close yet.
    bool CloseShownAd();
    /// The screens the house ads draw on; none draws nothing, and the ads still run their time.
    static void SetScreens(IHouseAdScreens* screens);
    static IHouseAdScreens* Screens();
    bool AdIsUp() const;
    Script& GetScript() { return m_script; }
    std::vector<std::string> LoadedUnits;  ///< every unit asked for, in order

private:
    class Ad;
    Script m_script;
    std::weak_ptr<Ad> m_shown;
};

/// The ad network of this run. The game's own start installs the house network; with none, every ad request
/// falls back as though nothing had loaded.
class AdNetwork {
public:
    /// The network in use, or null.
    static IAdService* Current();
    /// The local network in use, or null (tests and the house screens reach it).
    static LocalAdService* Local();
    static void Use(std::unique_ptr<IAdService> service);
    /// Chooses the house network with a script, or none, for the next engine; a test's start decides.
    static void UseNextRun(std::optional<LocalAdService::Script> script);
};

}  // namespace Tiverlund::Services
