/*
 * Lets a tester skip the game's progression by writing amounts straight into the player's
 * managers. OnStart decides whether the panel shows and stores the hero and the minimap, and
 * Teleport works only from those stored references. The experience, health, stamina and quest
 * cheats look up their manager at each call instead and do nothing while it is absent.
 */
#include "game/tools/cheat_manager.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "game/core/start_up.h"
#include "game/hud/mini_map.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest.h"
#include "game/player/hit_entity.h"
#include "game/player/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_manager.h"
#include "game/player/stats_manager.h"
#include "game/services/ads_controller.h"
#include "game/tools/debug_panels.h"

namespace Game {
using GlobalComponent::Qwest::BaseTask;
using GlobalComponent::Qwest::GameEventManager;
using GlobalComponent::Qwest::Qwest;

void CheatManager::OnStart() {
    // Either the ads controller's test mode or a development build is enough to show the panel;
    // without a controller the build alone decides.
    const auto* ads = Tiverlund::Ads::AdsController::TryInstance();
    if (cheatPanel) cheatPanel->SetActive((ads && ads->isTesting) || DevelopmentBuild());
    if (PlayerManager::Instance) player = PlayerManager::Instance->Player;
    if (MiniMap::HasInstance()) miniMap = *MiniMap::Instance();
}

void CheatManager::AddExperience() {
    if (LevelManager::Instance) LevelManager::Instance->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    if (!PlayerManager::Instance) return;
    if (HitEntity* hero = PlayerManager::Instance->PlayerAsTarget())
        hero->Health.Setup(float(healthForAdd), float(healthForAdd));
}

void CheatManager::ResetStamina() {
    if (StatsManager::Instance) StatsManager::Instance->stamina.Setup();
}

void CheatManager::AddMoney() { PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + moneyForAdd); }

void CheatManager::AddGems() { PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + GemsForAdd); }

void CheatManager::CompleteTask() {
    GameEventManager* events = GameEventManager::TryInstance();
    Qwest* quest = events ? events->MarkedQwest : nullptr;
    if (!quest) {
        if (GlobalComponent::GameManager::ShowDebugs) engine::Log::Info("no marked qwest");
        return;
    }
    BaseTask* current = quest->GetCurrentTask();
    auto& tasks = quest->TasksList;
    // Stopping one short of the end keeps i + 1 valid, also for an empty list. With three tasks
    // and the current one at index 1, the quest moves to index 2; from index 2 nothing happens.
    for (size_t i = 0; i + 1 < tasks.size(); ++i)
        if (tasks[i].get() == current) {
            quest->MoveToTask(tasks[i + 1].get());
            return;
        }
}

void CheatManager::Teleport() {
    if (!miniMap || !miniMap->UserMark || !player) return;
    // Starting high lets the ray meet whatever in the mask is topmost under the mark: a mark at
    // height 20 casts from 820.
    const engine::Vec3 from = miniMap->UserMark->Position() + engine::Vec3{0, kTeleportHeight, 0};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, engine::Vec3{0, -1, 0}, hit, engine::kInfiniteDistance, m_StaticMask)) return;
    player->Teleport(hit.point, player->Owner().Rotation());
}

}  // namespace Game
