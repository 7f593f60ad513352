#pragma once
// The two animator state hooks that tie the body's swings and shooting poses to its weapon holder.
#include "engine/animation/animator_graph.h"
#include "engine/scene/object.h"

namespace Game {

class WeaponController;

/// On a melee state: the swing the state was entered with starts the weapon's hurting window once.
class MeleeHitAssistant : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;
};

/// On a shooting state: fires while the trigger is held, paced by the weapon's own cool-down.
class ShootingAssistant : public engine::StateHook {
public:
    static constexpr float ShotWindow = 0.09f;  ///< share of the state before the next try

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<WeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Game
