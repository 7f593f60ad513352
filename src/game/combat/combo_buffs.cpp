/*
 * Applies combo rewards to the player or the weapon. For timed buffs, StartEffect adds a stack and
 * sets the end time, AddStackEffect applies the bonus, and PhysicsStep calls StopEffect once the
 * time is up, which puts the starting values back. Those values are read once in OnStart, so that
 * has to run before the first stack. Experience and health rewards override StartEffect and pay
 * out at once, without stacks or a timer.
 */
#include "game/combat/combo_buffs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/visual_effects.h"
#include "game/combat/weapon.h"
#include "game/core/start_up.h"
#include "game/player/animation_controller.h"
#include "game/player/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

// ---------------------------------------------------------------- the base buff

Player* BaseBuff::CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}

void BaseBuff::ShareTimingWithVFX() {
    if (auto* fx = VFX.TryGet()) {
        fx->EffectDuration = EffectDuration;
        fx->StackableDuration = StackableDuration;
    }
}

void BaseBuff::OnStart() { ShareTimingWithVFX(); }

void BaseBuff::StartEffect() {
    // At MaxStacks a restart adds no stack but still moves the end time.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    // With a duration of 5, a restart at time 10 while timeToStop is 12 ends at 17 if
    // StackableDuration is set, otherwise at 15.
    float from = timeToStop == 0 ? Now() : timeToStop;
    if (!StackableDuration) from = Now();
    timeToStop = from + EffectDuration;
    if (auto* fx = VFX.TryGet()) fx->StartEffect();
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0;
    if (auto* fx = VFX.TryGet()) fx->StopEffect();
}

void BaseBuff::PhysicsStep() {
    // An EffectDuration of 0 never expires here; only a direct StopEffect ends it.
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Now() >= timeToStop) StopEffect();
}

void ComboManager::BaseComboEffect::StartEffect(const ComboInfo& info) {
    // Set before the plain StartEffect runs, because AddStackEffect reads currStacks.
    if (MultAsStackCount) currStacks = info.ComboMultiplier;
    StartEffect();
}

// ---------------------------------------------------------------- damage

void DamageBurstCombo::OnStart() {
    BaseBuff::OnStart();
    m_weapon = Owner().Get<Weapon>();
    // Damage set on the weapon by other code after this point is overwritten at the next stack or
    // stop.
    if (auto* w = m_weapon.TryGet()) m_baseDamage = w->Damage;
}

void DamageBurstCombo::SetWeaponDamage(float damage) {
    Weapon* weapon = m_weapon.TryGet();
    if (!weapon) return;
    // Melee weapons take the value through SetDamage; for other weapons the field is written
    // directly.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(weapon))
        melee->SetDamage(damage);
    else
        weapon->Damage = damage;
}

void DamageBurstCombo::AddStackEffect() {
    // Worked out from the base rather than the current damage, so stacks add up without
    // compounding: base 20 at 10 percent with 3 stacks gives 20 + 10 * 60 / 100 = 26.
    SetWeaponDamage(m_baseDamage + DamagePercentPerStack * (m_baseDamage * static_cast<float>(currStacks)) / 100);
}

void DamageBurstCombo::ClearStacksEffects() { SetWeaponDamage(m_baseDamage); }

// ---------------------------------------------------------------- defence

void DefenceBurstCombo::OnStart() {
    BaseBuff::OnStart();
    m_player = CurrentPlayer();
    if (auto* p = m_player.TryGet()) m_baseDefence = p->Defence;
}

void DefenceBurstCombo::AddStackEffect() {
    // Also built from the stored base, so repeated calls with the same stack count give the same
    // defence.
    if (auto* p = m_player.TryGet()) p->Defence = m_baseDefence + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (auto* p = m_player.TryGet()) p->Defence = m_baseDefence;
}

// ---------------------------------------------------------------- per kill

void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& info) {
    const HitEntity* victim = info.LastVictim.TryGet();
    auto* levels = LevelManager::Instance.TryGet();
    if (!victim || !levels) return;
    // By default multiplier 5 gives 0.25, and the cap of 1 is reached at 20.
    const float factor = std::min(MaxAdditionalExpMult, PerKillExpMult * static_cast<float>(info.ComboMultiplier));
    // The cast drops the fraction: 0.25 of a victim worth 50 is 12.5, paid as 12.
    const int experience = static_cast<int>(factor * victim->ExperienceForAKill);
    levels->AddExperience(experience, false);
    if (DebugLog && GlobalComponent::GameManager::ShowDebugs) engine::Log::Info("Combo experience +{}", experience);
}

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& info) {
    Player* player = CurrentPlayer();
    if (!player) return;
    // By default multiplier 4 heals 0.2 of the maximum, and from 10 on the share stays at 0.5.
    const float share = std::min(MaxAdditionalHPRegen, PerKillHPRegen * static_cast<float>(info.ComboMultiplier));
    const float amount = share * player->Health.Max;
    // Over the maximum on purpose: a long chain heals past full.
    player->Health.Current += amount;
    if (DebugLog) engine::Log::Info("Combo health +{}", amount);
}

// ---------------------------------------------------------------- fall immunity

void ImuneToFallCombo::OnStart() {
    BaseBuff::OnStart();
    m_player = CurrentPlayer();
}

void ImuneToFallCombo::AddStackEffect() {
    Player* p = m_player.TryGet();
    // Further stacks change nothing once either immunity is held.
    if (!p || m_heldCollision || m_heldExplosion) return;
    // The assignment inside the call records what this buff switched on, so ClearStacksEffects
    // releases only that.
    if (CollisionInvul) p->SetRDCollInvul(m_heldCollision = true);
    if (ExplosionInvul) p->SetRDExpInvul(m_heldExplosion = true);
}

void ImuneToFallCombo::ClearStacksEffects() {
    Player* p = m_player.TryGet();
    if (p && m_heldCollision) p->SetRDCollInvul(false);
    if (p && m_heldExplosion) p->SetRDExpInvul(false);
    // Cleared even when the player is gone, so a later start can switch the immunities on again.
    m_heldCollision = m_heldExplosion = false;
}

// ---------------------------------------------------------------- speed

void SpeedBurstCombo::OnStart() {
    BaseBuff::OnStart();
    Player* player = CurrentPlayer();
    m_controller = player ? player->animController : nullptr;
    if (auto* c = m_controller.TryGet()) {
        m_baseMoveMult = c->moveSpeedMultiplier;
        m_baseAnimMult = c->animSpeedMultiplier;
        m_baseAirSpeed = c->airSpeed;
        m_baseClimbingSpeed = c->climbingSpeed;
    }
}

// Scales the four speeds from their OnStart values, so a new factor replaces the last one and 1
// restores them. Two stacks at 10 percent pass 1.2.
void SpeedBurstCombo::Apply(float factor) {
    auto* c = m_controller.TryGet();
    if (!c) return;
    c->moveSpeedMultiplier = m_baseMoveMult * factor;
    c->animSpeedMultiplier = m_baseAnimMult * factor;
    c->airSpeed = m_baseAirSpeed * factor;
    c->climbingSpeed = m_baseClimbingSpeed * factor;
}

void SpeedBurstCombo::AddStackEffect() { Apply(1 + static_cast<float>(currStacks) * SpeedPercentPerStack / 100); }

void SpeedBurstCombo::ClearStacksEffects() { Apply(1); }

}  // namespace Game
