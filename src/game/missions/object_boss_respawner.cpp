#include "game/missions/object_boss_respawner.h"

#include "engine/scene/routine.h"
#include "game/missions/game_event_manager.h"

namespace Game::GlobalComponent {

bool ObjectBossRespawner::QuestAllows() const {
    auto* manager = Qwest::GameEventManager::TryInstance();
    if (!manager) return false;
    for (const auto* q : manager->ActiveQwests)
        if (q->Name == QuestName && q->GetCurrentTask() && q->GetCurrentTask()->TaskText == TaskName) return true;
    return false;
}

void ObjectBossRespawner::OnEnable() {
    if (QuestAllows()) EnableStep();
    StartRoutine(Watch());
}

// The quest reaches the task while the spot is in play: the boss turns up then.
engine::Routine ObjectBossRespawner::Watch() {
    for (;;) {
        co_await engine::Seconds(CheckPeriod);
        if (!ControlledObject() && QuestAllows()) EnableStep();
    }
}

}  // namespace Game::GlobalComponent
