#pragma once
// Fists, bats, knives and blades: each swing arms its own trigger volume for a window of the animation.
#include <vector>

#include "engine/scene/routine.h"
#include "game/combat/weapon.h"

namespace engine {
class Collider;
}

namespace Game {

class MeleeWeapon;
class Player;

/// The volume on a hand, foot or blade that hurts what it touches while armed.
class MeleeDamageTrigger : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<engine::Collider> DamageTrigger;
    float Damage = 0;

    void Init(MeleeWeapon& weapon);
    void SetAttackStatus(bool status);
    bool Armed() const { return m_armed; }
    engine::Ref<HitEntity> TriggerOwner() const { return owner; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }

private:
    engine::Ref<HitEntity> owner;
    engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<engine::Ref<HitEntity>> hitedObjectsList;
    bool m_armed = false;
};

class MeleeWeapon : public Weapon {
public:
    static constexpr float AlarmRange = 5;  ///< m

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::PunchRight1;
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0.5f;  ///< s, shortened by the attack-speed stat
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    float meleeWeaponPlayerAttackSpeed = 1;

    MeleeAttackState GetMeleeAttackState() const;
    void MeleeAttack(MeleeAttackState attackState);
    void UpdateStats(Player& player);
    void SetDamage(float newDamage);

    void Init() override;
    void DeInit() override;
    void Attack(engine::Ref<HitEntity>) override {}
    void Attack(engine::Ref<HitEntity>, const engine::Vec3&) override {}
    void Attack(engine::Ref<HitEntity>, engine::Ref<HitEntity>) override {}

    /// The owner's faction decides whom a blow spares; the triggers ask it through here.
    void DealHit(MeleeDamageTrigger& trigger, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim);

protected:
    void StartUp() override;

private:
    void ScaleBySpeed(float speed);
    engine::Routine ArmWindow(engine::Ref<MeleeDamageTrigger> trigger, float length);

    float baseDelay = 1;
    std::vector<float> animationsLength;
    Player* player = nullptr;
};

}  // namespace Game
