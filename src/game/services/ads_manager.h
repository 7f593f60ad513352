#pragma once
// The side of the ads layer that the rest of the game sees: the static front for full-screen and rewarded ads,
// and the small components a screen carries to want the banner, hide it, make room for it or ask for an
// interstitial. Every request ends in the ads controller.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/services/ads_result.h"

namespace engine::ui {
class RectTransform;
}

namespace Game {

class AdsManager : public engine::Component {
public:
    using Callback = std::function<void(AdsResult)>;
    enum class ScreenOrientation { LandscapeLeft, Portrait };
    static constexpr float kToggleDelay = 0.5f;  ///< s of game time after the start

    static inline bool BannerEnabled = true;  ///< whether this screen wants the banner

    engine::Ref<engine::ui::RectTransform> BannerPanel;
    engine::Ref<engine::ui::RectTransform> MainPanel;
    bool ActiveOnAwake = true;

    static void ShowFullscreenAd();
    static void ShowFullscreenAd(Callback callback);
    static void ShowFullscreenAdLocal();
    static bool IsFullscreenReady();
    static bool IsRewardReady();
    /// With the rewarded cool-down: a request inside it gets no answer.
    static void ShowRewardAd(Callback callback);
    static void UpdateBanner();
    static AdsManager* CurrentInstance();
    static void PauseByAds(bool pause);
    static void UpdateBannerSize() {}
    static void DropFullscreenCountdown() {}
    static void ReloadBanner() {}

    void ToggleBanner(bool showBanner);
    void SetBannerSize(float size);
    void ChangeOrientation(ScreenOrientation orientation) { currentOrientation = orientation; }

protected:
    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    void Register();
    ScreenOrientation currentOrientation = ScreenOrientation::LandscapeLeft;
};

/// Drops the banner request while its panel shows.
class HideBanner : public engine::Component {
public:
    bool showBannerOnPanelClose = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Counted = false;  ///< counted among the controller's banner holds
};

/// Wants the banner while its panel shows.
class ShowBanner : public engine::Component {
public:
    bool hideBannerOnPanelClose = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Asks for an interstitial when enabled, once when it starts, or when its button calls it.
class ShowInterstitial : public engine::Component {
public:
    enum class Interstitial { SimpleInterstitial = 0, ExtraInterstitial = 1 };
    Interstitial _interstitial = Interstitial::SimpleInterstitial;
    bool showOnButtonClick = false;
    bool isOneTimeCall = false;

    void ShowInterstitialAd() { ShowInterstitialAd(-1); }
    /// A code above 0 becomes the ad location code.
    void ShowInterstitialAd(int locationCode);

protected:
    void OnEnable() override;
    void OnStart() override;
};

/// A panel that fills the banner's area, shown only while there is a banner height.
class BannerPanel : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A content panel that moves aside by the banner's height.
class BannerSpaceObject : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    float extraSpace = 0;
    bool isStretchedAnchor = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps one copy of the ads objects for the whole run.
class AdsPrefabController : public engine::Component {
public:
    static bool Created();

protected:
    void OnCreate() override;
};

}  // namespace Game
