/*
 * Raises one stat for one upgrade point when the gate table allows it, and keeps the rows, tabs
 * and level-up effect in step. A click goes from the element to the manager, which checks, saves
 * and redraws the level, then back to the element to refresh its button. Levels and points are
 * held by the stats and player info managers, so elements read them again whenever they are
 * enabled. The level-up effect is separate and is driven by the level manager's action.
 */
#include "game/player/upgrade_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/player/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/stats_manager.h"

namespace Game {

namespace {
engine::Ref<UpgradeManager> g_upgrades;
}

// The search runs only while no manager is cached, and its result is kept for later calls. Callers
// must handle null, which comes back when there is no engine or no such object.
UpgradeManager* UpgradeManager::Instance() {
    if (!g_upgrades) {
        if (auto* e = engine::Engine::TryCurrent()) g_upgrades = e->FindObjectOfType<UpgradeManager>(true);
    }
    return g_upgrades.TryGet();
}

void UpgradeManager::OnCreate() {
    if (!g_upgrades) g_upgrades = this;
}

void UpgradeManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying a second copy leaves the first
    // one reachable.
    if (g_upgrades.TryGet() == this) g_upgrades = nullptr;
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    // An empty table means no gate. It must be handled first, because back() and size() - 1 below
    // need at least one entry.
    if (LevelPerStatLevel.empty()) return true;
    const int level = PlayerInfoManager::Level();
    if (level >= LevelPerStatLevel.back()) return true;
    // A short table repeats its last entry for the levels past its end.
    const size_t step =
        std::min(static_cast<size_t>(StatsManager::GetStat(element.stat)), LevelPerStatLevel.size() - 1);
    // With the table {1, 3, 5}, a stat at level 1 needs player level 3. A stat at level 4 is
    // clamped to entry 2 and needs 5.
    return level >= LevelPerStatLevel[step];
}

bool UpgradeManager::Upgrade(UpgradeElement& element) {
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(element)) {
        engine::Log::Debug("Not enught upgrade points or not Enough Level For Stat Uping");
        return false;
    }
    const int level = StatsManager::GetStat(element.stat);
    if (level >= StatsMas::MaxLevel) {
        engine::Log::Debug("max lvl for this stat");
        return false;
    }
    // The refusals are all behind us, so a refused upgrade costs no point and saves nothing.
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
    StatsManager::SaveStat(element.stat, level + 1);
    element.ShowLevel(level + 1);
    // The new level is already saved here. Without a live player only the recalculation of his
    // stats is skipped.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (auto* player = interactions ? interactions->Player.TryGet() : nullptr) player->UpdateStats();
    return true;
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (auto& p : Panels) {
        // Each entry of the chosen kind lights up, and a kind with no entry turns all the tabs
        // off.
        const bool selected = p.type == panel;
        if (auto* on = p.OnState.TryGet()) on->SetActive(selected);
        if (auto* off = p.OffState.TryGet()) off->SetActive(!selected);
    }
}

// ---------------------------------------------------------------- one stat's button

void UpgradeElement::OnStart() {
    ShowLevel(StatsManager::GetStat(stat));
    RefreshButton();
}

// Back on screen after a level-up or a change of body: the value and the gate may have moved.
void UpgradeElement::OnEnable() {
    if (stat != StatsList::none) ShowLevel(StatsManager::GetStat(stat));
    RefreshButton();
    // Spending the last point on one row fades the sign on every row.
    if (auto* info = PlayerInfoManager::Instance.TryGet(); info && !m_hearsPoints) {
        info->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, *this, &UpgradeElement::ShowPoints);
        m_hearsPoints = true;
    }
}

void UpgradeElement::ShowLevel(int level) {
    if (auto* bar = progressBar.TryGet()) bar->SetValue(static_cast<float>(level));
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    auto* player = interactions ? interactions->Player.TryGet() : nullptr;
    // Without a player the value shown is 0, though the bar still gets its level.
    m_shown = {stat, player ? player->stats.GetPlayerStat(stat) : 0.0f};
    if (auto* t = ValueText.TryGet()) t->SetText(engine::FormatFloat(m_shown.GetStatValue()));
}

void UpgradeElement::ShowStat(const StatIcon& icon, const AdditionalFeature& about) {
    if (auto* image = StatImage.TryGet()) image->Sprite = icon.Icon();
    if (auto* t = NameText.TryGet()) t->SetText(icon.ShowedName());
    if (auto* t = DescriptionText.TryGet()) t->SetText(about.GetDescription());
}

void UpgradeElement::RefreshButton() {
    auto* image = ButtonImage.TryGet();
    auto* manager = UpgradeManager::Instance();
    if (!image || !manager) return;
    // Button and sign fade for different reasons: with an open gate and no points the button has
    // alpha 1 and the sign 0.3.
    image->Color = engine::Vec4{1, 1, 1, manager->EnoughLevelForStatUping(*this) ? 1.0f : LockedAlpha};
    ShowPoints(PlayerInfoManager::UpgradePoints());
}

void UpgradeElement::ShowPoints(int upgradePoints) {
    if (auto* sign = Sign.TryGet()) sign->Color.w = upgradePoints > 0 ? 1.0f : LockedAlpha;
}

void UpgradeElement::Upgrade() {
    if (auto* manager = UpgradeManager::Instance()) manager->Upgrade(*this);
    // One raise can close the gate for the next. With the table {1, 3} and player level 2, going
    // from stat level 0 to 1 makes the next step need 3, so the button fades.
    RefreshButton();
}

void UpgradeElement::SwitchButton() {
    if (auto* manager = UpgradeManager::Instance()) manager->SwitchBackground(panel);
}

// ---------------------------------------------------------------- level-up effect

void OnLevelUpEffectEnabler::OnCreate() {
    if (auto* effect = Effect.TryGet()) effect->SetActive(false);
    Subscribe();
}

// A HUD built before the scene's level manager is created subscribes once it starts.
void OnLevelUpEffectEnabler::OnStart() { Subscribe(); }

void OnLevelUpEffectEnabler::Subscribe() {
    auto* levels = LevelManager::Instance.TryGet();
    // Called from both OnCreate and OnStart, so it has to be harmless when repeated: the flag
    // allows one subscription.
    if (m_subscribed || !levels) return;
    levels->OnLevelUpAction.Add(*this, &OnLevelUpEffectEnabler::OnLevelUp);
    m_subscribed = true;
}

void OnLevelUpEffectEnabler::OnDestroy() {
    if (auto* levels = LevelManager::Instance.TryGet())
        levels->OnLevelUpAction.Remove(*this, &OnLevelUpEffectEnabler::OnLevelUp);
}

void OnLevelUpEffectEnabler::OnLevelUp() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // A level gained in a vehicle is passed over, not kept for when the player gets out.
    if (interactions && interactions->inVehicle) return;
    if (auto* effect = Effect.TryGet()) effect->SetActive(true);
}

}  // namespace Game
