/*
 * Turns an attack from the attack system into a melee hit on the linked hit entity and reports the
 * outcome. A missing or dead entity gives Miss before anything is touched.
 */
#include "game/combat/attack/attackable_hit_entity.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/player/hit_entity.h"

namespace Game {

using Brekko::AttaskSystem::AttackResult;

void AttackableHitEntity::OnCreate() { m_Rigidbody = Get<engine::Rigidbody>(); }

bool AttackableHitEntity::CanBeAttaked(Brekko::AttaskSystem::IAttackSource*) const {
    auto* entity = m_HitEntity.TryGet();
    return entity && !entity->IsDead();
}

AttackResult AttackableHitEntity::ProcessDamage(const Brekko::AttaskSystem::Attack& attack) {
    auto* entity = m_HitEntity.TryGet();
    if (!entity || entity->IsDead()) return AttackResult::Miss;
    try {
        engine::Ref<HitEntity> attacker;
        // A source that is not a component leaves attacker empty, and the hit still goes through.
        if (auto* source = dynamic_cast<engine::Component*>(attack.Source())) attacker = source->Get<HitEntity>();
        const engine::Vec3 hitPoint = m_Rigidbody ? m_Rigidbody->WorldCenterOfMass() : engine::Vec3{0};
        entity->OnHit(DamageType::MeleeHit, attacker, attack.Damage(), hitPoint, engine::Vec3{0}, 0);
        // Death is read again because OnHit may have just killed the entity.
        return entity->IsDead() ? AttackResult::Death : AttackResult::Damage;
    } catch (const std::exception&) {
        return AttackResult::Fail;
    }
}

}  // namespace Game
