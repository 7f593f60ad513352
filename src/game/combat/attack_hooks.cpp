/*
 * Lets animator states drive the weapon controller. Both hooks look the controller up among the
 * animator owner's parents on entry and keep it for later updates. The melee hook attacks once per
 * entry, while the shooting hook keeps trying as long as fire is held.
 */
#include "game/combat/attack_hooks.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/input/input_manager.h"
#include "game/player/player.h"

namespace Game {

namespace {
WeaponController* FindController(engine::Animator& animator) {
    return animator.Owner().GetInParent<WeaponController>(true);
}

// A Player above the animator decides alone; the input manager is asked only when there is none,
// and without either the answer is false.
bool FireHeld(engine::Animator& animator) {
    if (const auto* p = animator.Owner().GetInParent<Player>(true)) return p->CurrentInputs().fire;
    namespace In = Character::Input;
    const auto* input = In::InputManager::TryInstance();
    return input && input->GetInput(In::InputType::Fire, false);
}
}  // namespace

void MeleeHitAssistant::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    previousInteger = 0;
    meleeAttackState = animator.GetInteger("Melee");
    if (!weaponController) weaponController = FindController(animator);
}

void MeleeHitAssistant::OnStateUpdate(engine::Animator&, const engine::StateInfo&, int) {
    if (previousInteger != 0) return;
    // Set before the controller is checked, so a missing controller still uses up this entry's one
    // swing.
    previousInteger = 1;
    if (auto* c = weaponController.TryGet()) c->MeleeWeaponAttack(static_cast<MeleeAttackState>(meleeAttackState));
}

void ShootingAssistant::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    if (!weaponController) weaponController = FindController(animator);
    if (auto* c = weaponController.TryGet()) {
        // Playback speed is the inverse of the delay: 0.25 s between shots gives 4.
        if (const Weapon* w = c->CurrentWeapon()) animator.SetFloat("ShootSpeed", 1.0f / w->AttackDelay);
    } else {
        engine::Log::Error("Can't find WeaponController");
    }
    // Entering counts as already shot, so the first try waits until normalizedTime has passed
    // ShotWindow.
    shooted = true;
}

void ShootingAssistant::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int) {
    if (engine::Time::TimeScale() == 0) return;
    if (!shooted) {
        if (auto* c = weaponController.TryGet(); c && FireHeld(animator)) c->AttackWithWeapon();
        shooted = true;
    }
    // Past the window the flag clears again in the same call, so the next update may try once
    // more.
    if (state.normalizedTime > ShotWindow) shooted = false;
}

}  // namespace Game
