/*
 * Recycles obstacle copies between a queue of idle ones and a list of those in play, and keeps at
 * most one spawn booked. Derived spawners take a copy, add it to the active list themselves and
 * book the next spawn.
 */
#include "game/arcade/obstacle_pool.h"

#include "engine/math/random.h"

namespace Game {

void ObstaclePool::FillPool(engine::SceneObject* parent) {
    // Copies are queued template by template: two templates with a pool size of 20 give 20 of the
    // first, then 20 of the second.
    for (const engine::Template& t : SpawnObjects)
        for (int i = 0; i < poolSize; ++i) {
            engine::SceneObject& copy = engine::Instantiate(t, parent);
            copy.SetActive(false);
            if (parent) {
                copy.SetLocalPosition(engine::Vec3{0});
                copy.SetLocalRotation(engine::Quat{1, 0, 0, 0});
            }
            objectPool.emplace_back(copy);
        }
}

engine::SceneObject* ObstaclePool::GetPooledObject() {
    while (!objectPool.empty()) {
        engine::Ref<engine::SceneObject> head = objectPool.front();
        objectPool.pop_front();
        // References whose object is gone are dropped and the next one is tried.
        if (head) return &*head;
    }
    return nullptr;
}

void ObstaclePool::ScheduleNextSpawn() {
    CancelPending();
    m_pending = Invoke(
        [this] {
            // Cleared before Spawn, which may book the next call and store a new id here.
            m_pending = 0;
            Spawn();
        },
        engine::Random::Shared().Range(timeMin, timeMax));
}

void ObstaclePool::CancelPending() {
    if (m_pending) CancelInvoke(m_pending);
    m_pending = 0;
}

void ObstaclePool::HideAllObjects() {
    CancelPending();
    for (const auto& o : activeObjects)
        if (o) {
            o->SetActive(false);
            objectPool.push_back(o);
        }
    activeObjects.clear();
}

}  // namespace Game
