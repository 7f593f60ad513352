/*
 * Runs a melee swing from the choice of animation to the blow. GetMeleeAttackState picks a state,
 * MeleeAttack starts a timed window for the matching animations, and while that window is open the
 * animation's trigger volume reports whom it touches. The trigger filters out its wielder, friends
 * and those already struck, then hands the victim back to the weapon, which raises the damage and
 * plays the sound. StartUp must have recorded the unscaled delay and lengths before any attack
 * speed is applied.
 */
#include "game/combat/melee_weapon.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/npc/entity_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"

namespace Game {

namespace {
// A 0.5 s swing is harmless for its first 0.1 s and armed for the remaining 0.4 s.
constexpr float kArmShare = 0.2f;  ///< of the swing's length before its volume hurts
}

// ---------------------------------------------------------------- trigger

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    if (!DamageTrigger) DamageTrigger = Owner().Get<engine::Collider>();
    // Pooled weapon sets pass from body to body: the wielder is found again each time.
    owner = Owner().GetInParent<HitEntity>(true);
    parentWeapon = &weapon;
    Damage = weapon.Damage;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    m_armed = status;
    if (auto* c = DamageTrigger.TryGet()) c->SetEnabled(status);
    // Cleared on arming, so a victim can be struck once in each swing and again in the next.
    if (status) hitedObjectsList.clear();
}

void MeleeDamageTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!m_armed) return;
    HitEntity* victim = other.Owner().GetInParent<HitEntity>();
    if (!victim || victim == owner.TryGet()) return;
    // Staying inside the volume runs this same method again, so without the list one swing would
    // deal its damage over and over.
    for (auto& v : hitedObjectsList)
        if (v.TryGet() == victim) return;
    MeleeWeapon* weapon = parentWeapon.TryGet();
    const HitEntity* self = owner.TryGet();
    if (!weapon || !self) return;
    // A friend is not recorded, so a change of sides within the window can still land the blow.
    if (FactionsManager::GetRelations(self->Faction, victim->Faction) == Relations::Friendly) return;
    weapon->DealHit(*this, owner, victim);
    hitedObjectsList.emplace_back(victim);
}

// ---------------------------------------------------------------- weapon

void MeleeWeapon::StartUp() {
    if (m_startedUp) return;
    Archetype = WeaponArchetype::Melee;
    Weapon::StartUp();
    player = dynamic_cast<Player*>(Owner().GetInParent<HitEntity>(true));
    // Both the delay and the lengths are kept unscaled, the lengths at the same index as their
    // animation. They must be read before ScaleBySpeed overwrites the live values.
    baseDelay = AttackDelay;
    animationsLength.clear();
    for (auto& a : MeleeAnimations) {
        animationsLength.push_back(a.AnimationLength);
        if (auto* t = a.DamageTrigger.TryGet()) {
            t->Init(*this);
            t->SetAttackStatus(false);
        }
    }
    if (player) {
        meleeWeaponPlayerAttackSpeed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
        ScaleBySpeed(meleeWeaponPlayerAttackSpeed);
    }
}

// Scales from the recorded originals, so repeated calls do not compound: a delay of 1 s becomes
// 0.5 at speed 2 and then 0.25 at speed 4, not 0.125. A speed of zero or less changes nothing,
// which also avoids dividing by zero.
void MeleeWeapon::ScaleBySpeed(float speed) {
    if (speed <= 0) return;
    AttackDelay = baseDelay / speed;
    for (size_t i = 0; i < MeleeAnimations.size() && i < animationsLength.size(); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength[i] / speed;
}

void MeleeWeapon::UpdateStats(Player& p) {
    // A hidden weapon that never started has nothing to scale yet; its start-up applies the stat itself.
    if (!m_startedUp) return;
    const float speed = p.stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    // Only a rise in the stat is applied; an equal or lower value leaves the present speed.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    meleeWeaponPlayerAttackSpeed = speed;
    ScaleBySpeed(speed);
}

void MeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    // Each trigger holds its own copy of the damage, taken in its Init, so a new value has to be
    // passed on.
    for (auto& a : MeleeAnimations)
        if (auto* t = a.DamageTrigger.TryGet()) t->Damage = newDamage;
}

void MeleeWeapon::Init() {
    StartUp();
    Weapon::Init();
    player = dynamic_cast<Player*>(WeaponOwner().TryGet());
    for (auto& a : MeleeAnimations) {
        if (auto* t = a.DamageTrigger.TryGet()) {
            // Undoes the deactivation in DeInit. Init then finds the wielder anew, and the volume
            // starts disarmed until a swing opens its window.
            t->Owner().SetActive(true);
            t->Init(*this);
            t->SetAttackStatus(false);
        }
    }
}

void MeleeWeapon::DeInit() {
    Weapon::DeInit();
    for (auto& a : MeleeAnimations) {
        if (auto* t = a.DamageTrigger.TryGet()) {
            t->SetAttackStatus(false);
            t->Owner().SetActive(false);
        }
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    // Picks among entries, not states, so a state listed twice is twice as likely.
    const int i = engine::Random::Shared().Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[static_cast<size_t>(i)].AnimationState;
}

// Does not ask about the cooldown; GetMeleeAttackState does, by answering Idle. The loop goes on
// after a match, so entries sharing a state each open a window and raise the event.
void MeleeWeapon::MeleeAttack(MeleeAttackState attackState) {
    if (!IsActiveAndEnabled()) return;
    for (auto& a : MeleeAnimations) {
        if (a.AnimationState != attackState) continue;
        lastAttackTime = engine::Time::GameTime();
        StartRoutine(ArmWindow(a.DamageTrigger, a.AnimationLength));
        RaisePerformAttack();
    }
    // Every swing of the hero's startles the people round him, even one that matched no animation.
    if (player) EntityManager::Instance().OverallAlarm(player, nullptr, Owner().Position(), AlarmRange);
}

// The trigger is taken by value because the routine outlives the call, and it is looked up again
// after each wait since it may be gone by then.
engine::Routine MeleeWeapon::ArmWindow(engine::Ref<MeleeDamageTrigger> trigger, float length) {
    co_await engine::Seconds(length * kArmShare);
    if (auto* t = trigger.TryGet()) t->SetAttackStatus(true);
    co_await engine::Seconds(length * (1 - kArmShare));
    if (auto* t = trigger.TryGet()) t->SetAttackStatus(false);
}

void MeleeWeapon::DealHit(MeleeDamageTrigger& trigger, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) {
    HitEntity* v = victim.TryGet();
    if (!v) return;
    const engine::Vec3 at = trigger.Owner().Position();
    engine::Vec3 dir = v->Owner().Position() + v->NPCShootVectorOffset() - at;
    // A victim's aim point right on the trigger gives no usable direction, so zero is passed
    // instead of dividing by a near-zero length.
    dir = glm::length(dir) < 1e-5f ? engine::Vec3{0} : engine::Normalized(dir);
    RaiseInflictDamage(owner, victim, at, dir, 0);
    PlayHitSound(at);
}

}  // namespace Game
