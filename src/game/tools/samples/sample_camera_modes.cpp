/*
 * Places the camera for five view modes. On activation a mode selects its parameter set and resets
 * its own offsets; each PostUpdate then reads the input records, updates yaw, zoom and similar
 * state, and writes the camera's transform. The strategy, role-playing and orbit modes share
 * TurnAndZoom and PlaceFacing, while the look-at and first-person modes set the camera themselves.
 * Offsets are stored relative to the current set, so a change of set moves the view without losing
 * the player's adjustments.
 */
#include "game/tools/samples/sample_camera_modes.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/input/input_manager.h"
#include "game/tools/samples/sample_camera_configs.h"

namespace Game::Character::Modes {

namespace {
using engine::Vec2;
using engine::Vec3;
using Input::InputType;

// Unit view direction for angles in degrees: yaw 0 gives +z and yaw 90 gives +x, which is why
// FlatRight adds 90.
Vec3 Along(float pitch, float yaw) { return engine::Euler(pitch, yaw, 0) * Vec3{0, 0, 1}; }
}  // namespace

// ------------------------------------------------------------------ shared

void SampleCameraMode::Init() {
    CameraMode::Init();
    // May be null; the parameter getters then return 0, so the distance becomes 0 and the field of
    // view is left alone.
    config = Owner().Get<Config::SampleConfig>();
}

void SampleCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    zoom = 0;
}

float SampleCameraMode::Param(const char* key) const { return config ? config->GetFloat(key) : 0; }
float SampleCameraMode::ParamMin(const char* key) const { return config ? config->GetFloatMin(key) : 0; }
float SampleCameraMode::ParamMax(const char* key) const { return config ? config->GetFloatMax(key) : 0; }

Vec3 SampleCameraMode::Offset() const {
    return config && config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vec3{0};
}

float SampleCameraMode::Distance() const {
    // The clamp still matters although TurnAndZoom limits zoom: a zoom of -10 fits a distance of
    // 20, but with a set of 12 it would give 2, below the limit of 8.
    return engine::Clamp(Param("Distance") + zoom, ParamMin("Distance"), ParamMax("Distance"));
}

Vec2 SampleCameraMode::Read(InputType type) const {
    return InputManager ? InputManager->GetInput(type, Vec2{0}) : Vec2{0};
}

void SampleCameraMode::TurnAndZoom() {
    // Turning is a rate and scales with frame time; zooming below counts in steps and does not.
    yaw += Read(InputType::Rotate).x * Param("RotationSpeed") * engine::Time::DeltaTime();
    // The zoom is kept within the range, so zooming back out starts at once.
    const float wanted = Distance() + Read(InputType::Zoom).x * Param("ZoomStep");
    // Stored as an offset again: a set distance of 20 and a wanted 21 leave a zoom of 1.
    zoom = engine::Clamp(wanted, ParamMin("Distance"), ParamMax("Distance")) - Param("Distance");
}

void SampleCameraMode::PlaceFacing(const Vec3& focus, float pitch) {
    if (!ViewCamera) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetRotation(engine::Euler(pitch, yaw, 0));
    // Uses the same angles as the rotation, so the focus stays in the centre of the view. At pitch
    // 0, yaw 0 and distance 6 the camera stands at the focus plus (0, 0, -6).
    cam.SetPosition(focus - Along(pitch, yaw) * Distance());
    if (config && config->IsFloat("FOV")) ViewCamera->FieldOfView = Param("FOV");
}

void SampleCameraMode::TakeCameraYaw() {
    // Keeps the heading when switching from another mode, so the view does not swing round.
    if (ViewCamera) yaw = ViewCamera->Owner().EulerAngles().y;
}

Vec3 SampleCameraMode::FlatForward() const { return Along(0, yaw); }
Vec3 SampleCameraMode::FlatRight() const { return Along(0, yaw + 90); }

// ------------------------------------------------------------------ strategy

void RTSCameraMode::OnActivate() {
    SampleCameraMode::OnActivate();
    TakeCameraYaw();
    // The target only gives the starting point; after this, panning alone moves the focus.
    focus = Target ? Target->Position() : cameraTarget;
}

void RTSCameraMode::PostUpdate() {
    const Vec2 pan = Read(InputType::Pan);
    // Runs before TurnAndZoom, so panning follows the heading of the view last shown.
    focus += (FlatRight() * pan.x + FlatForward() * pan.y) * Param("PanSpeed") * engine::Time::DeltaTime();
    TurnAndZoom();
    PlaceFacing(focus, Param("Angle"));
}

// ------------------------------------------------------------------ role-playing

void RPGCameraMode::OnActivate() {
    SampleCameraMode::OnActivate();
    TakeCameraYaw();
}

void RPGCameraMode::PostUpdate() {
    TurnAndZoom();
    const Vec3 feet = Target ? Target->Position() : cameraTarget;
    // The target's position is read anew each frame, so the camera follows without lag; the offset
    // lifts the focus off the feet.
    PlaceFacing(feet + Offset(), Param("Angle"));
}

// ------------------------------------------------------------------ orbit

float OrbitCameraMode::Pitch() const {
    return engine::Clamp(Param("Angle") + tilt, ParamMin("Angle"), ParamMax("Angle"));
}

void OrbitCameraMode::ResetView() {
    // The target's own heading puts the camera behind its back.
    yaw = Target ? Target->EulerAngles().y : 0;
    tilt = 0;
    zoom = 0;
    panOffset = Vec3{0};
}

void OrbitCameraMode::OnActivate() {
    SampleCameraMode::OnActivate();
    ResetView();
}

void OrbitCameraMode::PostUpdate() {
    // Done first, so that this frame's turn, zoom and pan apply on top of the reset view.
    if (InputManager && InputManager->GetInput(InputType::Reset, false)) ResetView();
    const Vec2 turn = Read(InputType::Rotate);
    const float dt = engine::Time::DeltaTime();
    TurnAndZoom();
    // Subtracted because positive pitch looks down: from 20 degrees, an input of 1 at 90 degrees
    // per second for 0.1 s gives 11, a tilt of -9.
    const float wanted = Pitch() - turn.y * Param("RotationSpeed") * dt;
    tilt = engine::Clamp(wanted, ParamMin("Angle"), ParamMax("Angle")) - Param("Angle");
    const Vec2 pan = Read(InputType::Pan);
    // Vertical panning follows the world's up axis, not the camera's, so a tilted view still pans
    // straight up.
    panOffset += (FlatRight() * pan.x + engine::Axis::Up * pan.y) * Param("PanSpeed") * dt;
    const Vec3 feet = Target ? Target->Position() : cameraTarget;
    PlaceFacing(feet + Offset() + panOffset, Pitch());
}

// ------------------------------------------------------------------ look-at

void LookAtCameraMode::OnActivate() {
    SampleCameraMode::OnActivate();
    if (ViewCamera) standAt = ViewCamera->Owner().Position();
}

void LookAtCameraMode::PostUpdate() {
    if (!ViewCamera) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    // Written every frame, so a move of the camera by other code does not last.
    cam.SetPosition(standAt);
    const Vec3 to = GetTargetHeadPos() - standAt;
    // With the head almost at the camera there is no direction to normalize; the last rotation
    // stays.
    if (glm::length(to) > 1e-3f) cam.SetRotation(engine::LookRotation(glm::normalize(to)));
    if (config && config->IsFloat("FOV")) ViewCamera->FieldOfView = Param("FOV");
}

// ------------------------------------------------------------------ first person

void FPSCameraMode::OnActivate() {
    SampleCameraMode::OnActivate();
    yaw = Target ? Target->EulerAngles().y : 0;
    pitch = 0;
}

void FPSCameraMode::PostUpdate() {
    const Vec2 look = Read(InputType::Rotate);
    const float dt = engine::Time::DeltaTime();
    const float speed = Param("RotationSpeed"), limit = Param("Angle");
    yaw += look.x * speed * dt;
    pitch = engine::Clamp(pitch - look.y * speed * dt, -limit, limit);
    // The target takes the yaw only, so the body stays upright while the view pitches. It turns
    // before the head position is read below, and also when there is no camera.
    if (Target) Target->SetRotation(engine::Euler(0, yaw, 0));
    if (!ViewCamera) return;
    // At the eyes, not behind them: no distance.
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetRotation(engine::Euler(pitch, yaw, 0));
    cam.SetPosition(GetTargetHeadPos());
    if (config && config->IsFloat("FOV")) ViewCamera->FieldOfView = Param("FOV");
}

}  // namespace Game::Character::Modes
