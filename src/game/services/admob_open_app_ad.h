#pragma once
// Back from the background, the app-open ad or else an extra interstitial, with an overlay while it comes up.
#include "engine/scene/component.h"

namespace Tiverlund::Ads::AdNetworks {

class AdmobOpenAppAd : public engine::Component {
public:
    static constexpr float Delay = 32.0f;          ///< s of real time between two resume ads
    static constexpr float kOverlayLength = 3.0f;  ///< s of real time

    void Button_Action();
    static AdmobOpenAppAd* Kept();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    float lastShowTime = 0;
    bool m_kept = false;
};

}  // namespace Tiverlund::Ads::AdNetworks
