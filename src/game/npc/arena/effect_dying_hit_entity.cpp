/*
 * Turns death into a pooled blast credited to the last hitter, then gives the entity back to the
 * pool.
 */
#include "game/npc/arena/effect_dying_hit_entity.h"

#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/core/pool_manager.h"

namespace Brekko::Entity {

using Game::GlobalComponent::PoolManager;

void EffectDyingHitEntity::OnDie() {
    HitEntity::OnDie();
    auto* pool = PoolManager::TryInstance();
    if (!pool) return;
    m_DeadEffect = nullptr;
    if (m_DeadEffectPrefab) {
        auto& blast = pool->GetFromPool(m_DeadEffectPrefab, Owner().Position() + m_Offset, Owner().Rotation());
        m_DeadEffect = blast.Get<Game::Explosion>();
        if (auto* explosion = m_DeadEffect.TryGet()) explosion->Init(LastHitOwner, {&Owner()});
    }
    // Returned last, because the blast is placed by the owner's position and rotation and Init
    // receives the owner.
    pool->ReturnToPool(&Owner());
}

}  // namespace Brekko::Entity
