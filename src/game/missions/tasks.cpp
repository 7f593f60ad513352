#include "game/missions/tasks.h"

#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_triggers.h"

namespace Game::GlobalComponent::Qwest {

void ReachPointTask::TaskStart() {
    StartDialog(DialogData);
    auto& manager = GameEventManager::Instance();
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(manager.QwestPointPrefab, PointPosition);
    auto* p = copy.Get<QwestPoint>();
    pool.AddBeforeReturnEvent(&copy, manager, [this, p](engine::SceneObject&) {
        Target = nullptr;
        if (point.TryGet() == p) {
            p->Task = nullptr;
            point = nullptr;
        }
    });
    p->Task = this;
    copy.SetParent(&manager.Owner(), true);
    copy.SetPosition(PointPosition);
    copy.SetLocalScale(engine::Vec3{AdditionalPointRadius + 1});
    point = p;
    Target = copy;
}

void ReachPointTask::PointReachedEvent(const engine::Vec3&, BaseTask* task) {
    if (task != this) return;
    point = nullptr;
    Succeed();
}

void ReachPointTask::Finished() {
    if (auto* p = point.TryGet()) {
        point = nullptr;
        p->Task = nullptr;
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*p);
    }
    BaseTask::Finished();
}

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    ++checkedCount;
    if (checkedCount < TaskChecksCount) {
        StartDialog(DialogData);
        if (CurrentQwest) CurrentQwest->MoveToTask(ReturnTask);
        return;
    }
    Succeed();
}

}  // namespace Game::GlobalComponent::Qwest
