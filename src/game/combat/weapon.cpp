/*
 * Supplies what weapons share: default tuning, owner lookup, the cool-down test, sounds and the
 * raising of events. Damage is not applied here; RaiseInflictDamage hands the hit to the listeners
 * and compares the victim before and after to see whether they killed it. StartUp has to run
 * before the tuning is relied on, because it replaces values left at zero.
 */
#include "game/combat/weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/hit_effects.h"
#include "game/core/point_sound_manager.h"
#include "game/core/quality_manager.h"
#include "game/player/hit_entity.h"

namespace Game {

namespace {
constexpr float kMeleeReach = 1;  ///< m when a melee weapon's reach is not authored
}

const char* AmmoTypeName(AmmoTypes type) {
    switch (type) {
        case AmmoTypes::mm9:
            return "mm9";
        case AmmoTypes::Magnum357:
            return "Magnum357";
        case AmmoTypes::NATO556mm:
            return "NATO556mm";
        case AmmoTypes::mm762:
            return "mm762";
        case AmmoTypes::cal12:
            return "cal12";
        case AmmoTypes::Rocket:
            return "Rocket";
        case AmmoTypes::HomingRocket:
            return "HomingRocket";
        case AmmoTypes::Grenade:
            return "Grenade";
        case AmmoTypes::Battery:
            return "Battery";
        case AmmoTypes::HVBattery:
            return "HVBattery";
        case AmmoTypes::None:
            break;
    }
    // None and any value outside the enum both end here.
    return "None";
}

void Weapon::StartUp() {
    // A holder may start the weapon early and OnStart then calls this again; the flag keeps the
    // second call from touching values changed in between.
    if (m_startedUp) return;
    m_startedUp = true;
    if (AttackDistance <= 0) {
        if (Archetype == WeaponArchetype::Melee) {
            AttackDistance = kMeleeReach;
        } else {
            // The far clip is read once, so a later change to the camera does not alter this
            // weapon's reach.
            const engine::Camera* camera = engine::Camera::Main();
            AttackDistance = camera ? camera->FarClip : 1000.0f;
        }
    }
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    // The nearest entity up the hierarchy fires the weapon; pooled weapons change hands, so look every time.
    m_owner = Owner().GetInParent<HitEntity>(true);
}

// With a delay of 0.5 and an attack at 10, this is true at 10.3 and false from 10.5 on.
bool Weapon::IsOnCooldown() const { return engine::Time::GameTime() - lastAttackTime < AttackDelay; }

void Weapon::PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

void Weapon::PlayHitSound(const engine::Vec3& hitPosition) const {
    if (!SoundHit) return;
    if (auto* sounds = PointSoundManager::Instance()) sounds->Play3DSoundOnPoint(hitPosition, SoundHit);
}

void Weapon::RaisePerformAttack() {
    for (auto& handler : PerformAttackEvent)
        if (handler) handler(*this);
}

void Weapon::RaiseInflictDamage(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim, const engine::Vec3& pos,
                                const engine::Vec3& dir, float defence) {
    const HitEntity* before = victim.TryGet();
    // A victim that is already dead, or gone, gets no killing-blow effect.
    const bool wasAlive = before && !before->IsDead();
    for (auto& handler : InflictDamageEvent)
        if (handler) handler(*this, owner, victim, pos, dir, defence);
    // The reference is resolved again because a handler may have destroyed the victim, which would
    // leave the earlier pointer dangling.
    if (const HitEntity* after = victim.TryGet(); wasAlive && after && after->IsDead()) ShowKillingBlow(*after, pos);
}

void Weapon::ShowKillingBlow(const HitEntity& victim, const engine::Vec3& at) {
    using Character::Extras::QualityTier;
    // The killing blow shows more than a hit does; blood still only where the quality level allows it.
    if (victim.HitEffect == HitEffectType::Blood && QualityTier(QualityManager::QualityLevel()) > 0) {
        if (auto* blood = BloodSFX::Instance.TryGet()) blood->Emit(at);
    } else if (victim.HitEffect == HitEffectType::Sparks) {
        if (auto* sparks = SparksSFX::Instance.TryGet()) sparks->Emit(at);
    }
}

}  // namespace Game
