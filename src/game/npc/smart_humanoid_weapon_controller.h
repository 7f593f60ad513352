#pragma once
// An NPC's weapon holder while its combat brain runs: the weapon set taken from its pool, the weapon in hand, the
// attack state the animator is fed each frame and the pending attack, which the animator's states carry out.
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/combat/weapon_types.h"
#include "game/player/attack_state.h"

namespace engine {
class AudioSource;
}

namespace Game {

class BaseNPC;
class HitEntity;
class SmartHumanoidWeaponController;
class Weapon;
enum class AttackMethod : int32_t;

/// A pooled set of weapons an NPC carries; its placeholders ride the NPC's hands while attached.
class WeaponForSmartHumanoidNPC : public engine::Component {
public:
    engine::Ref<engine::SceneObject> RightHandWeaponPlaceholder;
    engine::Ref<engine::SceneObject> LeftHandWeaponPlaceholder;

    void Init(BaseNPC& npc, SmartHumanoidWeaponController& controller);
    void DeInit();

private:
    std::vector<engine::Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
    bool m_collected = false;
};

class SmartHumanoidWeaponController : public engine::Component {
public:
    bool DebugLog = false;
    engine::Ref<engine::AudioSource> WeaponAudio;
    std::vector<engine::Ref<Weapon>> Weapons;

    void Init(BaseNPC& npc);
    void DeInit();
    Weapon* CurrentWeapon() const { return currentWeapon.TryGet(); }
    WeaponArchetype CurrentArchetype() const;
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void ChangeWeapon(Weapon& weapon);
    bool CheckCurrentWeaponAmmoExist() const;
    const AttackState& UpdateAttackState(bool attack);
    void Attack(engine::Ref<HitEntity> victim);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int meleeState);
    void HideWeapon();
    void ShowWeapon();
    HitEntity* Victim() const { return m_victim.TryGet(); }

protected:
    void OnEnable() override;

private:
    void DeInitWeapon();
    void InitWeapon(Weapon& weapon);

    engine::Ref<HitEntity> controllerOwner;
    engine::Template usingWeapons;
    engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    engine::Ref<Weapon> currentWeapon;
    engine::Ref<HitEntity> m_victim;  ///< the pending attack's victim
    bool m_attackPending = false;
    AttackState attackState;
};

/// On a shooting state: fires from early in each cycle, paced by the weapon's own cool-down.
class NPCShootingAssistant : public engine::StateHook {
public:
    static constexpr float kShotWindow = 0.09f;  ///< share of the cycle after which the next try is armed
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
};

/// On a melee state: one blow per entry, of the swing the state was entered with.
class NPCMeleeHitAssistant : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

/// On the vehicle-exit machine: clears the forced-exit flag near the end of the exit.
class ForceGetOutReset : public engine::StateHook {
public:
    void OnStateMachineEnter(engine::Animator& animator, int machineHash) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    bool reseted = false;
};

/// The weapon controller of the brain an animator's NPC runs now, or none.
SmartHumanoidWeaponController* FindNpcWeaponController(engine::Animator& animator);

}  // namespace Game
