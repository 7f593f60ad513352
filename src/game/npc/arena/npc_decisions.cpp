/*
 * Answers whether the player, or his ragdoll while he is down, is close enough or within the
 * enemy's view. Both decisions get their target from one lookup that caches the player and the
 * ragdoll, and both answer false when there is no target.
 */
#include "game/npc/arena/npc_decisions.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/ragdoll_wake_uper.h"

namespace Brekko::AI::NPC {

namespace {
constexpr float kTinyLengthProduct = 1e-15f;
}

Game::Player* ArenaPlayer(engine::Ref<Game::Player>& cache) {
    // Fills the caller's reference, so the manager is asked only while that reference is empty.
    if (!cache)
        if (auto* manager = Game::PlayerInteractionsManager::Instance.TryGet()) cache = manager->Player;
    return cache.TryGet();
}

void InteractionPlayerDecision::OnLoad() {
    // A time left over from an earlier run could hold back the first ragdoll search.
    nextTryTime = 0;
    m_ragdollTransform = nullptr;
}

engine::SceneObject* InteractionPlayerDecision::PlayerOrRagdollTransform() {
    auto* player = ArenaPlayer(m_player);
    if (!player) return nullptr;
    if (player->Owner().ActiveSelf()) {
        // Standing again: a later knock-down has a ragdoll of its own.
        m_ragdollTransform = nullptr;
        return &player->Owner();
    }
    if (auto* cached = m_ragdollTransform.TryGet()) {
        auto* ragdoll = player->CurrentRagdoll();
        // The cached part counts only while it is active and belongs to the player's current
        // ragdoll; otherwise it is dropped and searched for again.
        if (ragdoll && cached->IsChildOf(*ragdoll) && cached->ActiveInHierarchy()) return cached;
        m_ragdollTransform = nullptr;
    }
    const double now = engine::Time::GameTime();
    if (now > nextTryTime) {
        if (auto* ragdoll = player->CurrentRagdoll())
            if (auto* wake = ragdoll->GetInChildren<Game::RagdollWakeUper>()) m_ragdollTransform = wake->Owner();
        // Moves on whether or not the search succeeded, so a failed child search is not repeated
        // on each call.
        nextTryTime = now + tryPeriod;
    }
    return m_ragdollTransform.TryGet();
}

bool NearPlayerDistanceDecision::GetDecision(NPCBehaviour& entity) {
    auto* target = PlayerOrRagdollTransform();
    return target && glm::length(target->Position() - entity.Owner().Position()) < m_Range;
}

bool NearPlayerRotationDecision::GetDecision(NPCBehaviour& entity) {
    auto* target = PlayerOrRagdollTransform();
    if (!target) return false;
    const engine::Vec3 forward = entity.Owner().Forward();
    const engine::Vec3 toTarget = engine::Flat(target->Position() - entity.Owner().Position());
    // An angle to a zero-length vector is undefined. When the target is straight above or below
    // the enemy, the flattened offset is 0, the angle counts as 0, and a positive viewing angle
    // accepts it.
    const float angle =
        glm::length(forward) * glm::length(toTarget) < kTinyLengthProduct ? 0.0f : engine::Angle(forward, toTarget);
    return angle < m_ViewingAngle;
}

}  // namespace Brekko::AI::NPC
