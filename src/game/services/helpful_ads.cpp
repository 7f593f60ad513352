/*
 * Trades a rewarded video for a boon. OfferAssistance checks IsReady, finds the offer component by
 * type and parks it with the asker's callback in the manager. The panel's answer goes to
 * SelectionChoosed and the video's result through Callback to CallbackResolver, which grants the
 * boon and then answers. Between those steps only the parked offer and callback tell what is
 * pending. The free-money buttons poll IsReady on a slow timer and enter by the same path.
 */
#include "game/services/helpful_ads.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/core/main_thread_executer.h"
#include "game/hud/in_game_log_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/services/ads_manager.h"
#include "game/shop/shop_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::GlobalComponent::HelpfulAds {

namespace {

engine::Ref<HelpfullAdsManager> g_manager;

float GameNow() { return static_cast<float>(engine::Time::GameTime()); }

Player* CurrentPlayer() { return PlayerManager::Instance ? PlayerManager::Instance->Player.TryGet() : nullptr; }

/// Adds in 64 bits and clamps to the counter's range.
void AddClamped(PlayerInfoType type, int64_t amount) {
    if (!PlayerInfoManager::Instance) return;
    auto& info = *PlayerInfoManager::Instance;
    // Widened before adding because the sum can pass the int range: 2147483500 + 300 is
    // 2147483800, above the limit of 2147483647, and is cut to the counter's maximum before the
    // cast back.
    int64_t sum = static_cast<int64_t>(info.GetInfoValue(type)) + amount;
    info.SetInfoValue(type, static_cast<int>(std::clamp<int64_t>(sum, 0, info.GetMaxValue(type))));
}

void Feed(MessageType type, const std::string& text) {
    if (auto* log = InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}

}  // namespace

const char* NameOf(HelpfullAdsType type) {
    switch (type) {
        case HelpfullAdsType::None:
            return "None";
        case HelpfullAdsType::Heal:
            return "Heal";
        case HelpfullAdsType::Time:
            return "Time";
        case HelpfullAdsType::Stamina:
            return "Stamina";
        case HelpfullAdsType::VehicleRepair:
            return "VehicleRepair";
        case HelpfullAdsType::Money:
            return "Money";
        case HelpfullAdsType::Ammo:
            return "Ammo";
        case HelpfullAdsType::FreeMoney:
            return "FreeMoney";
        case HelpfullAdsType::FreeGems:
            return "FreeGems";
        case HelpfullAdsType::Ressurect:
            return "Ressurect";
    }
    return "Unknown";
}

// ----------------------------------------------------------------------------------------------- boons

void HealingAds::HelpAccepted() {
    auto* player = CurrentPlayer();
    if (!player) return;
    // Negative health is lifted to 1 first, so the boon is not spent on the deficit: at Max 100
    // and Current -20 it becomes 1, and AddHealth is then given 25.
    if (player->Health.Current < 0) player->Health.Current = 1;
    player->AddHealth(player->Health.Max * HealProcent);
    // The half makes the cast round instead of cut: 0.25 gives 25.5 and shows as 25.
    Feed(MessageType::HealthPack, std::to_string(static_cast<int>(HealProcent * 100 + 0.5f)) + "% ");
}

void TimeAds::HelpAccepted() {
    if (auto* timer = Qwest::QwestTimerManager::TryInstance()) timer->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

void SecondBreathAds::HelpAccepted() {
    if (auto* player = CurrentPlayer()) {
        auto& stamina = player->stats.stamina;
        stamina.Change(stamina.Max * RecoveryProcent);
    }
}

void RepairAds::HelpAccepted() {
    if (!PlayerInteractionsManager::Instance) return;
    auto* vehicle = PlayerInteractionsManager::Instance->LastDrivableVehicle.TryGet();
    // The share is of the maximum, not of the damage: Max 400 and 0.5 ask for 200 whatever health
    // is left.
    if (auto* status = vehicle ? vehicle->GetVehicleStatus() : nullptr)
        status->Repair(status->Health.Max * RepairProcent);
}

void MoneyAds::HelpAccepted() {
    if (ByGems) {
        AddClamped(PlayerInfoType::Gems, AddedMoney);
    } else {
        AddClamped(PlayerInfoType::Money, AddedMoney);
        Feed(MessageType::Money, std::to_string(AddedMoney));
    }
    if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
}

void AmmoAds::HelpAccepted() {
    if (auto* player = CurrentPlayer()) player->AddAmmoForCurrentWeapon();
}

// ----------------------------------------------------------------------------------------------- manager

HelpfullAdsManager* HelpfullAdsManager::Instance() {
    if (auto* m = g_manager.TryGet()) return m;
    engine::Log::Error("HelpfullAdsManager is not initialized");
    return nullptr;
}

HelpfullAdsManager* HelpfullAdsManager::TryInstance() { return g_manager.TryGet(); }

// Without a manager the callback gets false before Offer returns, so an asker must be ready for an
// answer inside its own call.
void HelpfullAdsManager::Offer(HelpfullAdsType helpType, HelpCallback helpCallback) {
    if (auto* manager = TryInstance())
        manager->OfferAssistance(helpType, std::move(helpCallback));
    else if (helpCallback)
        helpCallback(false);
}

void HelpfullAdsManager::OnCreate() {
    g_manager = this;
    // Backdated by one full cooldown so the first offer need not wait: created at 50 s with a
    // length of 120 it becomes -70, and the time check passes once the clock is beyond 50.
    lastHelpTime = GameNow() - HelpTimerLength;
    helps.clear();
    for (auto* offer : Owner().GetAllInChildren<HelpfulAds>(false)) helps.emplace_back(offer);
}

void HelpfullAdsManager::OnDestroy() {
    // A manager created later has overwritten the registration, and destroying the older one must
    // not wipe it.
    if (g_manager.TryGet() == this) g_manager = nullptr;
}

bool HelpfullAdsManager::IsReady() const {
    return GameNow() > lastHelpTime + HelpTimerLength && AdsManager::IsRewardReady();
}

HelpfulAds* HelpfullAdsManager::GetAdsByType(HelpfullAdsType helpType) const {
    for (const auto& offer : helps)
        if (auto* o = offer.TryGet(); o && o->HelpType() == helpType) return o;
    return nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType helpType, HelpCallback helpCallback) {
    if (!IsReady()) {
        if (helpCallback) helpCallback(false);
        return;
    }
    auto* offer = GetAdsByType(helpType);
    // Reached only past the readiness check, which answers false first. A type with no offer
    // component throws and the callback is not called.
    if (!offer) throw std::runtime_error(std::string("HelpfullAds for ") + NameOf(helpType) + " type not found!");
    // Both are stored before the panel opens because its answer carries only a bool; the later
    // steps read them from here.
    lastHelpfulAds = offer;
    lastCallback = std::move(helpCallback);
    auto* panel = UI::UniversalYesNoPanel::Instance();
    if (!panel) {
        if (lastCallback) lastCallback(false);
        return;
    }
    // The handlers outlive this call, so they hold a Ref and check it: the manager may be
    // destroyed while the panel is open.
    engine::Ref<HelpfullAdsManager> self = this;
    panel->DisplayOffer(
        std::nullopt, offer->Message,
        [self] {
            if (auto* m = self.TryGet()) m->SelectionChoosed(true);
        },
        [self] {
            if (auto* m = self.TryGet()) m->SelectionChoosed(false);
        },
        false);
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    // Refusing starts the cooldown as well, counted from the answer: answered at 300 s with a
    // length of 120, the next offer can come after 420.
    lastHelpTime = GameNow();
    if (accepted) {
        engine::Ref<HelpfullAdsManager> self = this;
        AdsManager::ShowRewardAd([self](AdsResult result) {
            if (auto* m = self.TryGet()) m->Callback(result);
        });
        return;
    }
    if (lastCallback) lastCallback(false);
}

// Moves the result to the main thread's queue, or handles it in place when there is no queue. The
// Ref is checked when the task runs, which may be after the manager is gone.
void HelpfullAdsManager::Callback(AdsResult result) {
    engine::Ref<HelpfullAdsManager> self = this;
    auto resolve = [self, result] {
        if (auto* m = self.TryGet()) m->CallbackResolver(result);
    };
    if (auto* queue = MainThreadExecuter::Instance())
        queue->Run(resolve);
    else
        resolve();
}

// The boon comes before the answer, so the asker's callback runs with the boon already applied.
// True means the video was finished, not that the boon found something to act on.
void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    const bool watched = result == AdsResult::Finished;
    if (watched) {
        if (auto* offer = lastHelpfulAds.TryGet()) offer->HelpAccepted();
    }
    if (lastCallback) lastCallback(watched);
}

// ----------------------------------------------------------------------------------------------- buttons

void FreeMoneyManager::OnCreate() {
    // The lambda calls the virtual SlowUpdate, so a derived button gets its own version from this
    // same timer, which PhysicsStep drives.
    m_slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, kSlowUpdatePeriod);
}

float FreeMoneyManager::UpdateTime() const {
    auto* manager = HelpfullAdsManager::Instance();
    return manager ? manager->HelpTimerLength : 0;
}

void FreeMoneyManager::SlowUpdate() {
    // Read directly rather than through Instance, which would log an error at each update while no
    // manager is registered.
    auto* manager = g_manager.TryGet();
    if (auto* button = MoneyButton.TryGet()) button->SetActive(manager && manager->IsReady());
}

void FreeMoneyManager::Offer() {
    if (auto* manager = HelpfullAdsManager::Instance())
        manager->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManager::ButtonClick() { Offer(); }

void FreeMoneyManagerImproved::OnCreate() {
    // The base sets up the timer that calls SlowUpdate; without it the button would not follow
    // IsReady.
    FreeMoneyManager::OnCreate();
    if (auto* object = MoneyButton.TryGet()) button = object->GetInChildren<engine::ui::Button>(true);
}

void FreeMoneyManagerImproved::SlowUpdate() {
    auto* manager = g_manager.TryGet();
    const bool ready = manager && manager->IsReady();
    if (HideOnDeactivate) {
        if (auto* object = MoneyButton.TryGet()) object->SetActive(ready);
    } else if (auto* b = button.TryGet()) {
        b->SetInteractable(ready);
    }
}

void FreeMoneyManagerImproved::ButtonClick() {
    Offer();
    // Switched off at once instead of waiting for the next slow update, which sets the state again
    // from IsReady.
    if (HideOnDeactivate) {
        if (auto* object = MoneyButton.TryGet()) object->SetActive(false);
    } else if (auto* b = button.TryGet()) {
        b->SetInteractable(false);
    }
}

void RewardedAds::Click() { AdsManager::ShowRewardAd(&RewardedAds::Callback); }

void RewardedAds::Callback(AdsResult result) {
    if (result == AdsResult::Finished) engine::Log::Info("A rewarded video was watched");
}

}  // namespace Game::GlobalComponent::HelpfulAds
