#pragma once
// The screens around full-screen ads: the loading covers that come before an ad, the house network's own
// full-screen and banner screens, and the development panel's ad buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/services/ad_service.h"
#include "game/services/ads_manager.h"

namespace engine::ui {
struct Sprite;
class Text;
}  // namespace engine::ui

namespace Game {

/// A short loading cover, then a full-screen ad: every seventh pickup asks for it.
class FullScreenAdController : public engine::Component {
public:
    static constexpr float kCoverLength = 1;  ///< s of game time
    engine::Ref<engine::SceneObject> Loading;

    static FullScreenAdController* Instance();
    void Showad();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowAd();
    void ExitLoading();
};

/// The menu's back buttons: a cover, the panel closes, and an interstitial half a second later.
class Ulbar_Menu : public engine::Component {
public:
    static constexpr float kAdDelay = 0.5f;      ///< s of game time
    static constexpr float kCoverLength = 1.5f;  ///< s of game time
    engine::Ref<engine::SceneObject> F_Loading;
    std::vector<engine::Ref<engine::SceneObject>> All_Panels;

    void BackButton(int panel);

private:
    void ShowAd() { AdsManager::ShowFullscreenAd(); }
    void Wait();
};

/// A full-screen screen of the house: its close button comes after five seconds and answers Skipped.
class OfflineAdsFullscreen : public engine::Component {
public:
    static constexpr float kCloseAfter = 5;  ///< s of real time
    engine::Ref<engine::SceneObject> CloseButton;

    void ShowAd(AdsManager::Callback callback);
    void CloseButtonClick();
    virtual void Click() {}
    /// Takes every screen under `parent` down without an answer.
    static void Dismiss(engine::SceneObject& parent);
    bool Showing() const;

protected:
    void FrameStep() override;
    float timeToEnableCoseButton = 0;  ///< s of real time since start
};

/// A house screen whose picture opens the game's web page.
class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;
    void Click() override;
};

/// The house network's rewarded screen: a countdown, a skip at once, and the collect button once it ran its time.
class HouseRewardedFullscreen : public OfflineAdsFullscreen {
public:
    engine::Ref<engine::SceneObject> SkipButton;
    engine::Ref<engine::ui::Text> CountDown;

protected:
    void FrameStep() override;
};

/// A banner picture of the house for landscape and portrait.
class OfflineAdsBanner : public engine::Component {
public:
    std::shared_ptr<engine::ui::Sprite> Land, Port;
    void SetOrientation(AdsManager::ScreenOrientation orientation);
};

/// Where the house network draws: a screen per full-screen format and the two banner pictures.
class HouseAdScreens : public engine::Component, public Tiverlund::Services::IHouseAdScreens {
public:
    engine::Ref<engine::SceneObject> Screens;  ///< the parent of the full-screen screens
    engine::Ref<OfflineAdsFullscreen> Interstitial, AppOpen, Rewarded;
    engine::Ref<engine::SceneObject> Banner, Rectangle;

    void OpenFullScreen(Tiverlund::Services::AdFormat format, std::function<void()> playerClosed) override;
    void CloseFullScreen() override;
    void SetBanner(const void* view, Tiverlund::Services::BannerSize size, Tiverlund::Services::BannerPosition position,
                   bool visible) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct View {
        const void* view;
        Tiverlund::Services::BannerSize size;
        Tiverlund::Services::BannerPosition position;
    };
    void ShowBanners();
    std::vector<View> m_visible;
};

/// The development panel's ad buttons: readiness at a glance, and the banner on and off.
class UseOfAds : public engine::Component {
public:
    engine::Ref<engine::ui::Text> InterstitialLabel, RewardLabel;
    void ShowInterstitialClick();
    void ShowRewardClick();
    void HideBanners();
    void ShowBanners();

protected:
    void OnStart() override;
    void FrameStep() override;
};

/// Markers the scenes carry; they do nothing.
class DectedCollderAD : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ADboard;
};
class FullScreenAdWait : public engine::Component {};
class LoadingFullScreenAd : public engine::Component {};

}  // namespace Game
