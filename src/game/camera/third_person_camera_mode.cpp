/*
 * Follows a target from behind with a springy dead zone, player look input and collision. The
 * fixed step filters the target's position, moves targetPos toward it and works out how far back
 * the camera may sit. PostUpdate then turns input and automatic corrections into rotX and rotY,
 * and Direction places the camera from them. Both angles are in radians, and rotY has the opposite
 * sign to the pitch settings, which are in degrees.
 */
#include "game/camera/third_person_camera_mode.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_utils.h"
#include "game/camera/config.h"
#include "game/camera/ring_primitive.h"
#include "game/combat/target_manager.h"
#include "game/input/input_manager.h"

namespace Game::Character::Modes {

using engine::Vec2;
using engine::Vec3;
using Input::InputType;
namespace M = Utils::Math;

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}

// Real time keeps the view's turning and timers at full pace when game time is slowed; the BIG
// variant runs on game time instead.
float ThirdPersonCameraMode::TimeStep() const { return engine::Time::UnscaledDeltaTime(); }
float ThirdPersonCameraModeBIG::TimeStep() const { return engine::Time::DeltaTime(); }

// Does not check config, so callers must have done so.
float ThirdPersonCameraMode::Param(const char* key) const { return config->GetFloat(key); }

void ThirdPersonCameraMode::Init() {
    CameraMode::Init();
    Vec3 targetPosition = Target ? Target->Position() : cameraTarget;
    if (LerpFromLastPos) targetPos = targetPosition;
    if (ViewCamera) ViewCamera->Owner().LookAt(cameraTarget);
    config = Owner().Get<Config::ThirdPersonConfig>();
    lastTargetPos = targetPosition;
    targetVelocity = 0;
    targetFilter = Input::PositionFilter(10, 1.0f);
    targetFilter.Reset(targetPosition);
    // A fresh filter would read zero until the next physics step and drag the camera toward the world origin.
    targetFilter.AddSample(targetPosition);
    resetTimeout = 0;
}

void ThirdPersonCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    targetVelocity = 0;
    // For this one second Direction holds the view behind the target, overriding look input.
    activateTimeout = 1;
}

void ThirdPersonCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (!config) return;
    // With neither spring nor dead zone there is nothing to smooth, so targetPos takes the
    // filtered position here as well as in the fixed step.
    if (Param("Spring") <= 0 && config->GetVector2("DeadZone") == Vec2{0}) targetPos = targetFilter.GetValue();
}

namespace {
constexpr const char* kOnFootSet = "Default";
constexpr const char* kOffsetKey = "TargetOffset";
}  // namespace

// The on-foot set, not the current one: a write that lands while aiming would otherwise stay in the aim set.
void ThirdPersonCameraMode::SetOffset(const Vec3& offset) {
    if (config) config->SetVector3(kOnFootSet, kOffsetKey, offset);
}

// Reads the same set that SetOffset writes, so the answer does not change while another set is
// selected.
Vec3 ThirdPersonCameraMode::GetOffset() const { return config ? config->GetVector3(kOnFootSet, kOffsetKey) : Vec3{0}; }

Vec3 ThirdPersonCameraMode::Offset() const {
    if (!config || !config->IsVector3("TargetOffset") || !ViewCamera) return Vec3{0};
    Vec3 o = config->GetVector3("TargetOffset");
    engine::SceneObject& cam = ViewCamera->Owner();
    return o.z * M::VectorXZ(cam.Forward()) + o.x * M::VectorXZ(cam.Right()) + o.y * engine::Axis::Up;
}

void ThirdPersonCameraMode::FixedStepUpdate() {
    if (!config || !Target) return;
    const float dt = engine::Time::DeltaTime();
    targetFilter.AddSample(Target->Position());
    // Runs before targetPos moves, so collision works with the position left by the previous step.
    UpdateCollision();
    Vec2 d = config->GetVector2("DeadZone");
    UpdateDebugRing(d);
    float spring = Param("Spring");
    if (d != Vec2{0}) {
        Vec3 v = targetFilter.GetValue() - targetPos;
        float b = glm::length(v);
        // Inside the smaller radius no direction can reach the edge, so the angle is not needed.
        if (b <= d.x && b <= d.y) return;
        Vec3 local = ViewCamera ? ViewCamera->Owner().InverseTransformDirection(v) : v;
        float a = std::atan2(local.x, local.z);
        // The zone's x counts sideways and its y in depth, as the camera sees them. With a zone of
        // (2, 1) and the target 3 to the right, a is 90 degrees and r is 2, so the goal lies 1
        // toward the target. It then rests at the zone's edge instead of being centred.
        float r = std::sqrt(std::pow(d.x * std::sin(a), 2.0f) + std::pow(d.y * std::cos(a), 2.0f));
        if (b <= r) return;
        targetPos =
            engine::SmoothDamp(targetPos, targetPos + (v / b) * (b - r), springVelocity, spring, kNoSpeedLimit, dt);
    } else {
        targetPos = engine::SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, spring, kNoSpeedLimit, dt);
    }
}

void ThirdPersonCameraMode::UpdateDebugRing(const Vec2& deadZone) {
    constexpr float kThickness = 0.1f, kAbove = 2;  ///< m
    constexpr int kSegments = 50;
    constexpr engine::Vec4 kColour{1, 0.66f, 0.12f, 1};
    if (!dbgRing) {
        // The ring is only hidden, so it can be shown again without building a new object.
        if (debugRing) debugRing->SetActive(false);
        return;
    }
    if (!debugRing) debugRing = Utils::RingPrimitive::Create(deadZone.x, deadZone.y, kThickness, kSegments, kColour);
    debugRing->SetActive(true);
    // Rebuilt on each step so that changes to the dead zone show at once.
    Utils::RingPrimitive::Generate(*debugRing, deadZone.x, deadZone.y, kThickness, kSegments);
    Vec3 forward = ViewCamera ? M::VectorXZ(ViewCamera->Owner().Forward()) : Vec3{0};
    // A view straight down, or no camera, leaves no flat direction, and normalizing a zero vector
    // would give invalid numbers.
    if (glm::length(forward) < 1e-4f) forward = engine::Axis::Forward;
    debugRing->SetPosition(targetPos + kAbove * engine::Axis::Up);
    // This replaces the rotation set by Create, so the half turn that makes the ring face up has
    // to be applied again.
    debugRing->SetRotation(engine::LookRotation(glm::normalize(forward)) * engine::Euler(180, 0, 0));
}

void ThirdPersonCameraMode::OnDestroy() {
    // The ring is a root object, so it would not go away with this mode's owner.
    if (debugRing) engine::Engine::Current().Destroy(*debugRing);
}

void ThirdPersonCameraMode::UpdateCollision() {
    if (!collision || !ViewCamera) return;
    const float dt = engine::Time::DeltaTime();
    Vec3 aim = targetPos + Offset();
    Vec3 head = GetTargetHeadPos();
    float distance = Param("Distance");
    collision->ProcessCollision(aim, head, ViewCamera->Owner().Forward(), distance, collisionTargetDist,
                                collisionDistance);
    // Caps the aim share by the share of the distance that is left: with 1 of 4 units free it is
    // at most 0.25. PostUpdate uses it to shift the aim toward the head.
    if (distance > 0 && collisionTargetDist > collisionDistance / distance)
        collisionTargetDist = collisionDistance / distance;
    // Moving out into free space and pulling in before an obstacle have separate speeds; the aim
    // share below makes the same distinction.
    float t = collisionDistance >= targetDistance ? collision->GetReturnSpeed() : collision->GetClipSpeed();
    targetDistance = Utils::Interpolation::Lerp(targetDistance, collisionDistance, t);
    float smooth = currCollisionTargetDist <= collisionTargetDist ? collision->GetReturnTargetSpeed()
                                                                  : collision->GetTargetClipSpeed();
    currCollisionTargetDist = engine::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                                 smooth, kNoSpeedLimit, dt);
}

void ThirdPersonCameraMode::PostUpdate() {
    if (!InputManager || !config || !ViewCamera) return;
    // A reset reuses the activation window, so Direction turns the view behind the target for a
    // moment.
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = 0.1f;
    ViewCamera->FieldOfView = Param("FOV");
    if (InputManager->GetInput(InputType::Rotate).Valid) {
        Vec2 look = InputManager->GetInput(InputType::Rotate, Vec2{0});
        Rotation(look.x, look.y);
    }
    // Must run before Direction, which overwrites lastTargetPos, and before PitchReturn, which
    // needs the speed measured here.
    SidewaysFollow();
    Vec3 aim = targetPos + Offset();
    Vec3 head = GetTargetHeadPos();
    // A share of 1 looks at the offset aim point and 0 at the head; 0.25 goes three quarters of
    // the way to the head.
    cameraTarget = aim + (head - aim) * engine::Clamp(1 - currCollisionTargetDist, 0.0f, 1.0f);
    PitchReturn();
    Direction();
    AutoAim();
}

void ThirdPersonCameraMode::Rotation(float x, float y) {
    rotationInput = x * x + y * y > 0;
    // Holds the time since the last look input. The automatic corrections use it to stay out of
    // the player's way.
    rotationInputTimeout += TimeStep();
    if (rotationInput) {
        rotationInputTimeout = 0;
        hasRotated = true;
    }
    // Reading the angles back from the camera picks up turns made by SwingBack and AutoAim, which
    // change the direction but not rotX or rotY.
    M::ToSpherical(ViewCamera->Owner().Forward(), rotX, rotY);
    rotY += y * Param("RotationSpeedY");
    rotX += x * Param("RotationSpeedX");
    float pitch = -rotY * engine::kRad2Deg;
    float yMax = Param("RotationYMax"), yMin = Param("RotationYMin");
    // With a maximum of 60, a pitch of 70 is set back to 60, stored as about -1.05 radians.
    if (pitch > yMax || pitch < yMin) rotY = -(pitch < yMin ? yMin : yMax) * engine::kDeg2Rad;
}

void ThirdPersonCameraMode::SidewaysFollow() {
    const float dt = TimeStep();
    targetVelocity = 0;
    if (dt > 0) {
        Vec2 moved{targetPos.x - lastTargetPos.x, targetPos.z - lastTargetPos.z};
        // The cap of 5 units a frame keeps a teleport from swinging the view. The dt check covers
        // a frame in which no time passes.
        targetVelocity = std::min(glm::length(moved), 5.0f) / dt;
    }
    if (!InputManager->GetInput(InputType::Move).Valid) return;
    Vec2 m = engine::Normalized(InputManager->GetInput(InputType::Move, Vec2{0}));
    // The sideways share of the move input: 0 straight ahead, 1 to the right, -1 to the left and
    // about 0.71 on a forward right diagonal.
    float s = std::sin(std::atan2(m.x, m.y));
    // The speed times dt is the distance moved, so the turn depends on the way covered. Moving 0.1
    // to the right with FollowCoef 1 adds 0.02 radians. The influence grows from none to full over
    // the first second after look input.
    rotX += engine::Clamp(rotationInputTimeout, 0.0f, 1.0f) * targetVelocity * Param("FollowCoef") * s * dt * 0.2f;
}

void ThirdPersonCameraMode::PitchReturn() {
    // The pitch is left alone while the player looks around or the target stands still.
    if (rotationInput || targetVelocity <= 0.1f) return;
    const float dt = TimeStep();
    float p = -rotY * engine::kRad2Deg;
    float f = engine::Clamp(engine::Clamp(rotationInputTimeout, 0.0f, 1.0f) *
                                engine::Clamp(targetVelocity * Param("AutoYRotation") * dt, 0.0f, 1.0f),
                            0.0f, 1.0f);
    // Moves the pitch by the share f: from 30 toward a default of 10 with f at 0.1 it becomes 28.
    rotY = -(p + (Param("DefaultYRotation") - p) * f) * engine::kDeg2Rad;
}

void ThirdPersonCameraMode::Direction() {
    const float dt = TimeStep();
    activateTimeout -= dt;
    if (activateTimeout > 0 && Target) {
        // An opening pitch, when set, takes the place of the default for the whole window.
        rotY = -openingPitch.value_or(Param("DefaultYRotation")) * engine::kDeg2Rad;
        Vec3 f = Target->Forward();
        rotX = std::atan2(f.x, f.z);
    }
    Vec3 dir;
    M::ToCartesian(rotX, rotY, dir);
    SwingBack(dir);
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetForward(dir);
    cam.SetPosition(cameraTarget - cam.Forward() * targetDistance);
    // Stored last, so the next SidewaysFollow measures exactly one frame of movement.
    lastTargetPos = targetPos;
}

// Turns dir toward the target's back once look input has rested for AutoResetTimeout. It acts only
// after the player has turned the view, and stops when both angles are within 0.1 radians.
void ThirdPersonCameraMode::SwingBack(Vec3& dir) {
    if (!AutoReset || !Target) return;
    const float dt = TimeStep();
    resetTimeout -= dt;
    // While the hero is still turning to where the player steers him, swinging the view to his back would turn the
    // way he is steered with it, back toward where he came from: the two chase each other to his old way.
    if (rotationInputTimeout < 0.1f || StillTurning()) resetTimeout = AutoResetTimeout;
    if (resetTimeout >= 0 || !hasRotated) return;
    Vec3 f = Target->Forward();
    float wantedX = std::atan2(f.x, f.z);
    float wantedY = -Param("DefaultYRotation") * engine::kDeg2Rad;
    if (std::fabs(wantedX - rotX) < 0.1f && std::fabs(wantedY - rotY) < 0.1f) hasRotated = false;
    Vec3 wanted;
    M::ToCartesian(wantedX, wantedY, wanted);
    engine::Quat turn = engine::FromToRotation(dir, wanted);
    // Takes a share of the remaining angle, so the swing slows as it arrives. With dt 0.02 and
    // AutoResetSpeed 1 the share is 0.2, and the limit of 1 prevents overshoot.
    dir = engine::Slerp(engine::kIdentity, turn, std::min(dt * AutoResetSpeed * 10.0f, 1.0f)) * dir;
}

bool ThirdPersonCameraMode::StillTurning() const {
    constexpr float kDeadStick = 0.1f;  ///< share of a full push
    constexpr float kTurned = 0.94f;    ///< cosine of the 20 degrees within which he has turned
    const Vec2 move = InputManager->GetInput(InputType::Move, Vec2{0});
    // Both sides are squared, which saves a square root; a push of 0.1 or less counts as no
    // steering.
    if (glm::dot(move, move) <= kDeadStick * kDeadStick) return false;
    // The way the move input steers him, read from the view as his step reads it.
    const engine::SceneObject& cam = ViewCamera->Owner();
    const Vec3 steered = engine::Normalized(move.y * M::VectorXZ(cam.Forward()) + move.x * M::VectorXZ(cam.Right()));
    // Steering right while he faces straight ahead gives 0, so he is still turning; once aligned
    // it is near 1.
    return glm::dot(steered, M::VectorXZ(Target->Forward())) < kTurned;
}

void ThirdPersonCameraMode::AutoAim() {
    auto* targets = Combat::TargetManager::Instance();
    if (!targets || !targets->UseAutoAim) return;
    engine::SceneObject* target = targets->AutoAimTarget.TryGet();
    if (target && !target->ActiveInHierarchy()) return;
    bool aiming = InputManager->GetInput(InputType::Aim, false);
    // A finished assist stays off until aiming ends or the target is gone, so holding aim does not
    // keep dragging the view.
    if (currentAutoAimPerformed) {
        if (aiming && target) return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
        return;
    }
    if (!aiming || !target) return;
    const float dt = TimeStep();
    engine::SceneObject& cam = ViewCamera->Owner();
    Vec3 f = cam.Forward();
    Vec3 toTarget = target->Position() + targets->TargetLocalOffset() - cam.Position();
    // Runs after Direction has placed the camera, so it turns the view on the spot without moving
    // it.
    cam.SetForward(f + (toTarget - f) * engine::Clamp(AutoAimSensitivity * dt, 0.0f, 1.0f));
    currentAutoAimDuration += dt;
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

}  // namespace Game::Character::Modes
