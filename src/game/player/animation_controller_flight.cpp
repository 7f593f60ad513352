// Super-fly, gliding and wall climbing: the hero leaving the ground on his own.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/rope.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/climbing_sensors.h"
#include "game/player/player.h"
#include "game/player/tweener.h"
#include "game/player/water_sensor.h"

namespace Game {

namespace {
constexpr float kFlyDrag = 1;  ///< 1/s while super-flying
constexpr float kStickDeadZone = 0.1f;
constexpr float kTurnSmoothing = 10;      ///< share per second of a smoothed turn
constexpr float kWaterPull = 2;           ///< share per second towards the water surface
constexpr float kGlideProbeRaise = 0.1f;  ///< m
constexpr float kEdgePullTime = 0.2f;     ///< s over a wall's top edge
constexpr float kEdgeForward = 1 / 1.5f;  ///< m past the top sensor
constexpr float kCornerDot = 0.8f;
const char* const kConfigWallClimb = "WallClimb";
const char* const kConfigDefault = "Default";

// Flight steers by the camera; the hero's own axes stand in when there is no camera object.
engine::Vec3 CameraForward(const engine::SceneObject& self) {
    if (auto* cam = CameraRequests::CameraObject()) return cam->Forward();
    return self.Forward();
}
engine::Vec3 CameraRight(const engine::SceneObject& self) {
    if (auto* cam = CameraRequests::CameraObject()) return cam->Right();
    return self.Right();
}
}  // namespace

// ---------------------------------------------------------------- super-fly

void AnimationController::ManageSuperFlying() {
    // Compares the wanted state with the current one and acts only when they differ, so it can be
    // called repeatedly. With useSuperFly off it neither starts nor stops a flight.
    if (!useSuperFly) return;
    auto* p = player.TryGet();
    const bool wantsFly = p && p->IsFlying();
    // Gliding has to end before flight begins, since ending it also hands back the camera mode
    // that gliding took.
    if (wantsFly && gliding) SetGliding(false);
    if (wantsFly && !isSuperFlying)
        StartSuperFlying();
    else if (!wantsFly && isSuperFlying)
        StopSuperFlying();
}

void AnimationController::StartSuperFlying() {
    auto* p = player.TryGet();
    if (p) p->AbortMoveToCar();
    rbody->SetDrag(kFlyDrag);
    // Immunity is requested only if it is enabled and not already held. The held flags record what
    // this controller has switched on, so that it later switches off exactly that.
    if (p && rdCollInvulOnFly && !m_collHeld) {
        p->SetRDCollInvul(true);
        m_collHeld = true;
    }
    if (p && rdExpInvulOnFly && !m_expHeld) {
        p->SetRDExpInvul(true);
        m_expHeld = true;
    }
    SwitchFlyButtons();
    isSuperFlying = true;
    if (auto* jet = JetPackModel.TryGet()) jet->SetActive(true);
    // The default state is what JumpOffTheWall returns to, so it has to follow the start and end
    // of flight.
    defAnimState = AnimState::Fly;
    startSuperFlyEvent.Raise();
}

// Undoes StartSuperFlying: drag, immunities, buttons, jet pack and default state.
void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    ReleaseFlyImmunities();
    SwitchFlyButtons();
    isSuperFlying = false;
    if (auto* jet = JetPackModel.TryGet()) jet->SetActive(false);
    defAnimState = AnimState::Move;
    stopSuperFlyEvent.Raise();
    // Flight can leave the hero pitched, so only the heading survives: angles of (30, 90, 0)
    // become (0, 90, 0). Both the object and the body are turned, to keep them in agreement.
    const engine::Quat yaw = engine::Euler(0, Owner().EulerAngles().y, 0);
    Owner().SetRotation(yaw);
    rbody->MoveRotation(yaw);
    SetCapsuleToVertical();
}

void AnimationController::ReleaseFlyImmunities() {
    auto* p = player.TryGet();
    if (m_collHeld && p) p->SetRDCollInvul(false);
    if (m_expHeld && p) p->SetRDExpInvul(false);
    // The flags are cleared even without a player, so a later flight starts by requesting immunity
    // afresh.
    m_collHeld = m_expHeld = false;
}

// Switching this off in mid-flight withdraws a held immunity at once. Switching it on grants
// nothing until the next StartSuperFlying.
void AnimationController::SetCollisionInvulStatus(bool on) {
    rdCollInvulOnFly = on;
    if (!on && m_collHeld) {
        if (auto* p = player.TryGet()) p->SetRDCollInvul(false);
        m_collHeld = false;
    }
}

void AnimationController::SetExplosionInvulStatus(bool on) {
    rdExpInvulOnFly = on;
    if (!on && m_expHeld) {
        if (auto* p = player.TryGet()) p->SetRDExpInvul(false);
        m_expHeld = false;
    }
}

// Flips each button between shown and hidden. A call within the cooldown is dropped, not delayed;
// AutoResetButtonsState can show the buttons again afterwards.
void AnimationController::SwitchFlyButtons() {
    const double now = engine::Time::GameTime();
    if (now - flyInputsCDstart < flyInputsCd) return;
    for (auto& b : flyInputs)
        if (auto* o = b.TryGet()) o->SetActive(!o->ActiveSelf());
    flyInputsCDstart = now;
}

void AnimationController::AutoResetButtonsState() {
    // The first button stands for the whole set: if it is missing or already shown, nothing
    // happens. The cooldown keeps this from undoing a switch that has just been made.
    if (flyInputs.empty() || !flyInputs[0] || flyInputs[0]->ActiveSelf()) return;
    if (engine::Time::GameTime() - flyInputsCDstart < flyInputsCd) return;
    for (auto& b : flyInputs)
        if (auto* o = b.TryGet()) o->SetActive(true);
}

// Clearing the normal would end the near-wall handling at once; the flag makes the next
// SuperFlyMovement treat the hero as near a wall for one more step.
void AnimationController::ResetCollisionNormal() {
    collisionNormal = engine::Vec3{0};
    resetNearWalls = true;
}

// Runs from OnAnimatorMove, which passes the look direction in the hero's own axes. It works out a
// rotation first, then a velocity from the camera direction and the stick.
void AnimationController::SuperFlyMovement(const engine::Vec3& look) {
    auto& body = *rbody;
    body.SetUseGravity(false);
    const float dt = StepTime();
    engine::Vec3 c = CameraForward(Owner());
    flyNearWalls = engine::SqrMagnitude(collisionNormal) > 0;
    if (resetNearWalls) {
        flyNearWalls = true;
        resetNearWalls = false;
    }
    const bool stick = std::fabs(input.inputMove.y) >= kStickDeadZone || std::fabs(input.inputMove.x) >= kStickDeadZone;
    float yaw = 0, pitch = 0;
    // Sprinting pitches the body and leaves yaw at zero: a look of (0, 1, 1) gives -45 degrees,
    // nose up. Otherwise the hero turns only while the stick is pushed or he aims, so an idle
    // hover keeps its heading as the camera swings round.
    if (input.sprint)
        pitch = -glm::degrees(std::atan2(look.y, look.z));
    else if (stick || input.attackState->Aim)
        yaw = glm::degrees(std::atan2(look.x, look.z));
    if (input.smoothAimRotation) {
        yaw *= dt * kTurnSmoothing;
        pitch *= dt * kTurnSmoothing;
    }
    const engine::Quat wished = Owner().Rotation() * engine::Euler(0, yaw, 0) * engine::Euler(pitch, 0, 0);
    const engine::Vec3 angles = engine::EulerAngles(wished);
    float P = angles.x;
    const float Y = angles.y;

    auto* sensor = surfaceSensor.TryGet();
    const bool nearSurface = animOnGround || (sensor && (sensor->AboveWater() || sensor->InWater()));
    if (nearSurface) {
        // In 0..360 the limit keeps the nose level or slightly down.
        P = std::min(P, maxAngleNearTheGround);
        // Stops forward flight from pressing into the ground or water. The vector is not
        // lengthened again: (0, -0.6, 0.8) becomes (0, 0, 0.8), so the push is 0.8 of full speed.
        if (c.y < 0 && input.inputMove.y > 0) c.y = 0;
    }
    if (sensor && sensor->InWater()) {
        engine::Vec3 p = Owner().Position();
        // Closes 4 percent of the gap to the surface in a step of 0.02 s. The clamp keeps a long
        // step from overshooting it.
        p.y = engine::LerpUnclamped(p.y, sensor->CurrWaterSurfaceHeight(), engine::Clamp01(kWaterPull * dt));
        Owner().SetPosition(p);
    }
    engine::Quat targetRotation;
    // Near a wall the current rotation is kept, so a sprint does not turn the body into it. The
    // negative multiplier mirrors the Turn parameter that UpdateAnimator writes.
    if (flyNearWalls) {
        turnAnimMult = -1;
        // Only movement into the wall is redirected. With a normal of (1, 0, 0), a direction of
        // (-0.6, 0, 0.8) loses its x part and is normalised to (0, 0, 1), so the hero slides along
        // at full speed.
        if (glm::dot(c, collisionNormal) < 0 && input.inputMove.y > 0)
            c = engine::Normalized(c - engine::Project(c, collisionNormal));
        targetRotation = Owner().Rotation();
    } else {
        turnAnimMult = 1;
        targetRotation = engine::Euler(P, Y, 0);
    }
    float speed, strafeSpeed = 0;
    if (input.sprint) {
        speed = superFlySprintSpeed;
        Owner().SetRotation(targetRotation);
        SetCapsuleToHorizontal();
    } else {
        speed = input.inputMove.y >= 0 ? superFlySpeed : superFlyBackwardsSpeed;
        strafeSpeed = superFlyStrafeSpeed;
        // Outside a sprint the body eases back upright, because only the heading is passed on, and
        // the capsule is stood up to match.
        Owner().SetRotation(engine::Slerp(Owner().Rotation(), engine::Euler(0, Y, 0), dt * flyRotationLerpMult));
        SetCapsuleToVertical();
    }
    body.MoveRotation(Owner().Rotation());
    // With the stick at rest no velocity is written, so the hero coasts and the drag set in
    // StartSuperFlying slows him.
    if (!stick) return;
    if (input.sprint) {
        // A sprint follows the nose in open air, but near the ground or water it follows the
        // camera direction that was adjusted above.
        const engine::Vec3 dir = nearSurface ? c : Owner().Forward();
        body.SetVelocity(dir * forwardAmount * speed);
    } else {
        body.SetVelocity(c * forwardAmount * speed + CameraRight(Owner()) * strafeAmount * strafeSpeed);
    }
}

// ---------------------------------------------------------------- gliding

void AnimationController::SetGliding(bool on) {
    // The camera is switched only on the first call, while the horizontal velocity is renewed on
    // each call with true. The vertical part is left alone, so the fall goes on.
    if (on) {
        if (!gliding) {
            CameraRequests::SetMode(CameraModeType::Fly);
            flyCameraEnabled = true;
            gliding = true;
        }
        const engine::Vec3 ahead = engine::Normalized(engine::Flat(Owner().Forward())) * superheroAirSpeed;
        velocity.x = ahead.x + input.camMove.x * superheroFastAirSpeed;
        velocity.z = ahead.z + input.camMove.z * superheroFastAirSpeed;
    } else if (gliding) {
        CameraRequests::ResetCameraMode();
        gliding = false;
        flyCameraEnabled = false;
    }
}

bool AnimationController::EnoughHeightForGlide() {
    // The height matters only for starting: a glide under way is not ended here as the ground
    // comes closer.
    if (gliding) return true;
    engine::Physics::RaycastAll(Owner().Position() + engine::Vec3{0, kGlideProbeRaise, 0}, engine::Vec3{0, -1, 0},
                                m_hits, minHeightForGlide, advancedSettings.GroundLayerMask);
    for (const auto& h : m_hits) {
        if (!h.collider) continue;
        // The ray starts just above the hero's position and can meet his own colliders, which must
        // not count as ground. Triggers are passed over as well.
        if (h.collider->AttachedRigidbody() == rbody.TryGet()) continue;  // our own body
        if (!h.collider->IsTrigger()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- walls

bool AnimationController::IsClimbAngle(const engine::Vec3& normal) const {
    // The dot product is 0 for an upright wall and 1 for a level floor, and the absolute value
    // treats overhangs like slopes. With a limit of 0.3, a 45 degree slope at about 0.71 is
    // refused.
    return std::fabs(glm::dot(normal, engine::Vec3{0, 1, 0})) < climbDotParameter;
}

// The camera configuration changes only when the flag flips, so repeating the same value costs
// nothing and does not disturb other camera settings.
void AnimationController::SetHasWall(bool wall) {
    if (!hasWall && wall)
        CameraRequests::SetCameraConfigMode(kConfigWallClimb);
    else if (hasWall && !wall)
        CameraRequests::SetCameraConfigMode(kConfigDefault);
    hasWall = wall;
}

void AnimationController::WallClimbCheck() {
    if (animOnGround)
        SetHasWall(false);
    else
        CheckClimbSensors();
    if (animState != AnimState::WallClimb) return;
    // The jump needs a wall normal from FaceWall, since that gives the direction of the push.
    // Without one the hero stays in the checks below.
    if (input.jump && engine::SqrMagnitude(wallNormal) > 0) {
        JumpOffTheWall();
        return;
    }
    if (animOnGround || !hasWall) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    auto* sensors = climbingSensors.TryGet();
    if (!sensors) return;
    const auto [wall, climbToTop] = sensors->CheckWall();
    SetHasWall(wall);
    // A climb takes both hands: a jump at a wall puts the weapon away.
    if (input.jump && wall && rbody->Velocity().y > 0)
        if (auto* weapons = Owner().Get<WeaponController>()) weapons->ActivateFists();
    // At the top edge the hero is moved over it by a tween. The tweening flag keeps this from
    // starting twice and keeps the branch below from putting him back on the wall meanwhile.
    if (climbToTop && animState == AnimState::WallClimb && !tweening) {
        tweening = true;
        const engine::Vec3 local = sensors->TopPoint ? sensors->TopPoint->LocalPosition() : engine::Vec3{0};
        const engine::Vec3 edge = Owner().TransformPoint(local + engine::Vec3{0, 0, kEdgeForward});
        // The tween can outlive the controller, so its callback holds a reference it can test
        // instead of a bare pointer.
        engine::Ref<AnimationController> self(this);
        Tweener::Instance().MoveTo(Owner(), edge, kEdgePullTime, [self] {
            if (self) self->tweening = false;
        });
    } else if (wall && !animOnGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        // Grabbing the wall ends any rope state. The condition leaves out a pressed jump and a
        // rope flight that is just starting, so the hero can get away from a wall he is touching.
        ropeState = RopeShootState::Default;
        animState = AnimState::WallClimb;
        rbody->SetUseGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        if (auto* line = rope.TryGet()) line->Disable();  // a drag cut short by the wall leaves no line
    }
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    // Without this the sensors could report the same wall straight after the push and put the hero
    // back into the climb.
    if (auto* sensors = climbingSensors.TryGet()) sensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(wallNormal * jumpOffTheWallForce, engine::ForceMode::Impulse);
}

// Rebuilt from scratch on each contact during a climb: averages the climbable normals and turns
// the hero to face against them.
void AnimationController::FaceWall(const engine::Contact& contact) {
    wallNormal = engine::Vec3{0};
    reverseTurn = false;
    engine::Vec3 sum{0};
    for (const auto& point : contact.points) {
        // Detects a corner by comparing each normal with the sum so far. For (1, 0, 0) followed by
        // (0, 0, 1) the dot product is 0, below 0.8, so reverseTurn is set and OnAnimatorMove
        // stops pushing forward. The hero then faces midway between the two walls.
        if (!reverseTurn && engine::SqrMagnitude(sum) > 0 && glm::dot(sum, point.normal) < kCornerDot)
            reverseTurn = true;
        if (IsClimbAngle(point.normal)) sum += point.normal;
    }
    // If no normal was climbable, or the sensors see no wall, wallNormal stays zero, which also
    // rules out a jump off the wall.
    if (engine::SqrMagnitude(sum) > 0 && hasWall) {
        wallNormal = engine::Normalized(sum);
        Owner().SetRotation(engine::LookRotation(-wallNormal, engine::Vec3{0, 1, 0}));
    }
}

// ---------------------------------------------------------------- contacts

void AnimationController::OnContactBegin(const engine::Contact& contact) {
    // Only contacts with the two static layers count as walls for flight. The direction of the
    // impulse serves as the normal that SuperFlyMovement slides along.
    if (isSuperFlying && contact.object) {
        const int layer = contact.object->Layer();
        if (layer == GameLayers::SimpleStaticObject || layer == GameLayers::ComplexStaticObject)
            collisionNormal = engine::Normalized(contact.impulse);
    }
    // The rope gets the contact whether or not the hero is flying.
    RopeCollision(contact);
}

void AnimationController::OnContactStay(const engine::Contact& contact) {
    if (animState == AnimState::WallClimb) FaceWall(contact);
}

void AnimationController::OnContactEnd(const engine::Contact& contact) {
    // Outside super-fly there is nothing to clear here, as StopSuperFlying has already reset the
    // normal.
    if (!isSuperFlying || !contact.object) return;
    const int layer = contact.object->Layer();
    if (layer == GameLayers::SimpleStaticObject || layer == GameLayers::ComplexStaticObject)
        collisionNormal = engine::Vec3{0};
}

}  // namespace Game
