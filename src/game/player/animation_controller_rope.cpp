// The rope: flights to climbable walls and drags of things towards the hero.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/combat/rope.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/human.h"
#include "game/player/player.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/tweener.h"
#include "game/vehicles/drivable_car.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/two_wheelers.h"

namespace Game {

namespace {
constexpr float kButtonDelay = 0.5f;     ///< s before a hidden rope button shows again
constexpr float kRopeTakeOffSpeed = 10;  ///< m/s up from the ground
constexpr float kMinTargetDistance = 1;  ///< m; nearer hits are skipped
constexpr float kArrivalSteps = 10;      ///< steps of travel that count as arrived
constexpr float kWallStandOff = 0.5f;    ///< m off the wall at a flight's end
constexpr float kBodyDragFactor = 6;
constexpr float kBodyUpFactor = 6;
constexpr float kCarDragFactor = 1.5f;
constexpr float kCarUpFactor = 1;
constexpr int kHipsSearchDepth = 20;
const char* const kRopeDragState = "RopeDrag";
const char* const kRopeFailState = "Fail";
const char* const kVaultLowState = "ClimbLow";
const char* const kVaultMediumState = "ClimbMedium";
}  // namespace

engine::Vec3 AnimationController::TargetDirection() const {
    return engine::Normalized(target.point - rbody->Position());
}

float AnimationController::TargetDistance() const { return engine::Distance(target.point, rbody->Position()); }

// A curve over the distance d: near 0 at 1 m, 8 at 10 m, 15 at 20 m, with its peak of 24 at 50 m,
// after which it falls again.
float AnimationController::DragStrength() const {
    const float d = TargetDistance();
    return d - 0.01f * d * d - 1;
}

void AnimationController::SetUseRope(bool on) {
    useRope = on;
    if (on || !ropeIsActive) return;
    // Taking the rope away mid-use ends that use, or the hero is left without gravity or shots.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (auto* r = rope.TryGet()) r->Disable();
    if (rbody) rbody->SetUseGravity(true);
}

// ---------------------------------------------------------------- the stage

void AnimationController::HandleRopeStage() {
    if (!gliding) {
        if (auto* model = characterModel.TryGet()) model->SetLocalRotation(engine::kIdentity);
    }
    // An ended use can leave its stage behind: RopeFlyStart clears ropeIsActive on meeting a wall
    // but keeps FlyStarting. Without this reset the next press would resume that old flight
    // instead of shooting.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (animOnGround || animState == AnimState::WallClimb)) {
        CameraRequests::ResetCameraMode();
        if (hasWall) CameraRequests::SetCameraConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    UpdateRopeButtons();

    const double now = engine::Time::GameTime();
    // A shot restarts the cooldown, so wanted is false on the steps right after it; ropeIsActive
    // then keeps the stages running until the use ends.
    const bool wanted = input.shootRope && now - cooldownStartTime > cooldownTime;
    if (wanted && !ropeIsActive) {
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        ropeIsActive = true;
    }
    if (!wanted && !ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting:
            RopeFlyStart();
            break;
        case RopeShootState::DragStarting:
            Drag();
            break;
        case RopeShootState::Flying:
            RopeFlying();
            break;
        case RopeShootState::Default:
            if (animState == AnimState::WallClimb) RopeFlyCancel();
            if (input.shootRope) ShootRope();
            break;
    }
}

void AnimationController::UpdateRopeButtons() {
    if (auto* sprint = sprintButton.TryGet()) sprint->SetActive(!ropeIsActive && animState != AnimState::WallClimb);
    auto* p = player.TryGet();
    const bool affordable = p && p->stats.stamina.Current >= staminaCost && animState != AnimState::MoveAim;
    for (auto& b : shootRopeButtons) {
        auto* button = b.TryGet();
        if (!button) continue;
        if (!affordable) {
            button->SetActive(false);
            continue;
        }
        if (button->ActiveSelf()) continue;
        if (activateTimer < kButtonDelay) {
            activateTimer += engine::Time::FixedDeltaTime();
        } else {
            button->SetActive(true);
            activateTimer = 0;
        }
    }
    // Losing the means restarts the wait, so stamina hovering about the cost doesn't make the
    // buttons flicker.
    if (!affordable) activateTimer = 0;
}

// ---------------------------------------------------------------- shots

void AnimationController::ShootRope() {
    // While a drag or fail clip still plays, the shot is dropped before the cooldown starts, and
    // ropeIsActive, raised by HandleRopeStage for this shot, is lowered again.
    const auto state = mainAnimator->GetCurrentStateInfo(BaseLayer);
    if (state.IsName(kRopeDragState) || state.IsName(kRopeFailState)) {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        return;
    }
    const double now = engine::Time::GameTime();
    if (now - cooldownStartTime <= cooldownTime) return;
    cooldownStartTime = now;

    // The aim runs from the camera through the rope's crosshair; without a camera, from his eyes ahead.
    const auto* cam = CameraRequests::CameraObject();
    engine::Ray aim{cam ? cam->Position() : Owner().Position() + engine::Vec3{0, 1.6f, 0},
                    cam ? cam->Forward() : Owner().Forward()};
    if (auto* targets = Combat::TargetManager::Instance()) targets->RopeAimRay(aim);
    const engine::Vec3 origin = aim.origin;
    const engine::Vec3 dir = engine::Normalized(aim.direction);
    // across is the horizontal share of the unit direction. Dividing by it keeps the reach over
    // the ground constant as the aim rises: at 60 degrees up, across is 0.5 and a 30 m limit
    // allows 60 m of rope. Near the vertical the quotient would run away, so the plain limit is
    // used. The clamp keeps a rounding error past 1 from making asin return NaN.
    const float across = std::cos(std::asin(engine::Clamp(glm::dot(dir, engine::Vec3{0, 1, 0}), -1.0f, 1.0f)));
    const float length = across > 1e-3f ? maxRopeXzDistance / across : maxRopeXzDistance;
    const engine::LayerMask all = wallsLayerMask | dragLayerMask | doNotShootThroughThisLayerMask;
    engine::Physics::RaycastAll(origin, dir, m_hits, length, all, engine::QueryTriggers::Ignore);
    // The loop takes the first hit that fits, so this order decides what is caught and what lies
    // hidden behind it.
    std::sort(m_hits.begin(), m_hits.end(), RayHitComparer{});

    const engine::Vec3 flat = engine::Flat(dir);
    if (engine::SqrMagnitude(flat) > 0) {
        const engine::Quat facing = engine::LookRotation(flat, engine::Vec3{0, 1, 0});
        rbody->MoveRotation(facing);
        Owner().SetRotation(facing);
    }
    auto* line = rope.TryGet();
    auto ropeSound = [this] {
        if (auto* sounds = PointSoundManager::Instance())
            sounds->PlaySoundAtPoint(Owner().Position(), TypeOfSound::RopeShoot);
    };
    // Hits that fit neither a flight nor a drag are passed over and the rope reaches for what lies
    // behind them; a blocking layer ends the search as a miss.
    for (const auto& hit : m_hits) {
        auto* object = hit.Object();
        if (!object) continue;
        const int layer = object->Layer();
        if (doNotShootThroughThisLayerMask.Contains(layer)) break;
        if (object->CompareTag("Player") || hit.distance <= kMinTargetDistance) continue;
        if (!isSuperFlying && wallsLayerMask.Contains(layer) && IsClimbAngle(hit.normal) && enableClimbWalls) {
            target = hit;
            target.point = hit.point - targetOffset;
            if (line) line->ShootTarget(hit.point, ropeExpandTime, ropeStraighteningTime, false);
            BeginRopeFlyStage();
            ropeSound();
            return;
        }
        if (dragLayerMask.Contains(layer) && animState != AnimState::WallClimb && !gliding) {
            target = hit;
            movingTargetOffset = hit.point - object->Position();
            if (line)
                line->ShootMovingTarget(*object, movingTargetOffset, ropeExpandTime, ropeStraighteningTime, false);
            ropeSound();
            BeginDragStage();
            return;
        }
    }
    // A miss costs the cooldown but no stamina, which the two Begin methods take.
    ropeSound();
    if (line) line->ShootFail(dir, length, ropeExpandTime, ropeStraighteningTime, false);
    if (animOnGround || isSuperFlying) mainAnimator->SetTrigger(ropeFailHash);
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

// Opens a flight and starts the wait RopeFlyStart checks. The guard keeps a use under way from
// being paid for twice, so a shot from mid-flight must first set ropeState to Default, as
// RopeFlying does.
void AnimationController::BeginRopeFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    rbody->SetUseGravity(false);
    if (auto* p = player.TryGet()) p->stats.stamina.SetAmount(-staminaCost);
    startTime = engine::Time::GameTime();
    ropeState = RopeShootState::FlyStarting;
    mainAnimator->SetTrigger(shootRopeFlyHash);
    // From the ground he hops up during the wait. animOnGround has to drop with it, since
    // RopeFlying cancels the flight of a grounded hero.
    if (animOnGround) {
        velocity.y = kRopeTakeOffSpeed;
        animOnGround = false;
        JumpEvent.Raise();
    }
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    if (auto* p = player.TryGet()) p->stats.stamina.SetAmount(-staminaCost);
    startTime = engine::Time::GameTime();
    ropeState = RopeShootState::DragStarting;
    mainAnimator->SetTrigger(shootRopeDragHash);
}

// ---------------------------------------------------------------- flights

void AnimationController::RopeFlyStart() {
    if (engine::Time::GameTime() - startTime <= flyStartDelay) return;
    // A wall reached during the wait makes the flight needless and he goes straight to climbing.
    // The fly trigger is withdrawn, or the animator could still take it up over the climb.
    if (hasWall) {
        mainAnimator->ResetTrigger(shootRopeFlyHash);
        animState = AnimState::WallClimb;
        if (auto* line = rope.TryGet()) line->Disable();
        ropeIsActive = false;
        return;
    }
    // Speed from the hop or a run is cleared, so the impulse alone sets the flight's start.
    rbody->SetVelocity(engine::Vec3{0});
    velocity = engine::Vec3{0};
    CameraRequests::SetMode(CameraModeType::Fly, true);
    flyCameraEnabled = true;
    rbody->AddForce(TargetDirection() * ropeStartForce, engine::ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

// One step of flight: turn to the target, pull along the rope, then test for an end. Contact or a
// jump comes before arrival and arrival before a new shot, so one step takes at most one of these
// ways.
void AnimationController::RopeFlying() {
    Owner().LookAt(target.point);
    rbody->MoveRotation(Owner().Rotation());
    rbody->AddForce(TargetDirection() * ropeForce);
    // The hands hold the rope: a gun in them goes back for the fists, once.
    if (auto* weapons = Owner().Get<WeaponController>()) {
        const WeaponSlot* fists = weapons->WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
        if (!weapons->WeaponSet.Locked && fists && weapons->CurrentWeapon() != fists->WeaponInstance.TryGet())
            weapons->ActivateFists();
    }
    velocity = rbody->Velocity();
    if (animOnGround || hasWall || input.jump) {
        RopeFlyCancel();
    } else if (TargetDistance() < glm::length(rbody->Velocity()) * StepTime() * kArrivalSteps) {
        // Ten steps of travel count as there: at 30 m/s and 0.02 s a step he arrives within 6 m,
        // so a fast flight doesn't jump past the point between two steps.
        RopeFlyFinish();
    } else if (input.shootRope && engine::Time::GameTime() - cooldownStartTime > cooldownTime) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

// Ends a flight on the wall: motion stops, and he is set just off the target point, facing the
// wall. A point (0, 5, 10) with normal (0, 0, -1) puts him at (0, 5, 9.5), looking along (0, 0,
// 1).
void AnimationController::RopeFlyFinish() {
    velocity = engine::Vec3{0};
    rbody->SetVelocity(engine::Vec3{0});
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    Owner().SetPosition(target.point + target.normal * kWallStandOff);
    Owner().SetRotation(engine::LookRotation(-target.normal, engine::Vec3{0, 1, 0}));
    rbody->MoveRotation(Owner().Rotation());
    if (auto* line = rope.TryGet()) line->Disable();
}

// Ends a flight off the wall. RopeFlying pitched him at the target, so he is levelled: a forward
// of (0, 0.8, 0.6) becomes (0, 0, 1), while one straight up leaves no heading and changes nothing.
// His velocity isn't cleared, so he keeps the speed he had.
void AnimationController::RopeFlyCancel() {
    const engine::Vec3 flat = engine::Flat(rbody->Rotation() * engine::Axis::Forward);
    if (engine::SqrMagnitude(flat) > 0) {
        Owner().SetRotation(engine::LookRotation(flat, engine::Vec3{0, 1, 0}));
        rbody->MoveRotation(Owner().Rotation());
    }
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (auto* line = rope.TryGet()) line->Disable();
}

// A wall struck in flight takes the target's place: he lands where he touched it if its slope can
// be climbed, and drops out of the flight otherwise. The new point and normal must be in target
// before RopeFlyFinish reads them.
void AnimationController::RopeCollision(const engine::Contact& contact) {
    if (ropeState != RopeShootState::Flying || !contact.object || contact.points.empty()) return;
    if (!wallsLayerMask.Contains(contact.object->Layer())) return;
    target.point = contact.points[0].point;
    target.normal = contact.points[0].normal;
    if (IsClimbAngle(target.normal))
        RopeFlyFinish();
    else
        RopeFlyCancel();
}

// ---------------------------------------------------------------- drags

void AnimationController::Drag() {
    if (engine::Time::GameTime() - startTime <= dragDelay) return;
    if (auto* line = rope.TryGet()) line->Decrease();
    // The use ends ahead of the many returns below, so no kind of target can leave the rope
    // active.
    ropeIsActive = false;
    ropeState = RopeShootState::Default;

    // A target pooled or killed during the delay is left alone.
    auto* hitCollider = target.collider.TryGet();
    if (!hitCollider || !hitCollider->IsActiveAndEnabled()) return;
    auto& object = hitCollider->Owner();

    // A still city prop (a bin, a crate) has no body until it is freed: freed here, it flies to the hero.
    if (auto* prop = object.Get<GlobalComponent::PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic(engine::Vec3{0}, engine::Vec3{0});
        if (auto* body = object.Get<engine::Rigidbody>()) {
            // TargetDirection points away from the hero, so subtracting it pulls: from 20 m the
            // prop gets 15 m/s toward him plus the lift.
            const engine::Vec3 change =
                engine::Vec3{0, 1, 0} * dragVerticalSpeedComponent - TargetDirection() * DragStrength();
            body->AddForceAtPosition(change, target.point, engine::ForceMode::VelocityChange);
        }
        return;
    }
    if (auto* human = object.GetInParent<Human>(); human && !human->Dead) {
        human->ReplaceOnRagdoll(true, false);
        if (auto* ragdoll = human->CurrentRagdoll()) {
            if (auto* body = ragdoll->GetInChildren<engine::Rigidbody>())
                Push(*body, kBodyDragFactor, kBodyUpFactor, {});
        }
        return;
    }
    // A dead NPC, or one that can't be made a ragdoll, takes the rope without effect: the return
    // keeps it from the pushes further down.
    if (auto* npc = object.GetInParent<HumanoidStatusNPC>()) {
        if (npc->Ragdollable && !npc->IsDead()) DragPerson(*npc);
        return;
    }
    auto* own = object.Get<engine::Rigidbody>();
    if (own && object.Layer() == GameLayers::SmallDynamic) {
        // A hit on one limb is made to pull the whole figure, so the search climbs to a parent
        // named hips. Without one it ends at the topmost parent or 20 levels up, and if no body
        // sits there the struck object's own is pushed.
        engine::SceneObject* reached = &object;
        for (int i = 0; i < kHipsSearchDepth && reached->Name() != "hips" && reached->Parent(); ++i)
            reached = reached->Parent();
        engine::Rigidbody* body = own;
        if (auto* hipsBody = reached->Get<engine::Rigidbody>()) {
            body = hipsBody;
            if (auto* w = reached->GetInChildren<RagdollWakeUper>(); w && w->CurrentState != RagdollState::Ragdolled)
                w->SetRagdollWakeUpStatus(false);
        }
        Push(*body, kBodyDragFactor, kBodyUpFactor, reached->Position() - object.Position());
        return;
    }
    bool activated = false;
    for (auto& c : object.Components())
        if (auto* activable = dynamic_cast<RopeNamespace::IRopeActivable*>(c.get())) {
            activable->Activate(Owner());
            activated = true;
        }
    if (activated) return;
    auto* parentBody = object.GetInParent<engine::Rigidbody>();
    if (!parentBody) return;
    if (auto* car = parentBody->Owner().GetInParent<Vehicle::DrivableCar>()) {
        // Braked wheels would hold the car against the pull.
        for (auto* wheel : car->Owner().GetAllInChildren<engine::WheelCollider>(true)) wheel->SetBrakeTorque(0);
    } else if (auto* bike = parentBody->Owner().GetInParent<Vehicle::DrivableMotorcycle>()) {
        if (auto* rider = bike->DummyDriver.TryGet(); rider && rider->HaveDriver())
            bike->ThrowRider(*rider, player.TryGet(), bike->Owner().Up());
    }
    Push(*parentBody, kCarDragFactor, kCarUpFactor, movingTargetOffset);
}

// Sets the NPC's smart controller on the hero, if it lists one, then makes it a ragdoll and pulls
// that by the hips. Drag has already ruled out the dead and those who can't be ragdolls.
void AnimationController::DragPerson(HumanoidStatusNPC& npc) {
    // Yanked off his feet, he turns on the hero who did it.
    if (auto* host = npc.Owner().Get<BaseNPC>()) {
        const bool hasSmart = std::any_of(host->Controllers.begin(), host->Controllers.end(), [](const auto& link) {
            return link.ControllerType == BaseNPC::NPCControllerType::Smart;
        });
        if (hasSmart)
            if (auto* brain =
                    dynamic_cast<SmartHumanoidController*>(host->ChangeController(BaseNPC::NPCControllerType::Smart))) {
                brain->AddTarget(player.TryGet(), false);
                brain->InitBackToDummyLogic();
            }
    }
    npc.ReplaceOnRagdoll(true);
    if (auto* hips = npc.GetRagdollHips())
        if (auto* body = hips->Get<engine::Rigidbody>()) Push(*body, kBodyDragFactor, kBodyUpFactor, {});
}

void AnimationController::Push(engine::Rigidbody& body, float directionFactor, float upFactor,
                               const engine::Vec3& offset) {
    body.SetVelocity(engine::Vec3{0});
    const engine::Vec3 change = engine::Vec3{0, 1, 0} * dragVerticalSpeedComponent * upFactor -
                                TargetDirection() * DragStrength() * directionFactor;
    body.AddForceAtPosition(change, body.Position() + offset, engine::ForceMode::VelocityChange);
}

// ---------------------------------------------------------------- vaults

void AnimationController::CheckForObstacles() {
    if (!input.jump || ropeIsActive || !animOnGround) return;
    if (animState != AnimState::Move && animState != AnimState::MoveAim && animState != AnimState::GetInOutVehicle)
        return;
    obstacle = ObstacleHelper::FindObstacle(Owner().Position(), Owner().Forward(), MaxmaxHeightObstacle,
                                            MaxmaxHeightObstacle, obstaclesLayerMask);
    if (obstacle.Type != ObstacleType::ObstacleLow && obstacle.Type != ObstacleType::ObstacleMedium) return;
    animState = AnimState::Obstacle;
    // ObstacleMotion doesn't look for the clip's end while climbTrigger is up. The two flags below
    // are cleared of the last vault, or they would start or end this one too early.
    climbTrigger = true;
    startClimbEvent = false;
    vaultClipEntered = false;
    if (obstacle.Type == ObstacleType::ObstacleMedium) {
        climbVelocity = advancedSettings.climbVelocityMedium;
        climbTriggerHash = climbMediumHash;
    } else {
        climbVelocity = advancedSettings.climbVelocityLow;
        climbTriggerHash = climbLowHash;
    }
    const float yaw = engine::EulerAngles(engine::LookRotation(-obstacle.WallNormal, engine::Vec3{0, 1, 0})).y;
    Tweener::Instance().RotateTo(Owner(), engine::Euler(0, yaw, 0), 0.3f);
}

// A clip being blended into counts as playing, so the vault is noticed from the start of its
// blend.
bool AnimationController::VaultClipPlaying() const {
    const auto* a = mainAnimator.TryGet();
    if (!a) return false;
    auto vault = [](const engine::StateInfo& s) { return s.IsName(kVaultLowState) || s.IsName(kVaultMediumState); };
    return vault(a->GetCurrentStateInfo(BaseLayer)) ||
           (a->IsInTransition(BaseLayer) && vault(a->GetNextStateInfo(BaseLayer)));
}

void AnimationController::ObstacleMotion() {
    // Only the clip's end event closes a vault: a state that cuts the clip short (a punch) would leave him held
    // on the top with his collider off for good, so leaving the clip ends the vault too.
    if (!climbTrigger) {
        const bool playing = VaultClipPlaying();
        // Before the clip has begun it isn't playing either. This flag tells that wait from a clip
        // that was left; without it the vault would end before it started.
        if (playing) vaultClipEntered = true;
        if (vaultClipEntered && !playing) {
            ClimbEnd();
            return;
        }
    }
    if (!startClimbEvent) return;
    const float dt = StepTime();
    const engine::Vec3 goal = obstacle.WallPoint + engine::Vec3{0, 0.1f, 0};
    // The smoothing time is climbVelocity times the step, so the value counts steps and a larger
    // one climbs slower: 10 at 0.02 s gives 0.2 s. obstacleVelocity carries the speed from one
    // step to the next.
    Owner().SetPosition(engine::SmoothDamp(Owner().Position(), goal, obstacleVelocity, climbVelocity * dt,
                                           std::numeric_limits<float>::infinity(), dt));
}

void AnimationController::ClimbStart() {
    if (animState != AnimState::Obstacle) return;  // a clip fading out after its vault ended takes nothing away
    startClimbEvent = true;
    if (rbody) rbody->SetUseGravity(false);
    if (auto* c = coll.TryGet()) c->SetEnabled(false);
}

// Undoes ClimbStart, called by the clip's end or by ObstacleMotion when the clip is cut short.
// Collider and gravity return together, so he has something to land on.
void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    if (rbody) rbody->SetUseGravity(true);
    if (auto* c = coll.TryGet()) c->SetEnabled(true);
}

}  // namespace Game
