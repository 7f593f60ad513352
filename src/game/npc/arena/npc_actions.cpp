/*
 * Carries out the follow, turn and attack states by passing orders to the enemy given in each
 * call. One action object can serve several enemies: it keeps a knock-down subscription per enemy,
 * while the cached player and ragdoll are shared by them all. Entering a follow or turn state
 * subscribes and gives the first order, updates correct the target, and leaving unsubscribes and
 * stops the movement. Between those calls the player's ragdoll event redirects the enemy, and the
 * end of the ragdoll turns it back.
 */
#include "game/npc/arena/npc_actions.h"

#include "engine/scene/scene_object.h"
#include "game/combat/attack/animated_attack_behaviour.h"
#include "game/combat/attack/attackable_hit_entity.h"
#include "game/npc/arena/npc_decisions.h"
#include "game/player/player.h"
#include "game/player/ragdoll_wake_uper.h"

namespace Brekko::AI::NPC {

// ---------------------------------------------------------------- player and ragdoll

Game::Player* NPCInteractionPlayerAction::Player() { return ArenaPlayer(m_player); }

engine::SceneObject* NPCInteractionPlayerAction::PlayerTransform() {
    auto* player = Player();
    return player ? &player->Owner() : nullptr;
}

// The player's own object wins while it is active. When it is inactive the result is the ragdoll
// recorded by the knock-down event, which may be null.
engine::SceneObject* NPCInteractionPlayerAction::PlayerOrRagdollTransform() {
    auto* player = Player();
    if (!player) return nullptr;
    if (player->Owner().ActiveSelf()) return &player->Owner();
    return m_RagdollTransform.TryGet();
}

void NPCInteractionPlayerAction::OnLoad() {
    RagdollHandlers.clear();
    m_RagdollTransform = nullptr;
    m_player = nullptr;
}

void NPCInteractionPlayerAction::OnStateEnter(NPCBehaviour& entity) {
    auto* player = Player();
    // An enemy that is already subscribed is skipped, so entering twice does not make it react
    // twice to one knock-down.
    if (Listens(entity) || !player) return;
    auto token = std::make_unique<engine::Object>("RagdollHandler");
    // The token identifies this enemy's entry for removal. The enemy is captured as a Ref and
    // checked again when the event fires, because it may be gone by then.
    player->OnRagdoll.Add(*token, [this, enemy = engine::Ref<NPCBehaviour>(entity)](
                                      engine::Ref<Game::RagdollWakeUper> wake) { OnPlayerRagdoll(enemy, wake); });
    RagdollHandlers.emplace(&entity, std::move(token));
}

void NPCInteractionPlayerAction::OnStateExit(NPCBehaviour& entity) {
    const auto it = RagdollHandlers.find(&entity);
    if (it == RagdollHandlers.end()) return;
    // Unsubscribes while the token still exists, as its address is the key; the erase below
    // destroys it.
    if (auto* player = Player()) player->OnRagdoll.RemoveAll(it->second.get());
    RagdollHandlers.erase(it);
}

void NPCInteractionPlayerAction::OnPlayerRagdoll(engine::Ref<NPCBehaviour> entity,
                                                 engine::Ref<Game::RagdollWakeUper> wakeUper) {
    auto* enemy = entity.TryGet();
    if (!enemy) return;
    if (auto* wake = wakeUper.TryGet()) {
        // Stored before PlayerToRagdollAction runs below, because the overrides read it through
        // RagdollTransform() to choose their target.
        m_RagdollTransform = wake->Owner();
        // Once the body is handed back the enemy turns to the player again, even if it left the state meanwhile.
        auto fired = std::make_shared<bool>(false);
        // This entry has no owner token, so leaving the state does not remove it. The shared flag
        // makes it act once, even if OnDeInit fires again.
        wake->OnDeInit.AddUnowned([this, entity, fired] {
            if (*fired) return;
            *fired = true;
            if (auto* e = entity.TryGet()) RagdollToPlayerAction(*e);
            m_RagdollTransform = nullptr;
        });
    }
    PlayerToRagdollAction(*enemy);
}

// ---------------------------------------------------------------- follow

void NPCMoveToPlayerAction::OnStateEnter(NPCBehaviour& entity) {
    NPCInteractionPlayerAction::OnStateEnter(entity);
    if (auto* target = PlayerOrRagdollTransform())
        entity.MoveToTarget(target);
    else
        entity.ToRoam();
}

void NPCMoveToPlayerAction::OnStateUpdate(NPCBehaviour& entity) {
    auto* target = PlayerOrRagdollTransform();
    // Gives a new order only when the target has changed. With no target the last order stands.
    if (target && target != entity.MoveTarget()) entity.MoveToTarget(target);
}

void NPCMoveToPlayerAction::OnStateExit(NPCBehaviour& entity) {
    // Unsubscribing comes first, so a later knock-down cannot set the enemy moving after it has
    // left the state.
    NPCInteractionPlayerAction::OnStateExit(entity);
    entity.StopMove();
}

void NPCMoveToPlayerAction::PlayerToRagdollAction(NPCBehaviour& entity) {
    if (auto* ragdoll = RagdollTransform())
        entity.MoveToTarget(ragdoll);
    else
        entity.ToRoam();
}

void NPCMoveToPlayerAction::RagdollToPlayerAction(NPCBehaviour& entity) { entity.MoveToTarget(PlayerTransform()); }

// ---------------------------------------------------------------- turn

void NPCRotateToPlayerAction::OnStateEnter(NPCBehaviour& entity) {
    NPCInteractionPlayerAction::OnStateEnter(entity);
    // With nobody to face the enemy stands still, where the follow action would send it roaming.
    if (auto* target = PlayerOrRagdollTransform())
        entity.RotateTo(target);
    else
        entity.StopMove();
}

void NPCRotateToPlayerAction::OnStateUpdate(NPCBehaviour& entity) {
    auto* target = PlayerOrRagdollTransform();
    if (target && target != entity.MoveTarget()) entity.RotateTo(target);
}

void NPCRotateToPlayerAction::OnStateExit(NPCBehaviour& entity) {
    NPCInteractionPlayerAction::OnStateExit(entity);
    entity.StopMove();
}

void NPCRotateToPlayerAction::PlayerToRagdollAction(NPCBehaviour& entity) {
    if (auto* ragdoll = RagdollTransform())
        entity.RotateTo(ragdoll);
    else
        entity.StopMove();
}

void NPCRotateToPlayerAction::RagdollToPlayerAction(NPCBehaviour& entity) { entity.RotateTo(PlayerTransform()); }

// ---------------------------------------------------------------- attack

Game::AttackableHitEntity* NPCAttackPlayerAction::Receiver() {
    // Looked up on the player once and then reused; while the reference is empty, each call tries
    // again.
    if (!m_PlayerAttackReceiver)
        if (auto* player = Player()) m_PlayerAttackReceiver = player->Get<Game::AttackableHitEntity>();
    return m_PlayerAttackReceiver.TryGet();
}

// Does not call the base version, so an attacking enemy has no knock-down subscription.
void NPCAttackPlayerAction::OnStateEnter(NPCBehaviour& entity) {
    if (auto* receiver = Receiver()) entity.Attack(AttackIndex, receiver);
}

void NPCAttackPlayerAction::OnStateExit(NPCBehaviour& entity) {
    if (!Receiver()) return;
    if (auto* attacker = entity.m_Attacker.TryGet()) attacker->Stop();
}

}  // namespace Brekko::AI::NPC
