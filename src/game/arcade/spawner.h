#pragma once
// The runner's obstacles: a pool of copies handed out first in, first out, one scheduled spawn at a time.
#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Game {

class Spawner : public engine::Component {
public:
    std::vector<engine::Template> SpawnObjects;
    float timeMin = 0.7f;  ///< s of game time between spawns, at least
    float timeMax = 2.0f;  ///< s, at most
    int poolSize = 20;     ///< copies of each template
    std::deque<engine::Ref<engine::SceneObject>> objectPool;
    std::vector<engine::Ref<engine::SceneObject>> activeObjects;

    static constexpr const char* kBirdName = "Bird(Clone)";
    static constexpr float kBirdHeight = 0.58f;  ///< local units above the others

    /// Places the next pooled obstacle and schedules the following spawn, replacing any already scheduled.
    void Spawn();
    void StartSpawn() { Spawn(); }
    void ReturnToPool(engine::SceneObject& obstacle);
    void HideAllObjects();
    /// The head of the queue, taken out of it; null when empty.
    engine::SceneObject* GetPooledObject();
    bool SpawnPending() const { return m_pending != 0; }

protected:
    void OnStart() override;

private:
    void CancelPending();
    engine::CallId m_pending = 0;
};

/// Moves left at the game's speed until the despawn wall sends it back to the pool.
class RunnerObstacle : public engine::Component {
public:
    static constexpr const char* kTag = "Obstacle";
    static constexpr const char* kDespawnTag = "Pipe";

protected:
    void FrameStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game
