#pragma once
// The flyer's pipe pairs: a pool handed out first in, first out while a flight is on, each pair placed at a
// random height under the spawner and sent back by the destroyer behind the bird.
#include <deque>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Game {

class SpawnerScript : public engine::Component {
public:
    std::vector<engine::Template> SpawnObjects;
    float timeMin = 0.7f;  ///< s between pairs, at least
    float timeMax = 2.0f;  ///< s, at most
    int poolSize = 20;     ///< copies of each template
    std::deque<engine::Ref<engine::SceneObject>> objectPool;
    std::vector<engine::Ref<engine::SceneObject>> activeObjects;

    static constexpr float kHeightMin = 0.26f;  ///< local units of the spawner
    static constexpr float kHeightMax = 1.6f;

    /// While a flight is on: places the next pair and schedules the following one.
    void Spawn();
    /// Sends an active pair back; an idle one (already queued) is left alone.
    void ReturnToPool(engine::SceneObject& pair);
    void HideAllObjects();
    engine::SceneObject* GetPooledObject();

protected:
    void OnStart() override;
    void OnDisable() override { CancelPending(); }

private:
    void CancelPending();
    engine::CallId m_pending = 0;
};

/// A pipe pair: drifts left in its spawner's frame.
class PipeMoveScript : public engine::Component {
public:
    static constexpr float kSpeed = 0.125f;  ///< units/s

protected:
    void FrameStep() override;
};

/// A trigger behind the bird: pairs that reach it go back to the pool.
class PipeDestroyerScript : public engine::Component, public engine::Contact2DListener {
public:
    engine::Ref<SpawnerScript> spawner;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Game
