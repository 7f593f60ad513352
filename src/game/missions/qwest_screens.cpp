/*
 * Fills the quest list from the event manager's active quests, and shows a reward panel that holds
 * the game paused when a finished quest pays something. ReloadRecords binds list lines to quests
 * and ends in ReviewRecords, which repaints them from the manager's MarkedQwest. The reward panel
 * registers itself in g_completePanel, borrows its lines from the pool and gives them back when
 * the next reward is shown. ShowCompletedQwestInfo and HideQwestInfo work as a pair: the first
 * turns the back buttons off and may pause the game, the second undoes both.
 */
#include "game/missions/qwest_screens.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_utils.h"
#include "game/core/pool_manager.h"
#include "game/hud/menu_panels.h"
#include "game/items/game_item.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_timer_manager.h"

namespace Game::GlobalComponent::Qwest {

namespace {
engine::Ref<QwestCompletePanel> g_completePanel;

}  // namespace

// ---------------------------------------------------------------- quest list

void QwestUIRecord::RecordClick() {
    auto* manager = GameEventManager::TryInstance();
    // A line with no quest bound, or a moment when the manager does not allow a choice, leaves the
    // mark where it was.
    if (!Qwest || !manager || !manager->TaskSelectionAvailable()) return;
    manager->SetMarkedQwest(Qwest);
}

void QwestUIRecord::CancelQwest() {
    if (!Qwest) return;
    // The timer goes first, so it has dropped its pointer to this quest before the manager fails
    // it.
    if (auto* timer = QwestTimerManager::TryInstance()) timer->QwestCanceled(*Qwest);
    if (auto* manager = GameEventManager::TryInstance()) manager->QwestFailed(*Qwest);
}

void QwestPanelManager::OnPanelOpen() {
    if (GameEventManager::TryInstance()) ReloadRecords();
}

void QwestPanelManager::ReloadRecords() {
    auto* manager = GameEventManager::TryInstance();
    if (!manager) return;
    // Unbinds the lines before binding them again, so a line left over from a longer list keeps no
    // pointer to a quest that has ended.
    for (auto& r : Records)
        if (auto* record = r.TryGet()) {
            record->Qwest = nullptr;
            record->Owner().SetActive(false);
        }
    const auto& active = manager->ActiveQwests;
    while (CloneRecord && Records.size() < active.size() + 1) Records.emplace_back(CloneRecord());
    for (size_t i = 0; i < active.size() && i + 1 < Records.size(); ++i) {
        auto* record = Records[i + 1].TryGet();
        if (!record) continue;
        record->Owner().SetActive(true);
        record->Qwest = active[i];
        if (auto* text = record->Text.TryGet()) text->SetText(active[i]->GetQwestStatus());
    }
    if (!Records.empty())
        if (auto* none = Records.front().TryGet()) none->Owner().SetActive(active.empty());
    ReviewRecords();
}

void QwestPanelManager::ReviewRecords() {
    auto* manager = GameEventManager::TryInstance();
    // Starts at 1 to pass over the notice. Without a manager no line counts as marked, so bound
    // lines get the default look.
    for (size_t i = 1; i < Records.size(); ++i) {
        auto* record = Records[i].TryGet();
        if (!record || !record->Qwest) continue;
        bool marked = manager && manager->MarkedQwest == record->Qwest;
        if (auto* image = record->Background.TryGet()) {
            // When no sprite is set for this state the image keeps its present one; the color
            // changes either way.
            if (auto& sprite = marked ? markSprite : defaultSprite) image->Sprite = sprite;
            image->Color = marked ? markColor : defaultColor;
        }
    }
}

void QwestArrowToggle::Toggle(bool isChecked) {
    // Stored before the refresh, so the arrow is refreshed with the new setting already saved.
    QwestProfile::SetQwestArrow(isChecked);
    if (auto* manager = GameEventManager::TryInstance()) manager->RefreshQwestArrow();
}

// ---------------------------------------------------------------- reward panel

QwestCompletePanel& QwestCompletePanel::Instance() {
    if (auto* p = g_completePanel.TryGet()) return *p;
    throw std::runtime_error("Qwest Complete Panel Not Find");
}

QwestCompletePanel* QwestCompletePanel::TryInstance() { return g_completePanel.TryGet(); }

void QwestCompletePanel::OnCreate() { g_completePanel = this; }

void QwestCompletePanel::OnDestroy() {
    // A newer panel may have registered in the meantime, and it must stay registered when the
    // older one goes.
    if (g_completePanel.TryGet() == this) g_completePanel = nullptr;
}

void QwestCompletePanel::ClearLines() {
    auto* pool = PoolManager::TryInstance();
    for (auto& l : lines)
        if (auto* line = l.TryGet()) {
            // A line that is not on loan from the pool, or whose pool is gone, is hidden instead
            // of returned.
            if (pool && pool->InUse(*line))
                pool->ReturnToPool(line);
            else
                line->SetActive(false);
        }
    lines.clear();
}

void QwestCompletePanel::AddTextLine(const std::string& text, const engine::Vec4& color) {
    auto* container = ContentContainer.TryGet();
    // Without a container or a sample the line is dropped silently and the rest of the reward
    // still shows.
    if (!container || !LineWithTextSample) return;
    engine::SceneObject& line = PoolManager::Instance().GetFromPool(LineWithTextSample);
    line.SetParent(container, false);
    line.SetLocalScale(engine::Vec3{1});
    // Puts the line last, so lines appear in the order they were added: with three children after
    // parenting, it gets index 2.
    line.SetSiblingIndex(container->ChildCount() - 1);
    if (auto* content = line.Get<QwestCompleteLineContent>())
        if (auto* t = content->TextSample.TryGet()) {
            t->SetText(text);
            t->Color = color;
        }
    lines.emplace_back(line);
}

void QwestCompletePanel::AddImageLine(const std::shared_ptr<engine::ui::Sprite>& icon) {
    auto* container = ContentContainer.TryGet();
    if (!container || !LineWithImageSample) return;
    engine::SceneObject& line = PoolManager::Instance().GetFromPool(LineWithImageSample);
    line.SetParent(container, false);
    line.SetLocalScale(engine::Vec3{1});
    line.SetSiblingIndex(container->ChildCount() - 1);
    if (auto* content = line.Get<QwestCompleteLineContent>())
        if (auto* image = content->ImageSample.TryGet()) image->Sprite = icon;
    lines.emplace_back(line);
}

std::vector<std::string> QwestCompletePanel::LineTexts() const {
    std::vector<std::string> out;
    // A line without a TextSample adds nothing, so the result can be shorter than the list of
    // lines.
    for (const auto& l : lines)
        if (auto* line = l.TryGet())
            if (auto* content = line->Get<QwestCompleteLineContent>())
                if (auto* t = content->TextSample.TryGet()) out.push_back(t->GetText());
    return out;
}

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward) {
    // A quest that pays nothing returns before the panel, the back buttons or the pause are
    // touched.
    if (!reward.IsHaveReward()) {
        isRewardShowing = false;
        return;
    }
    isRewardShowing = true;
    Game::BackButton::ChangeBackButtonsStatus(false);
    // Over whatever screen is up when the quest ends: the arena's lobby comes back as its tutorial quest ends.
    if (engine::SceneObject* parent = Owner().Parent()) Owner().SetSiblingIndex(int(parent->Children().size()) - 1);
    if (auto* panel = MissionCompletePanel.TryGet()) panel->SetActive(true);
    if (auto* header = HeaderText.TryGet()) header->SetText(headerMessage);
    // A second reward replaces the lines of the first instead of adding to them.
    ClearLines();
    if (reward.MoneyReward > 0) {
        if (reward.RewardInGems)
            AddTextLine("+" + std::to_string(reward.MoneyReward) + " gems!", Plain);
        else
            AddTextLine("+" + UniversalReward::AmountText(false, reward.MoneyReward) + " money!", Plain);
    }
    if (reward.ExperienceReward > 0)
        AddTextLine("+" + UniversalReward::AmountText(true, reward.ExperienceReward) + " EXP!", Plain);
    if (auto* item = reward.RewardItem()) AddImageLine(item->ShopVariables.ItemIcon);
    // The text gives the direction and the faction but not the amount: a change of 5 reads "+",
    // the faction and "respect" in green, a change of -5 the same with "-" in red.
    for (const auto& relation : reward.RelationRewards) {
        if (relation.ChangeRelationValue == 0) continue;
        bool up = relation.ChangeRelationValue > 0;
        AddTextLine(std::string(up ? "+" : "-") + FactionName(relation.Faction) + " respect", up ? Positive : Negative);
    }
    // timeWasFreezed records that the pause belongs to this panel. If something else has already
    // paused the game it stays false, and HideQwestInfo leaves that pause alone.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
    rewardShow = true;
}

void QwestCompletePanel::FrameStep() {
    // Covers a panel that opened during another pause: once that pause ends, the panel takes its
    // own, so time does not run behind it.
    if (rewardShow && !timeWasFreezed && !GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void QwestCompletePanel::HideQwestInfo() {
    if (timeWasFreezed) {
        GameplayUtils::ResumeGame();
        timeWasFreezed = false;
    }
    Game::BackButton::ChangeBackButtonsStatus(true);
    // The lines are kept here; ClearLines returns them when the next reward is shown.
    if (auto* panel = MissionCompletePanel.TryGet()) panel->SetActive(false);
    rewardShow = false;
    isRewardShowing = false;
}

}  // namespace Game::GlobalComponent::Qwest
