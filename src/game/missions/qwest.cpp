/*
 * Runs a quest from its opening conversation to its payout. Init binds the tasks to the quest and
 * starts the first; a task then reports through Succeed or FallBack, which hand a neighbouring
 * task to MoveToTask. That call closes the current task before it starts the next, and a null task
 * leads to Complete, which ends the countdown, pays the reward and tells the event manager.
 */
#include "game/missions/qwest.h"

#include <fmt/core.h>
#include <cmath>

#include "game/combat/ammo_manager.h"
#include "game/combat/factions.h"
#include "game/hud/in_game_log_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/player/level_manager.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::GlobalComponent::Qwest {

namespace {

void Feed(MessageType type, const std::string& text) {
    if (auto* log = InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}

int VipLevel() { return PlayerInfoManager::Instance ? PlayerInfoManager::VipLevel() : 0; }

std::string Decimal(float value) {
    // Two decimals are printed first, so the loop meets the point before any zero of the whole
    // part: 100.00 becomes "100." and then "100", while 2.50 becomes "2.5".
    std::string s = fmt::format("{:.2f}", value);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// ---------------------------------------------------------------- reward

float UniversalReward::VipBonus(bool experience, int amount) {
    auto* info = PlayerInfoManager::Instance.TryGet();
    if (!info) return 0;
    float mult = info->GetVipMult(experience ? PlayerInfoType::Experience : PlayerInfoType::Money);
    // The multiplier is a percentage: 10 on an amount of 250 gives 25.
    return mult * static_cast<float>(amount) / 100.0f;
}

std::string UniversalReward::AmountText(bool experience, int amount) {
    std::string text = std::to_string(amount);
    if (VipLevel() > 0) text += " + " + Decimal(VipBonus(experience, amount));
    return text;
}

// Amounts of 0 or less are passed over. Experience goes through the level manager when there is
// one and straight to the player's info otherwise.
void UniversalReward::GiveReward() const {
    auto* info = PlayerInfoManager::Instance.TryGet();
    if (MoneyReward > 0) {
        if (RewardInGems) {
            Feed(MessageType::Gems, std::to_string(MoneyReward));
            if (info) info->ChangeInfoValue(PlayerInfoType::Gems, MoneyReward, false);
        } else {
            Feed(MessageType::Money, AmountText(false, MoneyReward));
            if (info) info->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
        }
    }
    if (ExperienceReward > 0) {
        // Built before the experience is added, so the line shows the bonus as it stood at that
        // moment.
        std::string text = AmountText(true, ExperienceReward);
        if (auto* levels = LevelManager::Instance.TryGet())
            levels->AddExperience(ExperienceReward, true);
        else if (info)
            info->ChangeInfoValue(PlayerInfoType::Experience, ExperienceReward, true);
        Feed(MessageType::Experience, text);
    }
    if (auto* item = RewardItem()) GiveItem(*item);
    if (auto* factions = FactionsManager::TryInstance(); factions && !RelationRewards.empty()) {
        for (const auto& change : RelationRewards)
            factions->ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
        // One save after the loop covers all the changes.
        factions->SavePlayerRelations();
    }
}

// A gun the player owns already is paid as one stack of its rounds instead.
void UniversalReward::GiveItem(Items::GameItem& item) {
    Feed(MessageType::Item, item.ShopVariables.Name);
    auto* weapon = dynamic_cast<Items::GameItemWeapon*>(&item);
    // Other kinds of item skip this branch and go to the shop, owned or not. An owned weapon with
    // a negative AmmoType adds no rounds.
    if (weapon && Game::ShopManager::BoughtAlredy(item)) {
        if (auto* ammo = AmmoManager::Instance(); ammo && weapon->AmmoType >= 0)
            ammo->AddAmmo(static_cast<AmmoTypes>(weapon->AmmoType));
        return;
    }
    if (auto* shop = Game::ShopManager::Instance()) shop->Give(item, false);
}

Items::GameItem* UniversalReward::RewardItem() const {
    auto* items = Items::ItemsManager::Instance();
    return items ? items->GetItem(ItemRewardID) : nullptr;
}

bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || RewardItem() || !RelationRewards.empty();
}

// ---------------------------------------------------------------- task

void BaseTask::StartDialog(const std::string& text) { Qwest::StartSelectedDialog(text); }

// MoveToTask calls this before it switches tasks, so the closing conversation is started ahead of
// the next task's own.
void BaseTask::Finished() {
    StartDialog(EndDialogData);
    Target = nullptr;
}

// The last task of a chain has no NextTask, and the null passed on completes the quest.
void BaseTask::Succeed() {
    if (CurrentQwest) CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::FallBack() {
    if (CurrentQwest) CurrentQwest->MoveToTask(PrevTask);
}

// ---------------------------------------------------------------- quest

Qwest::Qwest(std::vector<std::shared_ptr<BaseTask>> tasksList) : TasksList(std::move(tasksList)) {
    // A quest not yet started already reports its first task. The pointer is borrowed from
    // TasksList, which keeps the task alive.
    if (!TasksList.empty()) currentTask = TasksList.front().get();
}

void Qwest::StartSelectedDialog(const std::string& text) {
    if (static_cast<int>(text.size()) <= MinCharDialogLength) return;
    DialogSystem::DialogManager::Instance().StartDialog(text);
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Tasks learn their quest before the first one starts; while CurrentQwest is null, Succeed and
    // FallBack do nothing.
    for (auto& task : TasksList) task->Init(*this);
    if (IsTimeQwest()) QwestTimerManager::Instance().StartCountdown(TimerValue, *this);
    Feed(MessageType::QuestStart, QwestTitle);
    currentTask = TasksList.at(0).get();
    currentTask->TaskStart();
}

void Qwest::MoveToTask(BaseTask* task) {
    if (currentTask) currentTask->Finished();
    if (!task) {
        Complete();
        return;
    }
    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        QwestTimerManager::Instance().AddAdditionalTime(task->AdditionalTimer);
        // The feed shows whole seconds: 12.5 reads 12.
        Feed(MessageType::AddQuestTime, std::to_string(static_cast<int>(task->AdditionalTimer)));
    }
    task->TaskStart();
    // Comes after TaskStart, which a task kind can override to set a new target for the arrow.
    if (auto* manager = GameEventManager::TryInstance()) manager->RefreshQwestArrow();
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    Feed(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest())
        if (auto* timer = QwestTimerManager::TryInstance()) timer->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) QwestCompletePanel::Instance().ShowCompletedQwestInfo("Mission complete", Rewards);
    if (auto* manager = GameEventManager::TryInstance()) manager->QwestResolved(*this);
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

engine::SceneObject* Qwest::GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

const char* ToString(QwestPickupType type) {
    static constexpr const char* names[] = {"Phone",      "Drug",      "Alcohol", "Ball",      "Book",
                                            "CameraItem", "Case",      "Cigars",  "CrossItem", "DocumentsFolder",
                                            "Dynamics",   "FlashCard", "Hamster", "KeyCard",   "Nipple",
                                            "Note_book",  "Paper"};
    // The names are indexed by the enum's numeric value, so both must keep the same order. A value
    // past the 17 names, or a negative one, which turns huge as size_t, gives "Unknown".
    auto i = static_cast<size_t>(type);
    return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace Game::GlobalComponent::Qwest
