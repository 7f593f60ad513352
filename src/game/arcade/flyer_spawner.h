#pragma once
// The flyer's pipe pairs: a pool handed out first in, first out while a flight is on, each pair placed at a
// random height under the spawner and sent back by the destroyer behind the bird.
#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"
#include "game/arcade/obstacle_pool.h"

namespace Game {

class SpawnerScript : public ObstaclePool {
public:
    static constexpr float kHeightMin = 0.26f;  ///< local units of the spawner
    static constexpr float kHeightMax = 1.6f;

    /// While a flight is on: places the next pair and schedules the following one.
    void Spawn() override;
    /// Sends an active pair back; an idle one (already queued) is left alone.
    void ReturnToPool(engine::SceneObject& pair);

protected:
    void OnStart() override { FillPool(nullptr); }
    void OnDisable() override { CancelPending(); }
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
