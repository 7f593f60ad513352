#pragma once
// What the arcade games' spawners share: dormant copies of their templates handed out first in, first out, and
// one scheduled spawn at a time.
#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Game {

class ObstaclePool : public engine::Component {
public:
    std::vector<engine::Template> SpawnObjects;
    float timeMin = 0.7f;  ///< s of game time between spawns, at least
    float timeMax = 2.0f;  ///< s, at most
    int poolSize = 20;     ///< copies of each template
    std::deque<engine::Ref<engine::SceneObject>> objectPool;
    std::vector<engine::Ref<engine::SceneObject>> activeObjects;

    /// Places the next pooled copy and schedules the following spawn.
    virtual void Spawn() = 0;
    /// Sends every copy out back to the pool and drops the scheduled spawn.
    void HideAllObjects();
    /// The head of the queue, taken out of it; null when empty.
    engine::SceneObject* GetPooledObject();
    bool SpawnPending() const { return m_pending != 0; }

protected:
    /// Makes the dormant copies; under a parent, each starts at its origin.
    void FillPool(engine::SceneObject* parent);
    /// One chain: a second start replaces the spawn already waiting.
    void ScheduleNextSpawn();
    void CancelPending();

private:
    engine::CallId m_pending = 0;
};

}  // namespace Game
