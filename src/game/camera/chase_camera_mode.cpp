/*
 * Keeps a camera behind a moving target, with yaw rotX and elevation rotY in radians. The physics
 * step lets targetPos follow the target and works out how far back the camera may stand; the late
 * step reads the look input, finds the point to look at, turns the view toward the direction of
 * travel and places the camera. The fly and vehicle modes share these parts and differ in their
 * configuration, their smoothing and when they measure velocity. Each late step must run the base
 * PostUpdate before UpdateDir, which uses its angles and cameraTarget.
 */
#include "game/camera/chase_camera_mode.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_utils.h"
#include "game/camera/config.h"
#include "game/input/input_manager.h"

namespace Game::Character::Modes {

using engine::Vec2;
using engine::Vec3;
namespace M = Utils::Math;

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
// The smallest positive normal float, used as a test for more than zero.
constexpr float kTiny = std::numeric_limits<float>::min();
// Velocities are in m/s, while WhenRotateSpeed is compared in km/h.
constexpr float kKmhPerMs = 3.6f;

/// The same yaw within half a turn either way, in radians.
float WrappedYaw(float yaw) { return std::remainder(yaw, 2 * engine::kPi); }
}  // namespace

// Dereferences config unchecked, so the update steps test it before they get here.
float ChaseCameraMode::Param(const char* key) const { return config->GetFloat(key); }
bool ChaseCameraMode::HasDeadZone() const {
    Vec2 d = config->GetVector2("DeadZone");
    return glm::dot(d, d) > kTiny;
}

void ChaseCameraMode::Init() {
    CameraMode::Init();
    Vec3 position = Target ? Target->Position() : cameraTarget;
    if (LerpFromLastPos) targetPos = position;
    if (ViewCamera) ViewCamera->Owner().LookAt(cameraTarget);
    lastTargetPos = position;
    targetVelocity = Vec3{0};
    targetFilter = Input::PositionFilter(10, 1.0f);
    targetFilter.Reset(position);
    targetFilter.AddSample(position);  // a fresh filter would otherwise read the world origin
    velocityFilter = Input::PositionFilter(10, 1.0f);
    velocityFilter.Reset(Vec3{0});
    resetTimeout = 0;
}

void ChaseCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    // For the next second UpdateDir holds the view behind the target, whatever the look input
    // says.
    activateTimeout = 1;
    targetVelocity = Vec3{0};
}

float ChaseCameraMode::TravelElevation() const {
    Vec3 pitch = engine::EulerAngles(engine::LookRotation(velocityFilter.GetValue()));
    // Euler pitch counts downward as positive and elevation counts upward, hence the sign: 10
    // degrees down gives about -0.17.
    return -pitch.x * engine::kDeg2Rad;
}

// The zone is an ellipse in camera space, x wide to the side and y deep along the view, and
// targetPos moves just for the part of the distance outside it. With a zone of (1, 2), a target 3
// units ahead meets radius 2 and pulls by 1; 3 units to the side meets radius 1 and pulls by 2.
void ChaseCameraMode::DeadZoneStep(const Vec3& toward) {
    Vec2 zone = config->GetVector2("DeadZone");
    float a = zone.x, b = zone.y;
    Vec3 d = toward - targetPos;
    float length = glm::length(d);
    // Inside both radii means inside the ellipse. This also catches a zero distance before the
    // division below.
    if (length <= a && length <= b) return;
    Vec3 local = ViewCamera ? ViewCamera->Owner().InverseTransformDirection(d) : d;
    float theta = std::atan2(local.x, local.z);
    float r = std::sqrt(std::pow(b * std::cos(theta), 2.0f) + std::pow(a * std::sin(theta), 2.0f));
    if (length <= r) return;
    targetPos = engine::SmoothDamp(targetPos, targetPos + d / length * (length - r), springVelocity, Param("Spring"),
                                   kNoSpeedLimit, engine::Time::DeltaTime());
}

Vec3 ChaseCameraMode::GetOffsetPos() const {
    if (!config->IsVector3("TargetOffset") || !ViewCamera) return Vec3{0};
    Vec3 o = config->GetVector3("TargetOffset");
    engine::SceneObject& cam = ViewCamera->Owner();
    // The flattened axes make the offset turn with the camera's yaw but not its pitch, so looking
    // up or down does not swing the pivot.
    return o.x * M::VectorXZ(cam.Right()) + o.z * M::VectorXZ(cam.Forward()) + o.y * engine::Axis::Up;
}

// Finds the free distance behind the pivot and eases toward it at one rate when moving closer and
// another when moving back. The lerp share is per call, not per second, so this belongs in the
// physics step.
void ChaseCameraMode::UpdateCollision() {
    if (!collision || !ViewCamera) return;
    float wanted = Param("Distance") + rollbackDistance;
    collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), ViewCamera->Owner().Forward(), wanted,
                                collisionTargetDist, collisionDistance);
    // Caps the share at the free part of the wanted distance: 3 free units out of 6 allow at most
    // 0.5. UpdateDistance turns the smoothed share into the slide toward the head.
    if (wanted > 0 && collisionTargetDist > collisionDistance / wanted)
        collisionTargetDist = collisionDistance / wanted;
    float t = collisionDistance >= targetDistance ? collision->GetReturnSpeed() : collision->GetClipSpeed();
    targetDistance = Utils::Interpolation::Lerp(targetDistance, collisionDistance, t);
    float smooth = currCollisionTargetDist <= collisionTargetDist ? collision->GetReturnTargetSpeed()
                                                                  : collision->GetTargetClipSpeed();
    currCollisionTargetDist = engine::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                                 smooth, kNoSpeedLimit, engine::Time::DeltaTime());
}

// Rewritten each frame because the manager's switch blend overwrites the field of view and needs
// the mode's own value as its goal.
void ChaseCameraMode::UpdateFOV() { ViewCamera->FieldOfView = Param("FOV"); }

void ChaseCameraMode::RotateCamera() {
    // The look pad, or the captured mouse on a desktop, as on foot: a held right button turned nothing in a car.
    const Vec2 look = Input::ThirdPersonInput::LookAxes();
    const float h = look.x, v = look.y;
    rotationInput = h * h + v * v > kTiny;
    rotationInputTimeout += engine::Time::DeltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0;
        // Manual input drops the automatic turn to its slowest speed, so the next one starts
        // gently.
        autoRotSpeed = Param("AutoTurnMinSpeed");
    }
    // The angles are read back from the camera, so a rotation written since the last frame, such
    // as by the switch blend, is where this one starts.
    M::ToSpherical(ViewCamera->Owner().Forward(), rotX, rotY);
    rotY += v * Param("RotationSpeedY");
    rotX += h * Param("RotationSpeedX");
    // The limits are degrees downward, opposite in sign to rotY: with a maximum of 60, a view 70
    // degrees down is set to about -1.05 radians.
    float p = -rotY * engine::kRad2Deg;
    if (p > Param("RotationYMax")) rotY = -Param("RotationYMax") * engine::kDeg2Rad;
    if (p < Param("RotationYMin")) rotY = -Param("RotationYMin") * engine::kDeg2Rad;
}

void ChaseCameraMode::UpdateDistance() {
    Vec3 pivot = targetPos + GetOffsetPos();
    // A smoothed share of 1 looks at the pivot, 0 at the head, and 0.5 halfway between, so the
    // view closes in on the head when space is short.
    cameraTarget = pivot + (GetTargetHeadPos() - pivot) * engine::Clamp(1 - currCollisionTargetDist, 0.0f, 1.0f);
}

void ChaseCameraMode::UpdateAutoReset(Vec3& dir) {
    if (!config->GetBool("AutoReset")) return;
    const float dt = engine::Time::DeltaTime();
    resetTimeout -= dt;
    // Look input within the last 0.1 seconds restarts the wait, and no automatic turn happens
    // until it has run out.
    if (rotationInputTimeout < 0.1f) resetTimeout = Param("AutoResetTimeout");
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;
    float wantedYaw = rotX;
    float speed = glm::length(targetVelocity) * kKmhPerMs;
    float threshold = Param("WhenRotateSpeed");
    // Two thresholds stop the turn from flickering: with 20 km/h it starts above 20 and carries on
    // until the speed falls to 2. Below that the yaw stays and just the elevation is corrected.
    if (speed > threshold || (autoCameraVelocityTurn && speed > threshold * 0.1f)) {
        wantedYaw = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = Param("AutoTurnMinSpeed");
        if (speed < threshold * 0.1f) autoCameraVelocityTurn = false;
    }
    const float wantedElevation = WantedElevation();
    Vec3 wanted, current;
    M::ToCartesian(wantedYaw, wantedElevation, wanted);
    M::ToCartesian(rotX, rotY, current);
    engine::Quat q = engine::FromToRotation(current, wanted);
    // Nearly equal directions count as no angle, which avoids rounding noise. The absolute value
    // is needed because q and -q are the same rotation.
    float angle = std::fabs(glm::dot(q, engine::kIdentity)) > 0.999999f ? 0.0f : engine::Angle(engine::kIdentity, q);
    float upper = std::min(autoRotSpeed * Param("AutoTurnAcceleration"), Param("AutoTurnMaxSpeed"));
    // The speed grows by at most the acceleration factor per frame: at speed 10, factor 1.1 and a
    // wide angle it becomes 11, if the maximum allows.
    autoRotSpeed = engine::Clamp(angle, autoRotSpeed, upper);
    // Limited to the remaining angle so the turn does not overshoot.
    const float step = angle > 0 ? std::min(autoRotSpeed * dt, angle) : 0.0f;
    if (step < kTiny) autoRotSpeed = Param("AutoTurnMinSpeed");
    // Yaw and elevation close in together, round the horizon: the shortest arc between two views that look
    // nearly opposite ways, as when a car starts to reverse, passes over the target and looked straight down on it.
    const float share = angle > 0 ? step / angle : 0.0f;
    // Wrapping takes the short way round: from 170 to -170 degrees the yaw moves by +20, not -340.
    rotX += WrappedYaw(wantedYaw - rotX) * share;
    rotY += (wantedElevation - rotY) * share;
    M::ToCartesian(rotX, rotY, dir);
}

void ChaseCameraMode::UpdateDir(bool keepsLastTargetPos) {
    activateTimeout -= engine::Time::DeltaTime();
    // Overrides the angles RotateCamera has just set, after activation and after a reset input.
    if (activateTimeout > 0 && Target) {
        rotY = RestingElevation();
        Vec3 f = Target->Forward();
        rotX = std::atan2(f.x, f.z);
    }
    Vec3 dir;
    M::ToCartesian(rotX, rotY, dir);
    UpdateAutoReset(dir);
    M::ToCartesian(rotX, rotY, dir);
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetForward(dir);
    // Speed adds up to one more Distance: 6 units, a rollback of 0.02 and 25 m/s add 3.
    // UpdateCollision picks this up at its next physics step.
    rollbackDistance =
        Param("Distance") * engine::Clamp(Param("SpeedRollback") * glm::length(velocityFilter.GetValue()), 0.0f, 1.0f);
    // Uses the new forward, so it must follow SetForward.
    cam.SetPosition(cameraTarget - cam.Forward() * targetDistance);
    // Fly mode measures velocity between frames and needs this frame's position; vehicle mode
    // updates the value in its physics step.
    if (!keepsLastTargetPos) lastTargetPos = targetPos;
}

void ChaseCameraMode::PostUpdate() {
    if (!config || !ViewCamera || !InputManager) return;
    // Long enough for UpdateDir to swing the view behind the target, then control returns to the
    // player.
    if (InputManager->GetInput(Input::InputType::Reset, false)) activateTimeout = 0.1f;
    UpdateFOV();
    RotateCamera();
    UpdateDistance();
}

// ------------------------------------------------------------------ fly

void FlyCameraMode::Init() {
    ChaseCameraMode::Init();
    config = Owner().Get<Config::FlyConfig>();
    if (config) config->LoadDefault();  // the fly sets are rebuilt at each initialisation
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (!config || !Target) return;
    // Without spring or dead zone the target is followed per frame, not just per physics step.
    if (Param("Spring") <= 0 && !HasDeadZone()) targetPos = Target->Position();
    float dt = engine::Time::DeltaTime();
    // A paused frame has no duration, and dividing by it would spoil the velocity filter.
    if (dt > 0) {
        targetVelocity = (targetPos - lastTargetPos) / dt;
        velocityFilter.AddSample(targetVelocity);
    }
}

void FlyCameraMode::FixedStepUpdate() {
    if (!config || !Target) return;
    targetFilter.AddSample(Target->Position());
    UpdateCollision();
    if (HasDeadZone())
        DeadZoneStep(targetFilter.GetValue());
    else
        targetPos = engine::SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, Param("Spring"),
                                       kNoSpeedLimit, engine::Time::DeltaTime());
}

void FlyCameraMode::PostUpdate() {
    ChaseCameraMode::PostUpdate();
    if (config && ViewCamera && InputManager) UpdateDir(false);
}

// ------------------------------------------------------------------ vehicle

void VehicleCameraMode::Init() {
    ChaseCameraMode::Init();
    config = Owner().Get<Config::CarConfig>();
}

// The setting is degrees downward: 15 gives about -0.26 radians.
float VehicleCameraMode::RestingElevation() const { return -Param("DefaultYRotation") * engine::kDeg2Rad; }

void VehicleCameraMode::UpdateTargetVelocity(float dt) {
    if (dt <= 0) return;
    targetVelocity = (Target->Position() - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void VehicleCameraMode::FixedStepUpdate() {
    if (!config || !Target) return;
    const float dt = engine::Time::DeltaTime();
    targetFilter.AddSample(Target->Position());
    UpdateCollision();
    // Must run before lastTargetPos is overwritten at the end of this step, since the velocity is
    // measured from it.
    UpdateTargetVelocity(dt);
    if (!HasDeadZone())
        targetPos =
            engine::SmoothDamp(lastTargetPos, Target->Position(), springVelocity, Param("Spring"), kNoSpeedLimit, dt);
    else
        DeadZoneStep(targetFilter.GetValue());
    lastTargetPos = targetPos;
}

void VehicleCameraMode::PostUpdate() {
    ChaseCameraMode::PostUpdate();
    if (config && ViewCamera && InputManager) UpdateDir(true);
}

}  // namespace Game::Character::Modes
