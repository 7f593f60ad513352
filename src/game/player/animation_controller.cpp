// The locomotion step: state machine, move conversion, turning, capsule, ground check, friction and velocities.
#include "game/player/animation_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/powers/super_power_handler.h"
#include "game/player/climbing_sensors.h"
#include "game/player/player.h"
#include "game/player/water_sensor.h"

namespace Game {

namespace {
constexpr float kStickProbeLength = 0.7f;    ///< m ahead that keeps a body from being pulled down a step
constexpr float kStickMinSpeed = 0.1f;       ///< m/s
constexpr float kStickHeightGap = 0.2f;      ///< m off the ground before sticking is forced
constexpr float kCeilingProbeDrop = 0.2f;    ///< m below the top of the bounds
constexpr float kCeilingProbeLength = 0.7f;  ///< m
// Brings degrees times autoTurnSpeed down to the scale of turnAmount, which otherwise holds
// radians.
constexpr float kAutoTurnScale = 0.001f;
constexpr float kCapsuleResize = 4;    ///< m/s
constexpr float kCapsuleRecentre = 2;  ///< m/s
constexpr int kFallSampleSteps = 5;
constexpr float kGroundWindow = 18;  ///< s the own step keeps watching after a ground change
constexpr float kAirNudge = 0.1f;    ///< m/s forward in the air
constexpr float kStillEpsilon = 0.01f;

engine::Quat YawOnly(const engine::Quat& q) { return engine::Euler(0, engine::EulerAngles(q).y, 0); }
}  // namespace

// ---------------------------------------------------------------- set-up

void AnimationController::ComponentInitialize() {
    // Set up again (a switch back to this hero), a crouched or flying capsule and the flight's drag must not
    // become the defaults: the body's own values are read once.
    const bool first = !m_initialised;
    rbody = Owner().Get<engine::Rigidbody>();
    if (auto* body = rbody.TryGet(); body && first) defaultDrag = body->Drag();
    coll = Owner().Get<engine::Collider>();
    player = Owner().GetInParent<Player>(true);
    isPlayer = static_cast<bool>(player);
    // Links set beforehand are kept; only empty ones are searched for among the children.
    if (!surfaceSensor) surfaceSensor = Owner().GetInChildren<SurfaceSensor>(true);
    if (!mainAnimator) mainAnimator = Owner().GetInChildren<engine::Animator>(true);
    capsule = dynamic_cast<engine::CapsuleCollider*>(coll.TryGet());
    if (auto* c = capsule.TryGet()) {
        if (first) originalHeight = c->Height();
        // Half the height up puts the capsule's lower end at the body's origin, the point
        // StickToGround sets on the ground.
        c->SetCenter({0, originalHeight / 2, 0});
    } else if (!m_loggedNoCapsule) {
        m_loggedNoCapsule = true;
        engine::Log::Error(" collider cannot be cast to CapsuleCollider");
    }
    GenerateAnimatorHashes();
    climbingSensors = Owner().GetInChildren<ClimbingSensors>(true);
    m_initialised = true;
}

void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
}

void AnimationController::OnStart() {
    // A set-up already done by an earlier call is not repeated here, so the animator isn't set up
    // twice.
    if (!m_initialised) Initialization();
    if (auto* e = engine::Engine::TryCurrent()) superPowerHandler = e->FindObjectOfType<SuperPowerHandler>(true);
}

float AnimationController::StepTime() const { return engine::Time::DeltaTime(); }

bool AnimationController::IsSwimming() const {
    auto* p = player.TryGet();
    return p && p->IsSwiming;
}

// ---------------------------------------------------------------- the step

void AnimationController::Move(const LocomotionInput& record) {
    if (!mainAnimator || !rbody) return;
    input = record;
    // The steps below read attackState without a null check, so this must come before them.
    if (!input.attackState) input.attackState = &m_noAttack;
    if (isPlayer) ManageSuperFlying();
    UpdateAnimState();
    if (!isSuperFlying) CheckForObstacles();
    lookPos = lookTarget ? lookTarget->Position() : input.lookPos;
    // The steps below work on this copy, and it is written back at the end of Move. A velocity set
    // straight on the body in between would be overwritten.
    velocity = rbody->Velocity();

    // The order matters: the stick is converted in the body's axes before the turn rotates them,
    // and the turn on the spot adds to the turnAmount set here. The ground check then settles the
    // flag that friction and the velocity handlers read.
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();

    const bool playerFlying = isPlayer && isSuperFlying;
    if (!playerFlying) {
        // A swimmer gets neither handler, since ShouldStickToTheGround refuses him too. The same
        // goes for a jump whose ground flag is still set.
        if (!animOnGround && !IsSwimming())
            HandleAirborneVelocities();
        else if (ShouldStickToTheGround())
            HandleGroundedVelocities();
    }
    if (isPlayer) {
        if (enableClimbWalls && !isSuperFlying) WallClimbCheck();
        const bool ropeUsable = useRope || (isSuperFlying && useRopeWhileFlying);
        if (ropeUsable && !(animState == AnimState::Fly && input.sprint)) HandleRopeStage();
    }
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

// Death beats crouch, crouch beats aim, and with none of them the state falls back to
// defAnimState, so letting go of a button is enough to leave its state. In flight crouch is
// ignored. A vault, a wall climb and, outside flight, a jump are left alone here; other steps end
// them.
void AnimationController::UpdateAnimState() {
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim: {
            const bool flying = animState == AnimState::Fly || animState == AnimState::FlyAim;
            if (input.die)
                animState = AnimState::Death;
            else if (!flying && input.crouch)
                animState = AnimState::Crouch;
            else if (input.attackState->Aim)
                animState = flying ? AnimState::FlyAim : AnimState::MoveAim;
            else
                animState = defAnimState;
            break;
        }
        case AnimState::Death:
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (isSuperFlying) animState = AnimState::Fly;
            break;
        default:
            break;
    }
}

void AnimationController::ConvertMoveInput() {
    // This scales the stored input, so it reaches the air speed as well: at the defaults a full
    // stick gives 0.8 * 6 = 4.8 m/s across in a jump, and 6 m/s with sprint.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const engine::Vec3 local = Owner().InverseTransformDirection(input.camMove);
    // Aiming or hovering, the body keeps its heading and the stick maps straight to strafe and
    // forward. Otherwise the move is taken in body axes and its angle becomes the turn: a move
    // square to the right gives atan2(1, 0), about 1.57, and no move gives 0.
    if (input.attackState->Aim || (isSuperFlying && !input.sprint)) {
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        turnAmount = 0;
    } else {
        forwardAmount = local.z;
        strafeAmount = local.x;
        turnAmount = std::atan2(local.x, local.z);
    }
}

void AnimationController::TurnTowardsCameraForward() {
    // Only a body not moving forward or back turns towards the look point. With an autoTurnSpeed
    // of 2, a point 90 degrees to the right adds 90 * 2 * 0.001 = 0.18, provided 90 is over the
    // threshold.
    if (std::fabs(forwardAmount) >= kStillEpsilon) return;
    const engine::Vec3 look = Owner().InverseTransformPoint(lookPos);
    const float angle = glm::degrees(std::atan2(look.x, look.z));
    if (std::fabs(angle) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += angle * advancedSettings.autoTurnSpeed * kAutoTurnScale;
}

void AnimationController::ScaleCapsule() {
    auto* c = capsule.TryGet();
    if (!c) return;
    float factor = 1;
    if (animState == AnimState::Crouch && animOnGround)
        factor = advancedSettings.crouchHeightFactor;
    else if (animState == AnimState::Fly || animState == AnimState::FlyAim)
        factor = advancedSettings.FlyHeightFactor;
    // Measured from the height read at the first set-up, not the present one, so repeated crouches
    // don't shrink the capsule further.
    const float targetHeight = factor * originalHeight;
    const float dt = StepTime();
    if (std::fabs(c->Height() - targetHeight) > 0.01f)
        c->SetHeight(engine::MoveTowards(c->Height(), targetHeight, kCapsuleResize * dt));
    const engine::Vec3 centre{0, targetHeight / 2, 0};
    // The centre moves at half the speed of the height, which keeps the lower end in place during
    // the change. From 2 m to 1 m, after 0.1 s the height is 1.6 and the centre 0.8. Change both
    // speeds together.
    if (engine::SqrMagnitude(c->Center() - centre) >= 1e-10f)
        c->SetCenter(engine::MoveTowards(c->Center(), centre, kCapsuleRecentre * dt));
}

void AnimationController::ApplyExtraTurnRotation() {
    if (animState != AnimState::Move && animState != AnimState::Crouch && animState != AnimState::Fly) return;
    const auto& s = advancedSettings;
    // Blends from the stationary to the moving rate as forwardAmount goes from 0 to 1. Backing up
    // is clamped to 0 and turns at the stationary rate.
    const float rate =
        s.stationaryTurnSpeed + (s.movingTurnSpeed - s.stationaryTurnSpeed) * engine::Clamp01(forwardAmount);
    Owner().Rotate({0, turnAmount * rate * StepTime(), 0});
}

bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && animState != AnimState::WallClimb && animState != AnimState::Fly &&
           animState != AnimState::FlyAim && !ropeIsActive && !IsSwimming();
}

void AnimationController::AnimOnGroundCheck() {
    // A vault keeps the ground flag, the gravity setting and the air time it started with.
    if (animState == AnimState::Obstacle) return;
    const bool swimming = IsSwimming();
    if (swimming && !ropeIsActive) {
        rbody->SetUseGravity(false);
        animState = AnimState::Move;
    }
    const bool wasOnGround = animOnGround;
    const double now = engine::Time::GameTime();
    bool skipToAirTime = false;  // the flag stays; only the air time and the sample follow
    // At the default jumpPower of 12 the limit is 6 m/s up. A fresh jump is above it, so a sensor
    // that still sees the ground can't land him on the step after take-off.
    if (velocity.y < jumpPower * 0.5f) {
        animOnGround = false;
        if (!isSuperFlying && !swimming) rbody->SetUseGravity(true);
    } else if (isSuperFlying) {
        animOnGround = false;
    } else {
        skipToAirTime = true;  // rising fast: the take-off keeps the flag as it is
    }

    if (!skipToAirTime) {
        auto* sensor = surfaceSensor.TryGet();
        animOnGround = sensor && sensor->AboveGround();
        if (!animOnGround) {
            lastAirTime = now;
        } else {
            // Must follow the gravity switch above: StickToGround turns gravity off again for a
            // body held on the ground.
            if (ShouldStickToTheGround() && !isSuperFlying) StickToGround();
            if (animState == AnimState::Jump) animState = defAnimState;
            // The callback gets the sampled velocity because the present one may already have lost
            // its fall to the contact. Sideways speed is dropped only when a callback is set.
            if (!wasOnGround && !isSuperFlying && OnFallImpactCallback) {
                OnFallImpactCallback(prevFallVelocity);
                velocity.x = 0;
                velocity.z = 0;
            }
        }
    }
    if (!animOnGround) lastAirTime = now;
    // PhysicsStep does the counting, so samples lie at least five physics steps apart. Sampling
    // after the landing code means an impact is reported with a velocity from an earlier step.
    if (fuCounts >= kFallSampleSteps) {
        prevFallVelocity = Owner().InverseTransformDirection(velocity);
        fuCounts = 0;
    }
}

// Needs a surface sensor: it is used unchecked, and the caller has already found it above ground.
// Gliding and gravity are switched off even when the pull itself is skipped.
void AnimationController::StickToGround() {
    auto& body = *rbody;
    auto* sensor = surfaceSensor.TryGet();
    const engine::Vec3 position = Owner().Position();
    const engine::Vec3 groundPoint{position.x, sensor->CurrGroundSurfaceHeight(), position.z};
    const engine::Vec3 forward = body.Rotation() * engine::Axis::Forward;
    if (velocity.y <= 0 && !engine::Physics::Raycast(position, Owner().Forward(), kStickProbeLength,
                                                     advancedSettings.GroundLayerMask, engine::QueryTriggers::Ignore)) {
        const float sticky = advancedSettings.groundStickyEffect;
        float speed = std::max(glm::dot(velocity, forward), kStickMinSpeed);
        if (std::fabs(groundPoint.y - position.y) > kStickHeightGap) speed = std::max(speed, sticky);
        // The sticky effect counts again here, on top of setting the least speed across a gap.
        // With an effect of 5 and a 0.02 s step, a standing body moves at most 0.1 * 0.02 * 5 =
        // 0.01 m, while one 0.3 m off may move 0.5 m and so reaches the ground at once.
        // MoveTowards doesn't overshoot.
        body.MovePosition(engine::MoveTowards(position, groundPoint, speed * StepTime() * sticky));
        const engine::Quat yaw = YawOnly(Owner().Rotation());
        body.MoveRotation(yaw);
        if (isPlayer) Owner().SetRotation(yaw);
    }
    SetGliding(false);
    body.SetUseGravity(false);
}

void AnimationController::SetFriction() {
    auto* c = coll.TryGet();
    if (!c) return;
    // High friction holds a standing body in place; with any stick input it would drag against the
    // move, so the material changes on the same step.
    const bool still = engine::SqrMagnitude(input.camMove) == 0;
    if (animOnGround && !isSuperFlying && still) {
        c->SetMaterial(advancedSettings.highFrictionMaterial);
        return;
    }
    c->SetMaterial(advancedSettings.zeroFrictionMaterial);
    rbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                          engine::RigidbodyConstraints::FreezeRotationZ);
}

void AnimationController::HandleGroundedVelocities() {
    // The height is handled by StickToGround, so no vertical speed may build up here. With stick
    // input the sideways speed stays as the body had it.
    velocity.y = 0;
    if (engine::SqrMagnitude(input.camMove) == 0) {
        velocity.x = 0;
        velocity.z = 0;
    }
    if (input.jump && CanJump()) {
        JumpEvent.Raise();
        // Cleared by hand, because the next ground checks keep the flag as it is while he rises
        // fast.
        animOnGround = false;
        animState = AnimState::Jump;
        velocity = {input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed};
    }
    if (auto* model = characterModel.TryGet()) model->SetLocalRotation(engine::kIdentity);
}

bool AnimationController::CanJump() const {
    if (!mainAnimator->GetCurrentStateInfo(BaseLayer).IsName("Grounded")) return false;
    // lastAirTime is renewed on each airborne step, so the delay runs from the landing.
    if (engine::Time::GameTime() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    switch (animState) {
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Death:
        case AnimState::Obstacle:
        case AnimState::Fly:
        case AnimState::FlyAim:
            return false;
        default:
            break;
    }
    if (auto* c = coll.TryGet()) {
        const engine::Vec3 up = Owner().Up();
        // Starting 0.2 m below the top and reaching 0.7 m, the ray asks for 0.5 m of headroom and
        // still has a ceiling that touches the head in front of it.
        const engine::Vec3 start = c->WorldBounds().Max() - up * kCeilingProbeDrop;
        if (engine::Physics::Raycast(start, up, kCeilingProbeLength, advancedSettings.GroundLayerMask,
                                     engine::QueryTriggers::Ignore))
            return false;
    }
    return true;
}

void AnimationController::HandleAirborneVelocities() {
    auto& body = *rbody;
    const bool gravityOn = !ropeIsActive && animState != AnimState::WallClimb;
    body.SetUseGravity(gravityOn);
    if (useGravityMults) {
        // With the multipliers on, the stick doesn't steer in the air: this branch replaces the
        // air control below.
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // At a 0.02 s step and an airControl of 2, each step closes 4% of the gap to the wanted
        // speed. A released stick therefore brakes him gradually.
        const float t = engine::Clamp01(StepTime() * airControl);
        velocity.x = engine::Lerp(velocity.x, input.camMove.x * airSpeed, t);
        velocity.z = engine::Lerp(velocity.z, input.camMove.z * airSpeed, t);
    }
    if (gravityOn) {
        // Without a player the body's own mass carries the extra weight.
        engine::Rigidbody* massBody = &body;
        if (auto* p = player.TryGet(); p && p->MainRigidbody()) massBody = p->MainRigidbody();
        const engine::Vec3 g = engine::Physics::Gravity();
        // Only the part beyond normal gravity is added: a multiplier of 1 gives no force, 2 gives
        // one more g.
        body.AddForce((g * gravityMultiplier - g) * massBody->Mass());
    }
    // The rest is the player's alone. An NPC's jump ends when the ground check lands it, not when
    // it starts to fall.
    if (!isPlayer) return;
    velocity += (body.Rotation() * engine::Axis::Forward) * kAirNudge;
    const float falling = -body.Velocity().y;
    if (falling > jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    // The height is probed only once the fall is fast enough; otherwise this call ends a glide.
    SetGliding(falling > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -maxFallSpeed);
}

// ---------------------------------------------------------------- own step and reset

void AnimationController::PhysicsStep() {
    ++fuCounts;
    const double now = engine::Time::GameTime();
    // Holds the end of the window, not the time of the change: a landing at 40 s keeps the work
    // below running until 58 s. Each new change passes this gate, so no landing is missed by the
    // check below.
    if (animOnGround != prevGroundState)
        lastGroundStateChangeTime = now + kGroundWindow;
    else if (now > lastGroundStateChangeTime)
        return;
    prevGroundState = animOnGround;
    if (useSuperFly) AutoResetButtonsState();
    if (animOnGround && !previousIsAnimOnGround) {
        if (auto* p = player.TryGet()) p->ResetRotation();
    }
    previousIsAnimOnGround = animOnGround;
    // The powers are cast from the ground: their buttons go while he is in the air. Only the hero's own feet count,
    // not a walker in a cutscene.
    if (auto* powers = superPowerHandler.TryGet(); powers && isPlayer) powers->SuperPowerButtons(animOnGround);
}

void AnimationController::ResetDrag() {
    if (auto* body = rbody.TryGet()) body->SetDrag(defaultDrag);
}

void AnimationController::SetCapsuleToVertical() {
    auto* c = capsule.TryGet();
    // An upright capsule is left alone, so the centre eased in by ScaleCapsule isn't overwritten.
    if (!c || c->Direction() == engine::CapsuleDirection::Y) return;
    c->SetDirection(engine::CapsuleDirection::Y);
    c->SetCenter(verticalCapsule);
}

void AnimationController::SetCapsuleToHorizontal() {
    auto* c = capsule.TryGet();
    if (!c) return;
    c->SetDirection(engine::CapsuleDirection::Z);
    c->SetCenter(horizontalCapsule);
}

void AnimationController::Reset() {
    // Reset may come before the first Move, when no attack state is set. Otherwise the flag is
    // cleared in the caller's own object.
    input.attackState = input.attackState ? input.attackState : &m_noAttack;
    input.attackState->Aim = false;
    input.crouch = input.jump = input.die = input.shootRope = false;

    animOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = strafeAmount = turnAmount = 0;
    velocity = engine::Vec3{0};
    prevFallVelocity = engine::Vec3{0};
    if (auto* sensor = surfaceSensor.TryGet()) sensor->SetAboveGround(true);

    // Super-fly ends without its stop event, but what it held on the player is given back.
    ReleaseFlyImmunities();
    isSuperFlying = false;
    if (auto* jetPack = JetPackModel.TryGet()) jetPack->SetActive(false);
    // Set again because the default may still have been a flying state when animState was taken
    // from it above.
    defAnimState = AnimState::Move;
    animState = AnimState::Move;

    // Move assigns its argument to input and then changes input, so it is handed a separate copy.
    const LocomotionInput copy = input;
    Move(copy);
}

// ---------------------------------------------------------------- state queries

bool AnimationController::CanShootInCurrentState() const {
    // Tested first, since a rope ride or a wall climb rules out shooting whatever the ground flag
    // says.
    if (ropeIsActive || animState == AnimState::WallClimb) return false;
    return isSuperFlying || IsSwimming() || animOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    // useRope counts as soon as the rope is enabled, not only during a ride on it.
    if (isSuperFlying || UseSuperheroLandings || useRope) return false;
    return animOnGround || isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    if (ropeIsActive || gliding) return false;
    if (isSuperFlying) return !rdCollInvulOnFly;
    return true;
}

}  // namespace Game
