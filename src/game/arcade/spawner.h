#pragma once
// The runner's obstacles: a pool of copies handed out first in, first out, one scheduled spawn at a time.
#include "engine/scene/component.h"
#include "game/arcade/obstacle_pool.h"

namespace Game {

class Spawner : public ObstaclePool {
public:
    static constexpr const char* kBirdName = "Bird(Clone)";
    static constexpr float kBirdHeight = 0.58f;  ///< local units above the others

    /// Places the next pooled obstacle and schedules the following spawn, replacing any already scheduled.
    void Spawn() override;
    void StartSpawn() { Spawn(); }
    void ReturnToPool(engine::SceneObject& obstacle);

protected:
    void OnStart() override;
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
