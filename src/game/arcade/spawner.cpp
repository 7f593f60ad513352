#include "game/arcade/spawner.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/arcade/runner_game_manager.h"

namespace Game {

void Spawner::OnStart() {
    for (const engine::Template& t : SpawnObjects)
        for (int i = 0; i < poolSize; ++i) {
            engine::SceneObject& copy = engine::Instantiate(t, &Owner());
            copy.SetActive(false);
            copy.SetLocalPosition(engine::Vec3{0});
            copy.SetLocalRotation(engine::Quat{1, 0, 0, 0});
            objectPool.emplace_back(copy);
        }
    Spawn();
}

engine::SceneObject* Spawner::GetPooledObject() {
    while (!objectPool.empty()) {
        engine::Ref<engine::SceneObject> head = objectPool.front();
        objectPool.pop_front();
        if (head) return &*head;
    }
    return nullptr;
}

void Spawner::Spawn() {
    if (engine::SceneObject* obstacle = GetPooledObject()) {
        const bool bird = obstacle->Name() == kBirdName;
        obstacle->SetLocalPosition(engine::Vec3{0, bird ? kBirdHeight : 0.0f, 0});
        obstacle->SetActive(true);
        activeObjects.emplace_back(*obstacle);
    }
    // One chain only: a new game or a second start replaces the spawn already scheduled.
    CancelPending();
    m_pending = Invoke(
        [this] {
            m_pending = 0;
            Spawn();
        },
        engine::Random::Shared().Range(timeMin, timeMax));
}

void Spawner::CancelPending() {
    if (m_pending) CancelInvoke(m_pending);
    m_pending = 0;
}

void Spawner::ReturnToPool(engine::SceneObject& obstacle) {
    obstacle.SetActive(false);
    objectPool.emplace_back(obstacle);
    std::erase_if(activeObjects, [&](const engine::Ref<engine::SceneObject>& o) { return !o || &*o == &obstacle; });
}

void Spawner::HideAllObjects() {
    CancelPending();
    for (const auto& o : activeObjects)
        if (o) {
            o->SetActive(false);
            objectPool.push_back(o);
        }
    activeObjects.clear();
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
