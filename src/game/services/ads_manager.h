#pragma once
// The game's side of rewarded ads. The game opens no socket: a rewarded ad is a house ad that the scene's
// presenter shows, and it answers once with the ad's result.
#include <functional>

namespace Game {

enum class AdsResult : int { Failed = 0, Skipped = 1, Finished = 2 };

class AdsManager {
public:
    using Callback = std::function<void(AdsResult)>;
    /// Shows a rewarded ad and answers once; installed by the scene that can show one.
    using RewardPresenter = std::function<void(Callback)>;

    static bool IsRewardReady();
    /// Answers Failed at once when no ad can be shown.
    static void ShowRewardAd(Callback callback);
    static void SetRewardPresenter(RewardPresenter presenter);
};

}  // namespace Game

#include "engine/scene/component.h"

namespace Game {

/// A rewarded ad of the house: a full-screen panel whose collect button appears after a few real seconds; it
/// pays Finished when collected and Skipped when closed early. It is the rewarded presenter while it lives.
class HouseRewardAd : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::SceneObject> CollectButton;  ///< shown once the ad has run its time
    float timeToEnableCoseButton = 3;                ///< s of real time

    void Show(AdsManager::Callback callback);
    void Collect() { Answer(AdsResult::Finished); }
    void Close() { Answer(AdsResult::Skipped); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void Answer(AdsResult result);
    AdsManager::Callback m_callback;
    float m_shown = 0;
};

}  // namespace Game
