#pragma once
// An interstitial at a steady rhythm of real time while the player stays in the city, announced by a short
// countdown; and the rectangle banner of the pause panel, which may push the normal banner aside while it shows.
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/services/ad_service.h"

namespace engine::ui {
class Text;
}

namespace Tiverlund::Ads {

namespace AdNetworks {
class AdmobBannerAd;
}

class FrequentInterstitial : public engine::Component {
public:
    static constexpr float CountDownBefShow = 3.0f;
    static constexpr float kRetryAfterNoAd = 15.0f;  ///< s
    static constexpr float kCountDownHide = 0.7f;    ///< s a number shows before it blinks
    static constexpr int kLocationCode = 5;

    float delayToShowFreq = 120;  ///< s of real time between announcements
    float countDownTimeFreq = 3;  ///< s the announcement lasts
    engine::Ref<engine::SceneObject> panelToShow;
    engine::Ref<engine::ui::Text> text;

    void OnRemoteConfigLoad(bool isUpdatedValues, int tryCount);
    void panelResetTime();
    void decideNetwork();
    void loaAd();
    bool isEnougTime() const;
    void showCountDown(int seconds);
    int ShownInCurrentSession() const { return shownInCurrentSession; }
    float NextAttempt() const { return showPanelTimeCount; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void OnApplicationPause(bool paused);
    void ShowStep();
    float showPanelTimeCount = 0;
    int shownInCurrentSession = 0;
    int64_t freqIntersti = -1;
    int adNetwork = 1;
    bool haveTriedToLoadAd = false;
    bool m_subscribed = false;
};

class ReactBanner : public engine::Component {
public:
    Services::BannerPosition bannerPosition = Services::BannerPosition::Center;
    bool showBannerOnClose = true;

    static bool IsReactBannerVisible();
    static void showAd(Services::BannerPosition adPosition, bool updatePosition);
    static void hideAd();
    /// The one rectangle of the run, made with the first fresh remote values.
    static AdNetworks::AdmobBannerAd* Banner();
    void tempShowHideAd(bool showAd);
    void onClose();
    void OnRemoteConfigLoad(bool isUpdatedValues, int tryCount);

protected:
    void OnEnable() override;
    void OnDisable() override { onClose(); }
    void OnDestroy() override { onClose(); }

private:
    bool showAds = false;
    bool isClosed = true;
    bool doesNotOtherAd = true;
    bool m_listening = false;
    int m_tempListener = 0;
};

/// Hides the pause panel's rectangle while a panel covers it.
class ReactBannerHide : public engine::Component {
public:
    bool showReactOnClose = true;

protected:
    void OnEnable() override { ReactBanner::hideAd(); }
    void OnDisable() override;
};

}  // namespace Tiverlund::Ads
