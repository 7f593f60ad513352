/*
 * Turns earned experience into levels. AddExperience banks the amount in PlayerInfoManager and,
 * once the total reaches the cached ExpForNextLevel, calls LevelUp, which grants the rewards and
 * tells the listeners. The cache is filled on creation and refreshed by AddExperience after a
 * level; LevelUp does not refresh it.
 */
#include "game/player/level_manager.h"
#include "game/missions/game_event_manager.h"

#include "engine/core/log.h"
#include "game/player/player_info_manager.h"

namespace Game {

engine::Ref<LevelManager> LevelManager::Instance;

void LevelManager::OnCreate() {
    Instance = this;
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void LevelManager::OnDestroy() {
    if (Instance.TryGet() == this) Instance = nullptr;
}

// Compounds with truncation at each step: from 1000 at the default growth, level 0 gives 1000,
// level 1 gives 1100, level 2 gives 1210.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    int v = exp;
    for (int i = 0; i < lvl; ++i)
        v = static_cast<int>(PercenOfExpForNextLevel * static_cast<float>(v) + static_cast<float>(v));
    return v;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    auto* info = PlayerInfoManager::Instance.TryGet();
    if (!info) return;
    for (;;) {
        info->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
        if (info->GetInfoValue(PlayerInfoType::Experience) < ExpForNextLevel) return;
        LevelUp();
        // Taken before the threshold moves on, as it is measured against the old one. The surplus
        // goes round again without the VIP multiplier, which it has already had.
        const int leftover = info->GetInfoValue(PlayerInfoType::Experience) - ExpForNextLevel;
        ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
        info->SetInfoValue(PlayerInfoType::Experience, 0);
        exp = leftover;
        useVIPmult = false;
    }
}

void LevelManager::LevelUp() {
    auto* info = PlayerInfoManager::Instance.TryGet();
    if (!info) return;
    info->ChangeInfoValue(PlayerInfoType::UpgradePoints, 1, false);
    info->ChangeInfoValue(PlayerInfoType::LvL, 1, false);
    const int level = info->GetInfoValue(PlayerInfoType::LvL);
    LevelEvent.Raise(level);
    OnLevelUpAction.Raise();
    if (auto* bus = GlobalComponent::Qwest::GameEventManager::TryInstance()) bus->Event().GetLevelEvent(level);
    engine::Log::Debug("new lvl: {}", level);
}

}  // namespace Game
