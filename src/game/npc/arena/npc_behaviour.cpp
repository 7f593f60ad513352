/*
 * Runs the enemy's state graph at a throttled rate and forwards the orders of its actions. The
 * controller is made at start and dropped on destroy; without it the physics step does nothing.
 * Each order checks its component reference first, so an enemy lacking that part ignores the
 * order, and the target getters return null.
 */
#include "game/npc/arena/npc_behaviour.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/core/pool_manager.h"
#include "game/npc/arena/navigate_agent.h"
#include "game/npc/arena/npc_movable.h"
#include "game/player/hit_entity.h"

namespace Brekko::AI::NPC {

void NPCBehaviour::OnStart() {
    // A controller that already exists is kept. It receives a bare graph pointer, while
    // m_BehaviourGraph holds the ownership.
    if (!BehaviourController)
        BehaviourController = std::make_unique<NPCBehaviourController>(*this, m_BehaviourGraph.get());
}

void NPCBehaviour::OnDestroy() { BehaviourController.reset(); }

void NPCBehaviour::PhysicsStep() {
    const double now = engine::Time::GameTime();
    // With physics steps of 0.02 s and a tick at 1.00, the next time is 1.05, so the steps at 1.02
    // and 1.04 return and the one at 1.06 ticks.
    if (!BehaviourController || now <= m_NextBehaviourUpdateTime) return;
    BehaviourController->ProcessUpdate();
    // Counted from now, so ticks missed during a long pause are not made up.
    m_NextBehaviourUpdateTime = now + m_BehaviourUpdateTime;
}

Game::BehaviourState<NPCBehaviour>* NPCBehaviour::CurrentState() const {
    return BehaviourController ? BehaviourController->CurrentStateForDebug() : nullptr;
}

void NPCBehaviour::Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver) {
    auto* attacker = m_Attacker.TryGet();
    if (!attacker) return;
    // The index is set before the attack begins.
    attacker->SetCurrentAttackIndex(attackIndex);
    attacker->Attack(receiver);
}

void NPCBehaviour::StopAttack() {
    if (auto* attacker = m_Attacker.TryGet()) attacker->Stop();
}

engine::SceneObject* NPCBehaviour::MoveTarget() const {
    auto* movable = m_Movable.TryGet();
    return movable ? movable->MoveTarget() : nullptr;
}

engine::SceneObject* NPCBehaviour::RotateTarget() const {
    auto* movable = m_Movable.TryGet();
    return movable ? movable->RotateTarget() : nullptr;
}

void NPCBehaviour::MoveToTarget(engine::SceneObject* target) {
    if (auto* movable = m_Movable.TryGet()) movable->FollowTo(target);
}

void NPCBehaviour::RotateTo(engine::SceneObject* target) {
    if (auto* movable = m_Movable.TryGet()) movable->RotateTo(target);
}

void NPCBehaviour::ToRoam() {
    if (auto* movable = m_Movable.TryGet()) movable->ToRoam();
}

void NPCBehaviour::StopMove() {
    if (auto* movable = m_Movable.TryGet()) movable->Stop();
}

void NPCBehaviour::Die() {
    if (auto* entity = HitEntity.TryGet()) entity->Die();
}

void NPCSpawner::OnCreate() {
    auto* pool = Game::GlobalComponent::PoolManager::TryInstance();
    // Without a pool or a prefab nothing is spawned and Spawned stays empty.
    if (!pool || !m_NPCPrefab) return;
    Spawned = pool->GetFromPool(m_NPCPrefab, Owner().Position(), Owner().Rotation());
}

}  // namespace Brekko::AI::NPC
