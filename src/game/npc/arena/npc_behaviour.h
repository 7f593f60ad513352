#pragma once
// An arena enemy's brain: ticks its behaviour state graph every 0.05 s from the physics step, and gives the
// graph's actions their orders to the enemy's locomotion, attacks and hit entity.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/npc/arena/behaviour_graph.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Game {
class HitEntity;
}

namespace Brekko::AttaskSystem {
class AnimatedAttackBehaviour;
class IAttackReceiver;
}  // namespace Brekko::AttaskSystem

namespace Brekko::AI {
class NPCMovable;
}

namespace Brekko::AI::NPC {

class NPCBehaviour;

class NPCBehaviourGraph : public Game::BehaviourGraph<NPCBehaviour> {
public:
    using Game::BehaviourGraph<NPCBehaviour>::BehaviourGraph;
};
class NPCBehaviourState : public Game::BehaviourState<NPCBehaviour> {
public:
    using Game::BehaviourState<NPCBehaviour>::BehaviourState;
};
class NPCBehaviourController : public Game::BehaviourController<NPCBehaviour> {
public:
    NPCBehaviourController(NPCBehaviour& entity, NPCBehaviourGraph* graph)
        : Game::BehaviourController<NPCBehaviour>(entity, graph) {}
};

class NPCBehaviour : public engine::Component {
public:
    std::shared_ptr<NPCBehaviourGraph> m_BehaviourGraph;
    float m_BehaviourUpdateTime = 0.05f;  ///< s between ticks
    engine::Ref<NPCMovable> m_Movable;
    engine::Ref<AttaskSystem::AnimatedAttackBehaviour> m_Attacker;
    engine::Ref<Game::HitEntity> HitEntity;
    double m_NextBehaviourUpdateTime = 0;
    std::unique_ptr<NPCBehaviourController> BehaviourController;

    void Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver);
    void StopAttack();
    engine::SceneObject* MoveTarget() const;
    engine::SceneObject* RotateTarget() const;
    void MoveToTarget(engine::SceneObject* target);
    void RotateTo(engine::SceneObject* target);
    void ToRoam();
    void StopMove();
    void Die();
    /// The graph state now running, for inspection.
    Game::BehaviourState<NPCBehaviour>* CurrentState() const;

protected:
    void OnStart() override;
    void PhysicsStep() override;
    void OnDestroy() override;
};

/// Takes one enemy from the pool at its own place when it is created.
class NPCSpawner : public engine::Component {
public:
    engine::Template m_NPCPrefab;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;  ///< an editor preview; unused in play
    engine::Ref<engine::SceneObject> Spawned;                         ///< the enemy it handed out

protected:
    void OnCreate() override;
};

}  // namespace Brekko::AI::NPC
