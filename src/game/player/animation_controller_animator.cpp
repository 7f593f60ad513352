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
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/arm_ik.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats_manager.h"

namespace Game {

namespace {
constexpr float kDampTime = 0.1f;  ///< s of parameter smoothing
constexpr float kMovingForward = 0.1f;
constexpr float kAimTurnRate = 10;  ///< share of the aim turn per second when smoothed
}  // namespace

// Must run before UpdateAnimator, which addresses nearly every parameter through these hashes.
// Each string has to match the spelling in DeclareParameters, so a rename means changing both
// places. DoSmash has no hash here and is set by its name instead.
void AnimationController::GenerateAnimatorHashes() {
    auto h = [](const char* name) { return engine::Animator::StringToHash(name); };
    forwardHash = h("Forward");
    turnHash = h("Turn");
    crouchHash = h("Crouch");
    onGroundHash = h("OnGround");
    jumpHash = h("Jump");
    jumpLegHash = h("JumpLeg");
    strafeHash = h("Strafe");
    strafeDirHash = h("StrafeDir");
    sprintHash = h("Sprint");
    resetHash = h("Reset");
    dieHash = h("Die");
    climbLowHash = h("ClimbLow");
    climbMediumHash = h("ClimbMedium");
    climbHighHash = h("ClimbHigh");
    doMeleeHash = h("DoMelee");
    meleeHash = h("Melee");
    rangedWeaponTypeHash = h("RangedWeaponType");
    rangedWeaponShootHash = h("RangedWeaponShoot");
    rangedWeaponRechargeHash = h("RangedWeaponRecharge");
    getInVehicleHash = h("GetIn");
    getOutVehicleHash = h("GetOut");
    jumpOutVehicleHash = h("JumpOut");
    forceGetVehicleHash = h("ForceGet");
    meleeWeaponTypeHash = h("MeleeWeaponType");
    isMovingHash = h("IsMoving");
    meleeWeaponAttackSpeedHash = h("MeleeWeaponAttackSpeed");
    startInCarHash = h("StartInCar");
    deadInCarHash = h("DeadInCar");
    vehicleTypeHash = h("VehicleType");
    characterLeftFromVehicleHash = h("CharacterLeftFromVehicle");
    nearWallHash = h("NearWall");
    isOnWaterHash = h("IsOnWater");
    shootRopeFlyHash = h("ShootRopeFly");
    shootRopeDragHash = h("ShootRopeDrag");
    useSuperheroLandingsHash = h("UseSuperheroLandings");
    flyingHash = h("Flying");
    ropeFailHash = h("RopeFail");
    glidingHash = h("Gliding");
    isFlyingHash = h("IsFlying");
    groundedSpeedMultiplierHash = h("GroundedSpeedMultiplier");
}

// Declares by type: floats, bools, integers, then triggers. The setter used elsewhere has to match
// the type given here, for example SetTrigger for Die but SetBool for DoMelee.
void AnimationController::DeclareParameters(engine::AnimatorGraph& g) {
    for (const char* f :
         {"Forward", "Turn", "Jump", "JumpLeg", "StrafeDir", "MeleeWeaponAttackSpeed", "GroundedSpeedMultiplier"})
        g.Float(f);
    for (const char* b : {"Crouch", "Strafe", "Sprint", "DoMelee", "RangedWeaponShoot", "RangedWeaponRecharge",
                          "JumpOut", "ForceGet", "IsMoving", "DeadInCar", "CharacterLeftFromVehicle", "NearWall",
                          "IsOnWater", "UseSuperheroLandings", "Flying", "Gliding", "IsFlying", "DoSmash"})
        g.Bool(b);
    // Declared apart from the other bools because it starts true, so the graph begins grounded
    // until UpdateAnimator writes the real state.
    g.Bool("OnGround", true);
    for (const char* i : {"Melee", "MeleeWeaponType", "VehicleType"}) g.Int(i);
    // Starts at -1, unlike the integers above; UpdateAnimator later overwrites it with the number
    // of the weapon type in the attack state.
    g.Int("RangedWeaponType", -1);
    for (const char* t : {"Reset", "Die", "ClimbLow", "ClimbMedium", "ClimbHigh", "GetIn", "GetOut", "StartInCar",
                          "ShootRopeFly", "ShootRopeDrag", "RopeFail"})
        g.Trigger(t);
}

// Merges a model's animator into the one on the owner, then hooks this controller up as the root
// motion and IK handler. If the owner has no animator, mainAnimator keeps the value it already had
// and still gets the handlers.
void AnimationController::SetUpAnimator() {
    auto* own = Owner().Get<engine::Animator>();
    if (own) {
        for (auto* other : Owner().GetAllInChildren<engine::Animator>(true)) {
            // The search can return the owner's own animator as well, and that one must not be
            // destroyed. Children without an avatar have nothing to hand over.
            if (other == own || !other->Avatar()) continue;
            // The avatar is taken over before the child animator is destroyed, and the loop ends
            // there, so the list is not walked further after one of its entries has gone.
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

// Swaps the animator at run time. The handlers have to be set again because they belong to the
// animator, not to this controller; without them OnAnimatorMove and OnAnimatorIK would not be
// called for the new one.
void AnimationController::SetAnimator(engine::Animator& animator) {
    mainAnimator = animator;
    animator.SetRootMotionHandler(engine::Ref<engine::RootMotionHandler>(this));
    animator.SetIKHandler(engine::Ref<engine::IKHandler>(this));
}

// Flight speeds are computed from the default values, not the current ones, so repeated calls do
// not compound. With a default of 20 and a multiplier of 1.5, forward speed is 30 and strafe and
// backward speed are 15.
void AnimationController::UpdatePlayerStats() {
    if (!isPlayer) return;
    auto* p = player.TryGet();
    meleeWeaponAttackSpeedMultipler = p->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float m = p->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    superFlySpeed = superFlyDefaultSpeed * m;
    superFlyStrafeSpeed = superFlyBackwardsSpeed = superFlyDefaultSpeed * m * 0.5f;
    superFlySprintSpeed = superFlyDefaultSprintSpeed * m;
}

// Copies the locomotion state into the graph once the animator is initialised; before that it does
// nothing. input.attackState must be set, since it is dereferenced without a test.
void AnimationController::UpdateAnimator() {
    auto* a = mainAnimator.TryGet();
    if (!a || !a->IsInitialized()) return;
    const float dt = StepTime();
    const bool swimming = IsSwimming();
    const AttackState& attack = *input.attackState;

    // This parameter means flight on the rope. Super-fly has its own, isFlyingHash, set further
    // down.
    a->SetBool(flyingHash, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    // Root motion is off during an ordinary jump or fall and on when grounded, super-flying or
    // swimming.
    a->ApplyRootMotion = animOnGround || isSuperFlying || swimming;
    a->SetBool(nearWallHash, hasWall);
    a->SetBool(glidingHash, gliding);
    a->SetBool(useSuperheroLandingsHash, UseSuperheroLandings);
    a->SetBool(strafeHash, attack.Aim);
    a->SetFloat(strafeDirHash, strafeAmount);
    a->SetFloat(forwardHash, forwardAmount, kDampTime, dt);
    a->SetBool(isOnWaterHash, swimming);
    a->SetBool(sprintHash, input.sprint);
    a->SetBool(isFlyingHash, isSuperFlying);
    if (auto* p = player.TryGet(); p && p->IsTransformer) {
        if (p->IsDrowning) {
            // Overrides the water flag written from IsSwimming above, so this block has to stay
            // after that line.
            a->SetBool(isOnWaterHash, false);
            a->SetFloat(groundedSpeedMultiplierHash, advancedSettings.UnderWaterSpeedMult);
        } else {
            a->SetFloat(groundedSpeedMultiplierHash, advancedSettings.DefaultSpeedMult);
        }
    }
    // Any strafe counts as movement, but forward motion needs to pass the 0.1 dead band in either
    // direction: 0.05 is standing still, -0.2 is moving.
    a->SetBool(isMovingHash, strafeAmount != 0 || forwardAmount < -kMovingForward || forwardAmount > kMovingForward);
    // While aiming, turn and crouch are not written, so they keep their last values.
    if (!attack.Aim) {
        a->SetFloat(turnHash, turnAmount * turnAnimMult, kDampTime, dt);
        a->SetBool(crouchHash, animState == AnimState::Crouch);
    }
    // Reset and die each clear the other's trigger, so both cannot stay pending. If both inputs
    // arrive in one step, die wins because it is handled second.
    if (input.reset) {
        a->SetTrigger(resetHash);
        a->ResetTrigger(dieHash);
    }
    if (input.die) {
        a->SetTrigger(dieHash);
        a->ResetTrigger(resetHash);
    }
    a->SetBool(onGroundHash, animOnGround);
    // On the ground or in water the parameter is left alone, so it still holds the last vertical
    // speed of the jump or fall.
    if (!animOnGround && !swimming) a->SetFloat(jumpHash, velocity.y);
    // One-shot: the flag is cleared as soon as the trigger is passed on, so one climb request
    // fires one animation.
    if (climbTrigger) {
        a->SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    if (animOnGround) {
        // Only the fraction of the clip time matters, as whole numbers count finished loops: 3.25
        // becomes 0.25. The sign of JumpLeg then tells which half of the run cycle the legs are in
        // when the hero leaves the ground.
        const float t = a->GetCurrentStateInfo(BaseLayer).normalizedTime + advancedSettings.runCycleLegOffset;
        const float cycle = engine::Clamp01(t - std::floor(t));
        a->SetFloat(jumpLegHash, cycle < Half ? forwardAmount : -forwardAmount);
    }
    // The playback speed changes only while there is movement input and the multiplier is at least
    // 1; otherwise the previous speed stays in force.
    if (animSpeedMultiplier >= 1 && engine::SqrMagnitude(input.camMove) > 0)
        a->Speed = animOnGround && !isSuperFlying ? animSpeedMultiplier : 1.0f;
    // Head look and DoSmash go back to their defaults before UpdateMeleeParameters, which may
    // reverse both for this step. Moving these lines below the call would cancel every smash.
    useIkLook = true;
    a->SetBool("DoSmash", false);
    UpdateMeleeParameters();
    a->SetBool(rangedWeaponShootHash, attack.RangedAttackState == RangedAttackState::Shoot);
    a->SetInteger(rangedWeaponTypeHash, static_cast<int>(attack.RangedWeaponType));
    a->SetBool(rangedWeaponRechargeHash, attack.RangedAttackState == RangedAttackState::Recharge);
}

// Relies on UpdateAnimator having checked the animator. Chooses between an ordinary blow and a
// smash, and winds either down when the melee state returns to None.
void AnimationController::UpdateMeleeParameters() {
    auto& a = *mainAnimator;
    const AttackState& attack = *input.attackState;
    // The hero's crosshair stays off through a blow and comes back once it is over.
    auto* targets = isPlayer ? Combat::TargetManager::Instance() : nullptr;
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        // The wind-down after a blow takes two steps: the first with no attack drops DoMelee, and
        // the next restores the crosshair and writes the weapon type.
        if (meleePerformed) {
            a.SetBool(doMeleeHash, false);
            meleePerformed = false;
        } else {
            if (targets) targets->HideCrosshair = false;
            a.SetInteger(meleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
        }
        return;
    }
    if (targets) targets->HideCrosshair = true;
    // A smash needs its effect and nobody to punch right in front.
    if (!smashPrefab || HasRobotInFront()) {
        // Remembers that DoMelee was raised, so the first step without an attack knows it has to
        // lower it.
        meleePerformed = true;
        a.SetBool(doMeleeHash, true);
        a.SetFloat(meleeWeaponAttackSpeedHash, meleeWeaponAttackSpeedMultipler);
        a.SetInteger(meleeHash, static_cast<int>(attack.MeleeAttackState));
        a.SetInteger(meleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
    } else {
        // The head stops following the look target during a smash, because OnAnimatorIK returns
        // early when this is false.
        useIkLook = false;
        a.SetBool(doMeleeHash, false);
        a.SetBool("DoSmash", true);
    }
}

// Casts one ray up to 4 m ahead and judges the hit by its tag. Despite the name, an object tagged
// Player counts too. Anything else that is hit gives false, and so does hitting nothing.
bool AnimationController::HasRobotInFront() const {
    constexpr float kReach = 4;  ///< m ahead
    auto* p = player.TryGet();
    // Only the length of the offset is used, as a height: an offset of (0, 1.5, 0.2) raises the
    // ray by about 1.51 m. Without a player the ray starts at the owner's position.
    const float raise = p ? glm::length(p->NPCShootVectorOffset()) : 0.0f;
    const engine::Vec3 from = Owner().Position() + engine::Axis::Up * raise;
    auto* targets = Combat::TargetManager::Instance();
    // With no target manager the ray tests all layers.
    const engine::LayerMask mask = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, engine::Normalized(Owner().Forward()), hit, kReach, mask)) return false;
    const engine::SceneObject& other = hit.collider->Owner();
    return other.Tag() == Tags::Player || other.Tag() == Tags::Robot;
}

// Turns the animation's motion into movement of the rigidbody. It stays out while the hero gets in
// or out of a vehicle, and when there is no body to move.
void AnimationController::OnAnimatorMove(engine::Animator& animator) {
    if (isGetinOutState || !rbody) return;
    auto& body = *rbody;
    const float dt = animator.StepTime();
    // In the owner's own axes x is to the right and z ahead, so the angles taken from this vector
    // are turns relative to the current heading.
    const engine::Vec3 look = Owner().InverseTransformDirection(lookPos - Owner().Position());
    switch (animState) {
        case AnimState::WallClimb: {
            // The climb animation supplies sideways and vertical speed, and the component towards
            // the wall is replaced by a constant. The velocity is therefore rotated into the
            // body's frame, edited and rotated back. At a corner, where FaceWall sets reverseTurn,
            // that component is zero.
            engine::Vec3 v = glm::inverse(body.Rotation()) * animator.Velocity();
            v.z = reverseTurn ? 0.0f : climbingForwardSpeed;
            body.SetVelocity(body.Rotation() * v);
            break;
        }
        case AnimState::Obstacle:
            ObstacleMotion();
            break;
        case AnimState::MoveAim: {
            // A target at (1, 0, 1) gives 45 degrees. With smoothing, a step of 0.02 s turns 0.2
            // of that, which is 9 degrees.
            float yaw = glm::degrees(std::atan2(look.x, look.z));
            if (input.smoothAimRotation) yaw *= dt * kAimTurnRate;
            Owner().Rotate({0, yaw, 0});
            body.MoveRotation(Owner().Rotation());
            break;
        }
        default:
            break;
    }
    // In super-fly the rotation and velocity come from SuperFlyMovement, and the animation's root
    // rotation is not applied.
    if (isSuperFlying) {
        SuperFlyMovement(look);
    } else {
        const engine::Quat root = animator.RootRotation();
        body.MoveRotation(root);
        Owner().SetRotation(root);
        // The distance moved in this step becomes a velocity: 0.1 m in 0.02 s with a multiplier of
        // 1 is 5 m/s. The test on dt avoids dividing by zero. In the air the body's velocity is
        // left as it is.
        if ((animOnGround || IsSwimming()) && dt > 0) {
            const engine::Vec3 d = animator.DeltaPosition();
            body.SetVelocity({d.x * moveSpeedMultiplier / dt, 0, d.z * moveSpeedMultiplier / dt});
        }
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.attackState->RangedAttackState != RangedAttackState::Recharge;
}

// The arm IK runs first and regardless of useIkLook, so a smash stops only the head look.
void AnimationController::OnAnimatorIK(engine::Animator& animator, int layer) {
    if (auto* hands = handsIK.TryGet()) hands->OnAnimatorIK(animator, layer);
    if (!useIkLook || !input.attackState) return;
    const AttackState& attack = *input.attackState;
    const bool aiming = attack.Aim || attack.CanAttack;
    const LookAtWeights& w =
        aiming ? (isSuperFlying ? advancedSettings.FlyAimlookAtWeights : advancedSettings.AimlookAtWeights)
               : advancedSettings.IdlelookAtWeights;
    animator.SetLookAtWeight(w.weight, w.bodyWeight, w.headWeight, w.eyesWeight, w.clampWeight);
    // lookPos is shared with OnAnimatorMove, which aims the body at it. Without a target the last
    // position stays in use.
    if (lookTarget) lookPos = lookTarget->Position();
    engine::Vec2 offset{0};
    if (aiming)
        if (auto* players = PlayerManager::Instance.TryGet())
            if (auto* weapons = players->WeaponController.TryGet(); weapons && weapons->CurrentWeapon())
                offset = weapons->CurrentWeapon()->AimOffset;
    // The offset grows with the distance, so the head leads the gun by the same angle near and far.
    const float d = glm::distance(Owner().Position(), lookPos);
    // With an offset of 0.1 to the right, the look point shifts 1 m at a distance of 10 m and 2 m
    // at 20 m.
    animator.SetLookAtPosition(lookPos + Owner().Right() * offset.x * d + engine::Axis::Up * offset.y * d);
}

void AnimationController::Smash() {
    if (!smashPrefab) return;
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    const engine::SceneObject& body = Owner();
    // The offset follows the owner's axes, so the effect turns and tilts with the hero.
    const engine::Vec3 at =
        body.Position() + body.Right() * smashOffset.x + body.Up() * smashOffset.y + body.Forward() * smashOffset.z;
    // A pooled effect is used when a pool manager exists, otherwise a new one is created. Init
    // therefore runs on every smash, including on an object that has been used before.
    engine::SceneObject& made =
        pools ? pools->GetFromPool(smashPrefab, at) : engine::Instantiate(smashPrefab, at, body.Rotation());
    if (auto* blast = made.Get<Explosion>()) blast->Init(player.TryGet(), {&Owner()});
}

}  // namespace Game
