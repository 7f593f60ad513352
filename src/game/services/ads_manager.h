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
