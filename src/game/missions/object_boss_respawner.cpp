#include "game/missions/object_boss_respawner.h"

#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "game/missions/game_event_manager.h"
#include "game/npc/base_status_npc.h"

namespace Game::GlobalComponent {

bool ObjectBossRespawner::CheckTheTask() {
    const auto* boss = ObjectPrefab ? ObjectPrefab.Proto<HumanoidStatusNPC>() : nullptr;
    if (!boss || boss->Faction != Faction::Boss) return false;
    std::string found;
    if (const auto* manager = Qwest::GameEventManager::TryInstance())
        for (const auto* q : manager->ActiveQwests)
            if (q->Name == QuestName && q->GetCurrentTask() && q->GetCurrentTask()->TaskText == TaskName) {
                engine::Log::Info("{}", q->GetCurrentTask()->TaskText);
                found = q->GetCurrentTask()->TaskText;
            }
    if (found != TaskName) return false;
    EnableStep();
    return true;
}

void ObjectBossRespawner::OnEnable() { StartRoutine(Watch()); }

engine::Routine ObjectBossRespawner::Watch() {
    while (!CheckTheTask()) co_await engine::Seconds(CheckPeriod);
}

}  // namespace Game::GlobalComponent
