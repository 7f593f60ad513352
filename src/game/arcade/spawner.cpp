/*
 * Activates pooled obstacles at the spawner and moves them left until a despawn trigger hands them
 * back. RunnerObstacle reaches the spawner through RunnerGameManager, so without a manager
 * obstacles neither move nor return.
 */
#include "game/arcade/spawner.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/arcade/runner_game_manager.h"

namespace Game {

void Spawner::OnStart() {
    FillPool(&Owner());
    Spawn();
}

void Spawner::Spawn() {
    if (engine::SceneObject* obstacle = GetPooledObject()) {
        const bool bird = obstacle->Name() == kBirdName;
        obstacle->SetLocalPosition(engine::Vec3{0, bird ? kBirdHeight : 0.0f, 0});
        obstacle->SetActive(true);
        activeObjects.emplace_back(*obstacle);
    }
    // Runs even when the pool had nothing to give, so the chain of spawns goes on.
    ScheduleNextSpawn();
}

void Spawner::ReturnToPool(engine::SceneObject& obstacle) {
    obstacle.SetActive(false);
    objectPool.emplace_back(obstacle);
    // Also drops dead references; the !o test must come first because the other half dereferences
    // o.
    std::erase_if(activeObjects, [&](const engine::Ref<engine::SceneObject>& o) { return !o || &*o == &obstacle; });
}

void RunnerObstacle::FrameStep() {
    RunnerGameManager* game = RunnerGameManager::Instance;
    if (!game) return;
    const engine::Vec3 left = -Owner().Right();
    Owner().SetPosition(Owner().Position() + left * (game->gameSpeed * engine::Time::DeltaTime()));
}

void RunnerObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(kDespawnTag)) return;
    if (RunnerGameManager* game = RunnerGameManager::Instance; game && game->spawner)
        game->spawner->ReturnToPool(Owner());
}

}  // namespace Game
