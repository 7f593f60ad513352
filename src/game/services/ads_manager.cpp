#include "game/services/ads_manager.h"

#include "engine/core/engine.h"

namespace Game {

namespace {
AdsManager::RewardPresenter& Presenter() {
    static AdsManager::RewardPresenter presenter = [] {
        engine::Engine::RegisterStaticReset([] { Presenter() = nullptr; });
        return AdsManager::RewardPresenter{};
    }();
    return presenter;
}
}  // namespace

bool AdsManager::IsRewardReady() { return static_cast<bool>(Presenter()); }

void AdsManager::ShowRewardAd(Callback callback) {
    if (!callback) callback = [](AdsResult) {};
    if (!Presenter()) {
        callback(AdsResult::Failed);
        return;
    }
    Presenter()(std::move(callback));
}

void AdsManager::SetRewardPresenter(RewardPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace Game
