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

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game {

void HouseRewardAd::OnCreate() {
    AdsManager::SetRewardPresenter([self = engine::Ref<HouseRewardAd>(this)](AdsManager::Callback callback) {
        if (self)
            self->Show(std::move(callback));
        else
            callback(AdsResult::Failed);
    });
}

void HouseRewardAd::OnDestroy() {
    AdsManager::SetRewardPresenter(nullptr);
    if (m_callback) Answer(AdsResult::Failed);
}

void HouseRewardAd::Show(AdsManager::Callback callback) {
    if (m_callback) m_callback(AdsResult::Failed);  // a new request replaces an unanswered one
    m_callback = std::move(callback);
    m_shown = 0;
    if (Panel) Panel->SetActive(true);
    if (CollectButton) CollectButton->SetActive(false);
}

void HouseRewardAd::FrameStep() {
    if (!m_callback) return;
    m_shown += engine::Time::UnscaledDeltaTime();
    if (CollectButton && m_shown >= timeToEnableCoseButton && !CollectButton->ActiveSelf())
        CollectButton->SetActive(true);
}

void HouseRewardAd::Answer(AdsResult result) {
    if (Panel) Panel->SetActive(false);
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(result);
}

}  // namespace Game
