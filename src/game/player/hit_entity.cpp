/*
 * Turns a hit into lost health and, at zero, into a death that the entity manager, listeners and
 * quests hear of. OnHit applies resistance, records the hit, then lets the armour and health-kit
 * hooks step in before OnDie. The Dead flag gates the whole cycle until Initialization or
 * Resurrect clears it.
 */
#include "game/player/hit_entity.h"

#include "engine/scene/scene_object.h"
#include "game/combat/hit_effects.h"
#include "game/missions/game_event_manager.h"
#include "game/npc/entity_manager.h"

namespace Game {

namespace {
constexpr int kDefenceCapacity = 10;
}

void HitEntity::OnCreate() { Defence.Init(kDefenceCapacity); }

engine::Vec3 HitEntity::NPCShootVectorOffset() const {
    const auto& o = Owner();
    return o.Right() * m_npcShootVectorOffset.x + o.Up() * m_npcShootVectorOffset.y +
           o.Forward() * m_npcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth) {
    Dead = false;
    // Death listeners are dropped here, so they must subscribe after this call. Resurrect keeps
    // them.
    DiedEvent.Clear();
    if (setUpHealth) Health.Setup();
    EntityManager::Instance().Register(*this);
    LastDamageType = DamageType::Instant;
    // A pooled body once kicked to death must not count its next deaths as kicks.
    KilledByAbillity = WeaponNameList::None;
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    EntityManager::Instance().Register(*this);
    ResurrectedEvent.Raise();
}

void HitEntity::Die(engine::Ref<HitEntity> lastHitOwner) {
    if (Immortal) return;
    // At 40 health this deals 80, so a resistance of 0.5 to Instant still leaves the 40 needed.
    OnHit(DamageType::Instant, lastHitOwner, 2 * Health.Current, engine::Vec3{0}, engine::Vec3{0}, 0);
}

void HitEntity::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                      const engine::Vec3& hitVector, float defenceReduction) {
    if (Dead) return;
    const float d = Defence.GetValue(damageType);
    // Reduction eats into resistance but never below zero: 0.5 less 0.2 leaves 0.3, and 100 damage
    // becomes 70.
    const float resistance = d > defenceReduction ? d - defenceReduction : 0.0f;
    damage *= 1 - resistance;

    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        if (!AbsorbedByArmour(damageType, damage)) Health.Change(-damage);
        OnHitEvent.Raise(owner);
        // The kit is asked only once health has run out. Death listeners run before those of
        // DamageEvent.
        if (Health.Current <= 0 && !UsedHealthKit(damageType)) OnDie();
        DamageEvent.Raise(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(const engine::Vec3& hitPos) {
    BaseHitEffect* effect = nullptr;
    if (HitEffect == HitEffectType::Blood)
        effect = BloodHitEffect::Instance.TryGet();
    else if (HitEffect == HitEffectType::Sparks)
        effect = SparksHitEffect::Instance.TryGet();
    if (effect) effect->Emit(hitPos);
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set before anything is notified, so a listener that hits the body again is turned away.
    Dead = true;
    EntityManager::Instance().OnDeath(*this);
    DiedEvent.Raise();
    // The player's own death reaches quests as PlayerDeadEvent, from his death routine.
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance();
        quests && !EntityManager::Instance().IsPlayer(*this))
        quests->Event().NpcKilledEvent(Owner().Position(), Faction, this, LastHitOwner.TryGet());
}

}  // namespace Game
