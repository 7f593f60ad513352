/*
 * Turns each step's inputs into animator parameters: walk and turn amounts as floats, turns on the
 * spot as triggers, shooting as a bool. OnCreate finds the animator and hashes the parameter names
 * the other methods rely on. Down schedules a delayed call that switches the animator off, and
 * StandUp cancels it through the id they share.
 */
#include "game/vehicles/mech/mech_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_gun_controller.h"

namespace Game::Mech {

void MechAnimationController::OnCreate() {
    animator = Owner().Get<engine::Animator>();
    if (!animator) animator = Owner().GetInChildren<engine::Animator>(true);
    drivableMech = Owner().Get<Vehicle::DrivableMech>();
    GenerateAnimatorHashes();
}

void MechAnimationController::GenerateAnimatorHashes() {
    turnHash = engine::Animator::StringToHash("Turn");
    forwardHash = engine::Animator::StringToHash("Forward");
    upHash = engine::Animator::StringToHash("Up");
    downHash = engine::Animator::StringToHash("Down");
    right90Hash = engine::Animator::StringToHash("Right90");
    left90Hash = engine::Animator::StringToHash("Left90");
    turn180Hash = engine::Animator::StringToHash("Turn180");
    makeShootHash = engine::Animator::StringToHash("MakeShoot");
}

void MechAnimationController::Move(const MechInputs& inputs) {
    auto* a = animator.TryGet();
    if (!a) return;
    a->SetFloat(forwardHash, inputs.move.y);
    a->SetFloat(turnHash, inputs.move.x);
    // With isDazavo set the animator gets just the two floats; the turn triggers and makeShoot are
    // left alone.
    if (isDazavo) return;
    makeShoot = false;
    // One turn a press: the buttons come back once nothing asks for a turn.
    if (buttonsAvailableForUse) {
        // Right wins over left, and both win over turning back. With move.y at -0.95 Turn180 fires
        // once and disarms; easing to -0.5 with neither button held arms it again.
        if (inputs.right90)
            a->SetTrigger(right90Hash), buttonsAvailableForUse = false;
        else if (inputs.left90)
            a->SetTrigger(left90Hash), buttonsAvailableForUse = false;
        else if (inputs.move.y <= turnBackInputValue)
            a->SetTrigger(turn180Hash), buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue) {
        buttonsAvailableForUse = true;
    }
    const bool still = inputs.move.y < StillInput && std::abs(inputs.move.x) < StillInput;
    if (still && inputs.fire) {
        auto* mech = drivableMech.TryGet();
        auto* gun = mech ? mech->GunController() : nullptr;
        auto* cameras = Character::CameraManager::Instance();
        const engine::Vec3 view =
            cameras && cameras->ViewCamera ? cameras->ViewCamera->Owner().Forward() : Owner().Forward();
        // The gun can refuse the shot by the view direction; with no gun mounted, standing still
        // and pressing fire is enough.
        if (!gun || gun->DirectionPermittedForShooting(view)) makeShoot = true;
    }
    a->SetBool(makeShootHash, makeShoot);
}

void MechAnimationController::StandUp() {
    // A sit-down still pending would switch the animator off partway through standing up.
    if (m_downCall) CancelInvoke(m_downCall), m_downCall = 0;
    ResetMechPosition();
    if (auto* a = animator.TryGet()) {
        a->SetEnabled(true);
        a->SetTrigger(upHash);
    }
}

void MechAnimationController::Down() {
    if (auto* a = animator.TryGet()) a->SetTrigger(downHash);
    m_downCall = Invoke([this] { DisableAnimator(); }, SitDownSeconds);
}

// Upright, keeping the heading: the controller sits on the body itself, whose full reset would turn it north.
void MechAnimationController::ResetMechPosition() {
    const engine::Vec3 e = Owner().EulerAngles();
    // Pitch 10, yaw 90, roll 5 becomes 0, 90, 0.
    Owner().SetRotation(engine::Euler({0, e.y, 0}));
}

void MechAnimationController::DisableAnimator() {
    // The call has run, so its id is dropped and StandUp finds nothing stale to cancel.
    m_downCall = 0;
    if (auto* a = animator.TryGet()) a->SetEnabled(false);
}

}  // namespace Game::Mech
