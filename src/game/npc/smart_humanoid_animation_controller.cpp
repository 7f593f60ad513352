/*
 * Turns a move vector, a look point and an attack state into rotation, velocity and animator
 * parameters for one NPC body at a time. Init takes hold of the body's animator, rigidbody and
 * collider, Move runs the whole chain once per call, and DeInit hands the body back. The animator
 * answers through callbacks: root motion sets the ground speed, which the next Move reads back
 * from the rigidbody. The ground state found in Move decides who drives, root motion on the ground
 * or steered falling in the air. A small trigger component at the end reports obstacles to the
 * brain.
 */
#include "game/npc/smart_humanoid_animation_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/combat/target_manager.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/smart_humanoid_controller.h"

namespace Game {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kAutoTurnScale = 0.001f;
constexpr float kMovingThreshold = 0.1f;
constexpr float kStandingTurn = 0.01f;  ///< |forward| below which the body turns toward its look point
constexpr int kMaxGroundHits = 5;
constexpr float kRobotRayRaise = 3;   ///< m
constexpr float kRobotRayLength = 5;  ///< m

struct Ids {
    int forward = engine::Animator::StringToHash("Forward");
    int turn = engine::Animator::StringToHash("Turn");
    int onGround = engine::Animator::StringToHash("OnGround");
    int strafe = engine::Animator::StringToHash("Strafe");
    int strafeDir = engine::Animator::StringToHash("StrafeDir");
    int doMelee = engine::Animator::StringToHash("DoMelee");
    int melee = engine::Animator::StringToHash("Melee");
    int doSmash = engine::Animator::StringToHash("DoSmash");
    int rangedWeaponType = engine::Animator::StringToHash("RangedWeaponType");
    int rangedWeaponShoot = engine::Animator::StringToHash("RangedWeaponShoot");
    int rangedWeaponRecharge = engine::Animator::StringToHash("RangedWeaponRecharge");
    int forceGet = engine::Animator::StringToHash("ForceGet");
    int meleeWeaponType = engine::Animator::StringToHash("MeleeWeaponType");
    int isMoving = engine::Animator::StringToHash("IsMoving");
    int startInCar = engine::Animator::StringToHash("StartInCar");
    int deadInCar = engine::Animator::StringToHash("DeadInCar");
    int vehicleType = engine::Animator::StringToHash("VehicleType");
};
const Ids& Id() {
    // Hashed once, on the first call, and shared by all controllers from then on.
    static const Ids ids;
    return ids;
}
}  // namespace

void SmartHumanoidAnimationController::OnCreate() {
    (void)Id();
    // Read from this component's own object, not from the NPC attached later, so Init does not
    // change it.
    isRobot = Owner().CompareTag(Tags::Robot);
}

void SmartHumanoidAnimationController::Init(BaseNPC& npc) {
    controlledAnimator = npc.NPCAnimator;
    rbody = npc.NPCRigidbody;
    rootTransform = npc.Owner();
    // Stays empty for an NPC without a root model; SetFriction then does nothing.
    mainCollider = {};
    if (auto* model = npc.RootModel.TryGet()) mainCollider = model->Get<engine::Collider>();
    // SetFriction swaps the material during play, so the collider's own one is saved here for
    // DeInit.
    if (auto* collider = mainCollider.TryGet()) authoredMaterial = collider->Material();
    if (auto* animator = controlledAnimator.TryGet()) {
        animator->SetRootMotionHandler(engine::Ref<engine::RootMotionHandler>(this));
        animator->SetIKHandler(engine::Ref<engine::IKHandler>(this));
    }
    // Starting as grounded keeps the first GroundCheck from reporting a landing for an NPC that
    // already stands.
    onGround = true;
    cannotMove = false;
}

// Restores the body through the references before clearing them. Gravity has to be switched back
// on because GroundCheck turns it off for a grounded body, and the empty handlers stop the
// animator from calling a controller that has let go of it.
void SmartHumanoidAnimationController::DeInit() {
    if (auto* body = rbody.TryGet()) body->SetUseGravity(true);
    if (auto* animator = controlledAnimator.TryGet()) {
        animator->ApplyRootMotion = true;
        animator->SetRootMotionHandler({});
        animator->SetIKHandler({});
    }
    if (auto* collider = mainCollider.TryGet()) collider->SetMaterial(authoredMaterial);
    controlledAnimator = {};
    rbody = {};
    mainCollider = {};
    rootTransform = {};
}

// The steps depend on their order. ConvertInput sets turnAmount before TurnTowardLookPoint adds to
// it and ApplyExtraTurn spends it. GroundCheck needs the falling speed that HandleVelocities then
// zeroes, and it settles onGround for the friction, velocity and animator steps. The velocity
// field is a working copy, written back to the body only at the end.
void SmartHumanoidAnimationController::Move(const Input& move) {
    auto* animator = controlledAnimator.TryGet();
    auto* body = rbody.TryGet();
    if (!animator || !body || !rootTransform) return;
    const float seconds = engine::Time::DeltaTime();
    input = move;
    lookPos = input.LookPos;
    velocity = body->Velocity();
    ConvertInput();
    TurnTowardLookPoint();
    ApplyExtraTurn(seconds);
    GroundCheck(seconds);
    SetFriction();
    HandleVelocities(seconds);
    UpdateAnimator(seconds);
    body->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertInput() {
    // The inverse rotation brings the world vector into body space, so z is forward and x is
    // sideways. A move straight to the right gives a turnAmount of about 1.57, in radians.
    const engine::Vec3 m = glm::inverse(rootTransform->Rotation()) * input.CamMove;
    turnAmount = std::atan2(m.x, m.z);
    forwardAmount = m.z;
    strafeAmount = m.x;
    // While aiming, the body strafes by the raw input, but turnAmount still comes from the world
    // move vector.
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

void SmartHumanoidAnimationController::TurnTowardLookPoint() {
    if (std::abs(forwardAmount) >= kStandingTurn) return;
    const engine::Vec3 local = glm::inverse(rootTransform->Rotation()) * (lookPos - rootTransform->Position());
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;
    // Small look angles are left alone. At 150 degrees, with the default speed of 2, this adds 150
    // * 2 * 0.001 = 0.3 to turnAmount.
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * kAutoTurnScale;
}

void SmartHumanoidAnimationController::ApplyExtraTurn(float seconds) {
    // Blends from the standing to the moving turn rate: forward 0.5 gives 270 degrees/s with the
    // defaults. Walking backward clamps to 0 and turns at the standing rate.
    const float speed = StationaryTurnSpeed + (MovingTurnSpeed - StationaryTurnSpeed) * engine::Clamp01(forwardAmount);
    const float degrees = seconds * turnAmount * speed;
    rootTransform->SetRotation(rootTransform->Rotation() * engine::Euler(0, degrees, 0));
}

void SmartHumanoidAnimationController::GroundCheck(float seconds) {
    auto& body = *rbody;
    const bool wasOnGround = onGround;
    // Starting 0.1 m up keeps the ray from beginning inside the floor; with its 0.5 m length it
    // reaches 0.4 m below the root.
    const engine::Vec3 origin = rootTransform->Position() + engine::Vec3{0, kGroundRayRaise, 0};
    engine::Physics::RaycastAll(origin, {0, -1, 0}, groundHits, kGroundRayLength, GroundLayerMask);
    if (groundHits.size() > kMaxGroundHits) groundHits.resize(kMaxGroundHits);
    // Nearest first, because the loop below stops at the first hit it accepts.
    std::sort(groundHits.begin(), groundHits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    // A body rising at 2.5 m/s or faster skips the whole block and keeps its previous ground state
    // and gravity setting.
    if (velocity.y < kLaunchSpeed) {
        onGround = false;
        body.SetUseGravity(true);
        for (const auto& hit : groundHits) {
            const auto* collider = hit.collider.TryGet();
            if (!collider || collider->IsTrigger()) continue;
            // The ray starts within the body, so its own colliders must not count as ground.
            if (collider->Owner().IsChildOf(*rootTransform)) continue;
            onGround = true;
            // The look ahead only matters to a body not rising.
            if (velocity.y <= 0 && !WallAhead()) {
                const engine::Vec3 here = body.Position();
                // Eases the body onto the hit point instead of snapping: at 1 m/s and a 0.02 s
                // step it moves at most 0.02 m. A zero length takes the first branch below, which
                // also avoids dividing by zero.
                const float step = seconds * GroundStickyEffect;
                const engine::Vec3 to = hit.point - here;
                const float length = glm::length(to);
                body.MovePosition(length <= step || length <= 0 ? hit.point : here + to / length * step);
                // Keeps only the heading, so the body stands upright on slopes.
                body.MoveRotation(engine::Euler(0, rootTransform->EulerAngles().y, 0));
            }
            // On the ground the sticky step holds the body down, so gravity stays off until a
            // later check finds no ground.
            body.SetUseGravity(false);
            break;
        }
    }
    // Fires only on the change from air to ground, with the speed from before HandleVelocities
    // zeroes it.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::abs(velocity.y));
}

bool SmartHumanoidAnimationController::WallAhead() const {
    return engine::Physics::Raycast(rootTransform->Position(), rootTransform->Forward(), kStepAheadRay, GroundLayerMask,
                                    engine::QueryTriggers::Ignore);
}

void SmartHumanoidAnimationController::SetFriction() {
    auto* collider = mainCollider.TryGet();
    if (!collider) return;
    const bool moving = glm::length(input.CamMove) > std::numeric_limits<float>::min();
    // No friction while moving or airborne, so the body does not catch on walls; high friction
    // when standing, so it does not slide.
    collider->SetMaterial(!onGround || moving ? ZeroFrictionMaterial : HighFrictionMaterial);
}

void SmartHumanoidAnimationController::HandleVelocities(float seconds) {
    if (onGround) {
        velocity.y = 0;
        // With no input the body stops at once; otherwise the horizontal speed that root motion
        // gave it is kept.
        if (glm::length(input.CamMove) <= 0) velocity.x = velocity.z = 0;
        return;
    }
    // The share of the gap to the wanted air speed closed in this step: 2 * 0.02 = 0.04, or 4
    // percent. The clamp prevents overshoot on a long step.
    const float t = engine::Clamp(AirControl * seconds, 0.0f, 1.0f);
    velocity.x += (input.CamMove.x * AirSpeed - velocity.x) * t;
    velocity.z += (input.CamMove.z * AirSpeed - velocity.z) * t;
    auto& body = *rbody;
    body.SetUseGravity(true);
    // The body's own gravity already counts once, so only the rest is added: a multiplier of 2
    // adds one more g.
    body.AddForce(engine::Physics::Gravity() * (GravityMultiplier - 1), engine::ForceMode::Acceleration);
}

void SmartHumanoidAnimationController::UpdateAnimator(float seconds) {
    auto& a = *controlledAnimator;
    const Ids& id = Id();
    const AttackState& attack = input.AttackState;
    // In the air the velocity from HandleVelocities rules, so root motion is switched off.
    a.ApplyRootMotion = onGround;
    a.SetBool(id.strafe, attack.Aim);
    a.SetFloat(id.strafeDir, strafeAmount);
    a.SetFloat(id.forward, forwardAmount, kDampTime, seconds);
    a.SetBool(id.isMoving, std::abs(strafeAmount) >= kMovingThreshold || forwardAmount > kMovingThreshold ||
                               forwardAmount < -kMovingThreshold);
    // While aiming, the Turn parameter keeps its last value.
    if (!attack.Aim) a.SetFloat(id.turn, turnAmount, kDampTime, seconds);
    a.SetBool(id.onGround, onGround);
    a.Speed = AnimSpeedMultiplier;
    // Cleared on each call and raised again below only while a melee attack runs.
    a.SetBool(id.doMelee, false);
    if (isRobot) a.SetBool(id.doSmash, false);
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        a.SetInteger(id.rangedWeaponType, static_cast<int>(attack.RangedWeaponType));
        a.SetBool(id.rangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
        a.SetBool(id.rangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    a.SetBool(id.doMelee, true);
    // A robot smashes when nobody worth hitting directly stands in front; the return then leaves
    // the ordinary melee parameters as they were.
    if (isRobot && SmashPrefab && !HasRobotInFront()) {
        a.SetBool(id.doSmash, true);
        return;
    }
    a.SetInteger(id.melee, static_cast<int>(attack.MeleeAttackState));
    a.SetInteger(id.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
}

void SmartHumanoidAnimationController::OnAnimatorMove(engine::Animator& animator) {
    auto* body = rbody.TryGet();
    if (!body) return;
    // Rotation is applied even in the air; only the velocity below needs ground and a positive
    // step time.
    body->MoveRotation(animator.RootRotation());
    const float seconds = animator.StepTime();
    if (!onGround || seconds <= 0) return;
    const engine::Vec3 delta = animator.DeltaPosition();
    // Distance over time gives speed: 0.03 m in 0.02 s is 1.5 m/s. The vertical part is dropped
    // because GroundCheck handles height.
    body->SetVelocity({delta.x * MoveSpeedMultiplier / seconds, 0, delta.z * MoveSpeedMultiplier / seconds});
}

void SmartHumanoidAnimationController::OnAnimatorIK(engine::Animator& animator, int) {
    animator.SetLookAtWeight(LookAtWeights.weight, LookAtWeights.bodyWeight, LookAtWeights.headWeight,
                             LookAtWeights.eyesWeight, LookAtWeights.clampWeight);
    // A live look target overrides the point from Move until the next Move writes its own.
    if (const auto* target = LookTarget.TryGet()) lookPos = target->Position();
    animator.SetLookAtPosition(lookPos);
}

void SmartHumanoidAnimationController::StartInCar(int vehicleType, bool force, bool driverDead) {
    cannotMove = true;
    if (auto* a = controlledAnimator.TryGet()) {
        const Ids& id = Id();
        a->SetInteger(id.vehicleType, vehicleType);
        a->SetBool(id.forceGet, force);
        a->SetBool(id.deadInCar, driverDead);
        // The trigger goes last, so the transition sees the parameters set above.
        a->SetTrigger(id.startInCar);
    }
    // Move does not test cannotMove; callers ask through CantMove until this routine clears it.
    StartRoutine(MoveStatusAfter(kInCarTime));
}

engine::Routine SmartHumanoidAnimationController::MoveStatusAfter(float seconds) {
    co_await engine::Seconds(seconds);
    cannotMove = false;
}

void SmartHumanoidAnimationController::Smash(HitEntity& owner, std::vector<engine::SceneObject*> ignored) {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!SmashPrefab || !pool) return;
    // The blast appears one unit ahead of the body. The ignored list is moved into it, so it is
    // not usable here afterwards.
    auto& blast = pool->GetFromPool(SmashPrefab, Owner().Position() + Owner().Forward(), Owner().Rotation());
    if (auto* explosion = blast.Get<Explosion>()) explosion->Init(owner, std::move(ignored));
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    auto* targets = Combat::TargetManager::Instance();
    const engine::LayerMask mask = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
    engine::RaycastHit hit;
    // Only the first thing the ray meets counts, so a wall in between hides a robot. The player
    // counts as well as robots, despite the name.
    if (!engine::Physics::Raycast(Owner().Position() + engine::Vec3{0, kRobotRayRaise, 0}, Owner().Forward(), hit,
                                  kRobotRayLength, mask))
        return false;
    const auto* o = hit.Object();
    return o && (o->CompareTag(Tags::Player) || o->CompareTag(Tags::Robot));
}

void SmartHumanoidCollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.IsTrigger() || other.Owner().Layer() == GameLayers::AmbiantSound) return;
    auto* brain = HumanoidController.TryGet();
    if (!brain) return;
    // The NPC's own body never blocks it.
    if (const auto* npc = brain->CurrentControlledNpc(); npc && other.Owner().IsChildOf(npc->Owner())) return;
    // Repeated for as long as the contact lasts, so the brain keeps hearing about a standing
    // obstacle.
    brain->UpdateSensorInfo(SensorType);
}

}  // namespace Game
