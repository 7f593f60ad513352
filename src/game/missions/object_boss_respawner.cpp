/*
 * Polls the active quests until one stands on the wanted task, then has the base respawner bring
 * the boss in. Watch drives CheckTheTask, and LossCounts leaves an unbeaten boss's remaining
 * health for the next successful check to put back.
 */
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
    if (found != TaskName) {
        m_woundedHealth = 0;  // the job is over or not yet on him: the next one meets him fresh
        return false;
    }
    // Stored wounds go onto a copy that this step brought in: none was there before EnableStep,
    // one is there after it. A boss already standing keeps his present health.
    const bool fresh = !m_controlledObject;
    EnableStep();
    if (auto* boss = fresh && m_controlledObject ? m_controlledObject->GetInChildren<HitEntity>(true) : nullptr;
        boss && m_woundedHealth > 0)
        boss->Health.Setup(m_woundedHealth, boss->Health.Max);
    m_woundedHealth = 0;
    return true;
}

bool ObjectBossRespawner::LossCounts(engine::SceneObject& copy) {
    const bool killed = ObjectRespawner::LossCounts(copy);
    const auto* boss = copy.GetInChildren<HitEntity>(true);
    // An unbeaten boss at 80 of 200 leaves 80; a killed or unhurt one leaves 0, so the next starts
    // fresh.
    m_woundedHealth = !killed && boss && boss->Health.Current < boss->Health.Max ? boss->Health.Current : 0;
    return killed;
}

void ObjectBossRespawner::OnEnable() { StartRoutine(Watch()); }

engine::Routine ObjectBossRespawner::Watch() {
    while (!CheckTheTask()) co_await engine::Seconds(CheckPeriod);
}

}  // namespace Game::GlobalComponent
