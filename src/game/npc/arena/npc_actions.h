#pragma once
// What an arena enemy does in a state of its graph: follow the player, turn to him, attack him, die, or nothing.
// The follow and turn actions switch to the player's ragdoll while he lies knocked down, and back when he stands.
#include <map>
#include <memory>

#include "engine/scene/object.h"
#include "game/npc/arena/npc_behaviour.h"

namespace engine {
class SceneObject;
}

namespace Game {
class AttackableHitEntity;
class Player;
class RagdollWakeUper;
}  // namespace Game

namespace Brekko::AI::NPC {

class NPCInteractionPlayerAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour& entity) override;
    void OnStateExit(NPCBehaviour& entity) override;
    void OnStateUpdate(NPCBehaviour&) override {}
    /// Forgets every enemy and the player: a new run starts with none.
    void OnLoad() override;
    virtual void RagdollToPlayerAction(NPCBehaviour& entity) = 0;
    virtual void PlayerToRagdollAction(NPCBehaviour& entity) = 0;

    /// The player's ragdoll while he lies knocked down, else null.
    engine::SceneObject* RagdollTransform() const { return m_RagdollTransform.TryGet(); }
    bool Listens(const NPCBehaviour& entity) const { return RagdollHandlers.contains(&entity); }

protected:
    Game::Player* Player();
    engine::SceneObject* PlayerTransform();
    engine::SceneObject* PlayerOrRagdollTransform();

private:
    void OnPlayerRagdoll(engine::Ref<NPCBehaviour> entity, engine::Ref<Game::RagdollWakeUper> wakeUper);

    engine::Ref<Game::Player> m_player;
    /// One subscription token an enemy: the player's knock-down event drops its entries with the token.
    std::map<const NPCBehaviour*, std::unique_ptr<engine::Object>> RagdollHandlers;
    engine::Ref<engine::SceneObject> m_RagdollTransform;
};

class NPCMoveToPlayerAction : public NPCInteractionPlayerAction {
public:
    void OnStateEnter(NPCBehaviour& entity) override;
    void OnStateExit(NPCBehaviour& entity) override;
    void OnStateUpdate(NPCBehaviour& entity) override;
    void RagdollToPlayerAction(NPCBehaviour& entity) override;
    void PlayerToRagdollAction(NPCBehaviour& entity) override;
};

class NPCRotateToPlayerAction : public NPCInteractionPlayerAction {
public:
    void OnStateEnter(NPCBehaviour& entity) override;
    void OnStateExit(NPCBehaviour& entity) override;
    void OnStateUpdate(NPCBehaviour& entity) override;
    void RagdollToPlayerAction(NPCBehaviour& entity) override;
    void PlayerToRagdollAction(NPCBehaviour& entity) override;
};

class NPCAttackPlayerAction : public NPCInteractionPlayerAction {
public:
    int AttackIndex = 0;  ///< into the enemy's attack list

    void OnStateEnter(NPCBehaviour& entity) override;
    void OnStateExit(NPCBehaviour& entity) override;
    void OnStateUpdate(NPCBehaviour&) override {}
    void RagdollToPlayerAction(NPCBehaviour&) override {}
    void PlayerToRagdollAction(NPCBehaviour&) override {}

private:
    Game::AttackableHitEntity* Receiver();
    engine::Ref<Game::AttackableHitEntity> m_PlayerAttackReceiver;
};

class NPCDeadAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour& entity) override { entity.Die(); }
    void OnStateExit(NPCBehaviour&) override {}
    void OnStateUpdate(NPCBehaviour&) override {}
};

/// Leaves the enemy's movement as the previous state left it.
class NPCWanderAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour&) override {}
    void OnStateExit(NPCBehaviour&) override {}
    void OnStateUpdate(NPCBehaviour&) override {}
};

}  // namespace Brekko::AI::NPC
