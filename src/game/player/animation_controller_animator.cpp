// The animator side of the locomotion: parameters, root motion, head look and the ground smash.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/combat/explosion.h"
#include "game/combat/target_manager.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/arm_ik.h"
#include "game/player/player.h"
#include "game/player/stats_manager.h"

namespace Game {

namespace {
constexpr float kDampTime = 0.1f;  ///< s of parameter smoothing
constexpr float kMovingForward = 0.1f;
constexpr float kAimTurnRate = 10;  ///< share of the aim turn per second when smoothed
}  // namespace

void AnimationController::GenerateAnimatorHashes() {
    auto h = [](const char* name) { return engine::Animator::StringToHash(name); };
    hash = {h("Forward"),
            h("Turn"),
            h("Crouch"),
            h("OnGround"),
            h("Jump"),
            h("JumpLeg"),
            h("Strafe"),
            h("StrafeDir"),
            h("Sprint"),
            h("Reset"),
            h("Die"),
            h("ClimbLow"),
            h("ClimbMedium"),
            h("ClimbHigh"),
            h("DoMelee"),
            h("Melee"),
            h("RangedWeaponType"),
            h("RangedWeaponShoot"),
            h("RangedWeaponRecharge"),
            h("GetIn"),
            h("GetOut"),
            h("JumpOut"),
            h("ForceGet"),
            h("MeleeWeaponType"),
            h("IsMoving"),
            h("MeleeWeaponAttackSpeed"),
            h("StartInCar"),
            h("DeadInCar"),
            h("VehicleType"),
            h("CharacterLeftFromVehicle"),
            h("NearWall"),
            h("IsOnWater"),
            h("ShootRopeFly"),
            h("ShootRopeDrag"),
            h("UseSuperheroLandings"),
            h("Flying"),
            h("RopeFail"),
            h("Gliding"),
            h("IsFlying"),
            h("GroundedSpeedMultiplier")};
}

void AnimationController::DeclareParameters(engine::AnimatorGraph& g) {
    for (const char* f :
         {"Forward", "Turn", "Jump", "JumpLeg", "StrafeDir", "MeleeWeaponAttackSpeed", "GroundedSpeedMultiplier"})
        g.Float(f);
    for (const char* b : {"Crouch", "Strafe", "Sprint", "DoMelee", "RangedWeaponShoot", "RangedWeaponRecharge",
                          "JumpOut", "ForceGet", "IsMoving", "DeadInCar", "CharacterLeftFromVehicle", "NearWall",
                          "IsOnWater", "UseSuperheroLandings", "Flying", "Gliding", "IsFlying", "DoSmash"})
        g.Bool(b);
    g.Bool("OnGround", true);
    for (const char* i : {"Melee", "MeleeWeaponType", "VehicleType"}) g.Int(i);
    g.Int("RangedWeaponType", -1);
    for (const char* t : {"Reset", "Die", "ClimbLow", "ClimbMedium", "ClimbHigh", "GetIn", "GetOut", "StartInCar",
                          "ShootRopeFly", "ShootRopeDrag", "RopeFail"})
        g.Trigger(t);
}

void AnimationController::SetUpAnimator() {
    auto* own = Owner().Get<engine::Animator>();
    if (own) {
        for (auto* other : Owner().GetAllInChildren<engine::Animator>(true)) {
            if (other == own || !other->Avatar()) continue;
            own->SetAvatar(other->Avatar());
            engine::Engine::Current().DestroyImmediate(*other);
            break;
        }
        mainAnimator = own;
    }
    if (auto* a = mainAnimator.TryGet()) {
        a->SetRootMotionHandler(engine::Ref<engine::RootMotionHandler>(this));
        a->SetIKHandler(engine::Ref<engine::IKHandler>(this));
    }
    UpdatePlayerStats();
}

void AnimationController::SetAnimator(engine::Animator& animator) {
    mainAnimator = animator;
    animator.SetRootMotionHandler(engine::Ref<engine::RootMotionHandler>(this));
    animator.SetIKHandler(engine::Ref<engine::IKHandler>(this));
}

void AnimationController::UpdatePlayerStats() {
    if (!isPlayer) return;
    auto* p = player.TryGet();
    meleeWeaponAttackSpeedMultipler = p->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float m = p->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    superFlySpeed = superFlyDefaultSpeed * m;
    superFlyStrafeSpeed = superFlyBackwardsSpeed = superFlyDefaultSpeed * m * 0.5f;
    superFlySprintSpeed = superFlyDefaultSprintSpeed * m;
}

void AnimationController::UpdateAnimator() {
    auto* a = mainAnimator.TryGet();
    if (!a || !a->IsInitialized()) return;
    const float dt = StepTime();
    const bool swimming = IsSwimming();
    const AttackState& attack = *input.attackState;

    a->SetBool(hash.flying, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    a->ApplyRootMotion = animOnGround || isSuperFlying || swimming;
    a->SetBool(hash.nearWall, hasWall);
    a->SetBool(hash.gliding, gliding);
    a->SetBool(hash.useSuperheroLandings, UseSuperheroLandings);
    a->SetBool(hash.strafe, attack.Aim);
    a->SetFloat(hash.strafeDir, strafeAmount);
    a->SetFloat(hash.forward, forwardAmount, kDampTime, dt);
    a->SetBool(hash.isOnWater, swimming);
    a->SetBool(hash.sprint, input.sprint);
    a->SetBool(hash.isFlying, isSuperFlying);
    if (auto* p = player.TryGet(); p && p->IsTransformer) {
        if (p->IsDrowning) {
            a->SetBool(hash.isOnWater, false);
            a->SetFloat(hash.groundedSpeedMultiplier, advancedSettings.UnderWaterSpeedMult);
        } else {
            a->SetFloat(hash.groundedSpeedMultiplier, advancedSettings.DefaultSpeedMult);
        }
    }
    a->SetBool(hash.isMoving, strafeAmount != 0 || forwardAmount < -kMovingForward || forwardAmount > kMovingForward);
    if (!attack.Aim) {
        a->SetFloat(hash.turn, turnAmount * turnAnimMult, kDampTime, dt);
        a->SetBool(hash.crouch, animState == AnimState::Crouch);
    }
    if (input.reset) {
        a->SetTrigger(hash.reset);
        a->ResetTrigger(hash.die);
    }
    if (input.die) {
        a->SetTrigger(hash.die);
        a->ResetTrigger(hash.reset);
    }
    a->SetBool(hash.onGround, animOnGround);
    if (!animOnGround && !swimming) a->SetFloat(hash.jump, velocity.y);
    if (climbTrigger) {
        a->SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    if (animOnGround) {
        const float t = a->GetCurrentStateInfo(BaseLayer).normalizedTime + advancedSettings.runCycleLegOffset;
        const float cycle = engine::Clamp01(t - std::floor(t));
        a->SetFloat(hash.jumpLeg, cycle < Half ? forwardAmount : -forwardAmount);
    }
    if (animSpeedMultiplier >= 1 && engine::SqrMagnitude(input.camMove) > 0)
        a->Speed = animOnGround && !isSuperFlying ? animSpeedMultiplier : 1.0f;
    useIkLook = true;
    a->SetBool("DoSmash", false);
    UpdateMeleeParameters();
    a->SetBool(hash.rangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    a->SetInteger(hash.rangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    a->SetBool(hash.rangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

void AnimationController::UpdateMeleeParameters() {
    auto& a = *mainAnimator;
    const AttackState& attack = *input.attackState;
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        if (meleePerformed) {
            a.SetBool(hash.doMelee, false);
            meleePerformed = false;
        } else {
            a.SetInteger(hash.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
        }
        return;
    }
    // A smash needs its effect and nobody to punch right in front.
    if (!smashPrefab || HasRobotInFront()) {
        meleePerformed = true;
        a.SetBool(hash.doMelee, true);
        a.SetFloat(hash.meleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        a.SetInteger(hash.melee, static_cast<int>(attack.MeleeAttackState));
        a.SetInteger(hash.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    } else {
        useIkLook = false;
        a.SetBool(hash.doMelee, false);
        a.SetBool("DoSmash", true);
    }
}

bool AnimationController::HasRobotInFront() const {
    constexpr float kReach = 4;  ///< m ahead
    auto* p = player.TryGet();
    const float raise = p ? glm::length(p->NPCShootVectorOffset()) : 0.0f;
    const engine::Vec3 from = Owner().Position() + engine::Axis::Up * raise;
    auto* targets = Combat::TargetManager::Instance();
    const engine::LayerMask mask = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, engine::Normalized(Owner().Forward()), hit, kReach, mask)) return false;
    const engine::SceneObject& other = hit.collider->Owner();
    return other.Tag() == Tags::Player || other.Tag() == Tags::Robot;
}

void AnimationController::OnAnimatorMove(engine::Animator& animator) {
    if (isGetinOutState || !rbody) return;
    auto& body = *rbody;
    const float dt = animator.StepTime();
    const engine::Vec3 look = Owner().InverseTransformDirection(lookPos - Owner().Position());
    switch (animState) {
        case AnimState::WallClimb: {
            engine::Vec3 v = glm::inverse(body.Rotation()) * animator.Velocity();
            v.z = reverseTurn ? 0.0f : climbingForwardSpeed;
            body.SetVelocity(body.Rotation() * v);
            break;
        }
        case AnimState::Obstacle:
            ObstacleMotion();
            break;
        case AnimState::MoveAim: {
            float yaw = glm::degrees(std::atan2(look.x, look.z));
            if (input.smoothAimRotation) yaw *= dt * kAimTurnRate;
            Owner().Rotate({0, yaw, 0});
            body.MoveRotation(Owner().Rotation());
            break;
        }
        default:
            break;
    }
    if (isSuperFlying) {
        SuperFlyMovement(look);
    } else {
        const engine::Quat root = animator.RootRotation();
        body.MoveRotation(root);
        Owner().SetRotation(root);
        if ((animOnGround || IsSwimming()) && dt > 0) {
            const engine::Vec3 d = animator.DeltaPosition();
            body.SetVelocity({d.x * moveSpeedMultiplier / dt, 0, d.z * moveSpeedMultiplier / dt});
        }
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.attackState->RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::OnAnimatorIK(engine::Animator& animator, int layer) {
    if (auto* hands = handsIK.TryGet()) hands->OnAnimatorIK(animator, layer);
    if (!useIkLook || !input.attackState) return;
    const AttackState& attack = *input.attackState;
    const bool aiming = attack.Aim || attack.CanAttack;
    const LookAtWeights& w =
        aiming ? (isSuperFlying ? advancedSettings.FlyAimlookAtWeights : advancedSettings.AimlookAtWeights)
               : advancedSettings.IdlelookAtWeights;
    animator.SetLookAtWeight(w.weight, w.bodyWeight, w.headWeight, w.eyesWeight, w.clampWeight);
    if (lookTarget) lookPos = lookTarget->Position();
    // The weapon's aim offset shifts the look while aiming once weapons are in hand.
    animator.SetLookAtPosition(lookPos);
}

void AnimationController::Smash() {
    if (!smashPrefab) return;
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    const engine::SceneObject& body = Owner();
    const engine::Vec3 at =
        body.Position() + body.Right() * smashOffset.x + body.Up() * smashOffset.y + body.Forward() * smashOffset.z;
    engine::SceneObject& made =
        pools ? pools->GetFromPool(smashPrefab, at) : engine::Instantiate(smashPrefab, at, body.Rotation());
    if (auto* blast = made.Get<Explosion>()) blast->Init(player.TryGet(), {&Owner()});
}

}  // namespace Game
