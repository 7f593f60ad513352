#pragma once
// What a combo is worth: timed, stackable buffs that a combo starts, each with an optional visual effect. Damage,
// defence, speed and fall immunity last their duration; experience and health are granted once per kill.
#include "engine/scene/component.h"
#include "game/combat/combo_manager.h"
#include "game/player/defence.h"

namespace Game {

class AnimationController;
class BaseFX;
class Player;
class Weapon;

class BaseBuff : public engine::Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5;        ///< s; 0 runs until stopped
    bool StackableDuration = false;  ///< a restart adds the duration to what is left
    engine::Ref<BaseFX> VFX;
    bool effectIsActive = false;
    float timeToStop = 0;  ///< game time; 0 = not set
    int currStacks = 0;

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void OnStart() override;
    void PhysicsStep() override;
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}
    /// Hands the duration to the visual effect; kinds that read the player or a weapon add theirs after.
    void ShareTimingWithVFX();
    /// The player in play now, or null.
    static Player* CurrentPlayer();
};

class ComboManager::BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< the chain's multiplier sets the stack count
    bool IsFinisher = false;        ///< ends the controller's other effects and blocks combos for its duration

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& info);
    virtual void StopEffect(const ComboInfo&) { StopEffect(); }
};

/// More damage from the weapon whose combo controller shares this object.
class DamageBurstCombo : public ComboManager::BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void SetWeaponDamage(float damage);
    engine::Ref<Weapon> m_weapon;
    float m_baseDamage = 0;
};

class DefenceBurstCombo : public ComboManager::BaseComboEffect {
public:
    Game::Defence DefencePerStack;

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    engine::Ref<Player> m_player;
    Game::Defence m_baseDefence;
};

/// Only stacks, a duration and a look.
class EnrageCombo : public ComboManager::BaseComboEffect {};

class ExperienceBurstCombo : public ComboManager::BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboManager::ComboInfo& info) override;
    void StopEffect() override {}

protected:
    void OnStart() override {}
};

class HPRegenCombo : public ComboManager::BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;       ///< share of the maximum health per multiplier
    float MaxAdditionalHPRegen = 0.5f;  ///< share of the maximum health at most

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboManager::ComboInfo& info) override;
    void StopEffect() override {}

protected:
    void OnStart() override {}
};

/// The player is not knocked over by collisions and/or blasts while the buff has stacks.
class ImuneToFallCombo : public ComboManager::BaseComboEffect {
public:
    bool CollisionInvul = true;
    bool ExplosionInvul = true;

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    engine::Ref<Player> m_player;
    bool m_heldCollision = false;
    bool m_heldExplosion = false;
};

/// The player runs, moves in the air and climbs faster.
class SpeedBurstCombo : public ComboManager::BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

protected:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void Apply(float factor);
    engine::Ref<AnimationController> m_controller;
    float m_baseMoveMult = 1, m_baseAnimMult = 1, m_baseAirSpeed = 0, m_baseClimbingSpeed = 0;
};

}  // namespace Game
