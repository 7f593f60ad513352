#include "game/tools/samples/sample_camera_modes.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/input/input_manager.h"

namespace Game::Character::Modes {

namespace {
using engine::Vec2;
using engine::Vec3;
using Input::InputType;

Vec3 Along(float pitch, float yaw) { return engine::Euler(pitch, yaw, 0) * Vec3{0, 0, 1}; }
}  // namespace

// ------------------------------------------------------------------ shared

Vec2 SampleCameraMode::Read(InputType type) const {
    return InputManager ? InputManager->GetInput(type, Vec2{0}) : Vec2{0};
}

void SampleCameraMode::TurnAndZoom(float minDistance, float maxDistance) {
    yaw += Read(InputType::Rotate).x * RotateSpeed * engine::Time::DeltaTime();
    distance = engine::Clamp(distance + Read(InputType::Zoom).x * ZoomStep, minDistance, maxDistance);
}

void SampleCameraMode::PlaceFacing(const Vec3& focus, float pitch) {
    if (!ViewCamera) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetRotation(engine::Euler(pitch, yaw, 0));
    cam.SetPosition(focus - Along(pitch, yaw) * distance);
}

void SampleCameraMode::TakeCameraYaw() {
    if (ViewCamera) yaw = ViewCamera->Owner().EulerAngles().y;
}

Vec3 SampleCameraMode::FlatForward() const { return Along(0, yaw); }
Vec3 SampleCameraMode::FlatRight() const { return Along(0, yaw + 90); }

// ------------------------------------------------------------------ strategy

void RTSCameraMode::OnActivate() {
    TakeCameraYaw();
    distance = StartDistance;
    focus = Target ? Target->Position() : cameraTarget;
}

void RTSCameraMode::PostUpdate() {
    const Vec2 pan = Read(InputType::Pan);
    focus += (FlatRight() * pan.x + FlatForward() * pan.y) * PanSpeed * engine::Time::DeltaTime();
    TurnAndZoom(MinDistance, MaxDistance);
    PlaceFacing(focus, Pitch);
}

// ------------------------------------------------------------------ role-playing

void RPGCameraMode::OnActivate() {
    TakeCameraYaw();
    distance = StartDistance;
}

void RPGCameraMode::PostUpdate() {
    TurnAndZoom(MinDistance, MaxDistance);
    const Vec3 feet = Target ? Target->Position() : cameraTarget;
    PlaceFacing(feet + engine::Axis::Up * FocusHeight, Pitch);
}

// ------------------------------------------------------------------ orbit

void OrbitCameraMode::ResetView() {
    yaw = Target ? Target->EulerAngles().y : 0;
    pitch = StartPitch;
    distance = StartDistance;
    panOffset = Vec3{0};
}

void OrbitCameraMode::OnActivate() { ResetView(); }

void OrbitCameraMode::PostUpdate() {
    if (InputManager && InputManager->GetInput(InputType::Reset, false)) ResetView();
    const Vec2 turn = Read(InputType::Rotate);
    const float dt = engine::Time::DeltaTime();
    TurnAndZoom(MinDistance, MaxDistance);
    pitch = engine::Clamp(pitch - turn.y * RotateSpeed * dt, MinPitch, MaxPitch);
    const Vec2 pan = Read(InputType::Pan);
    panOffset += (FlatRight() * pan.x + engine::Axis::Up * pan.y) * PanSpeed * dt;
    const Vec3 feet = Target ? Target->Position() : cameraTarget;
    PlaceFacing(feet + engine::Axis::Up * FocusHeight + panOffset, pitch);
}

// ------------------------------------------------------------------ look-at

void LookAtCameraMode::OnActivate() {
    if (ViewCamera) standAt = ViewCamera->Owner().Position();
}

void LookAtCameraMode::PostUpdate() {
    if (!ViewCamera) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    cam.SetPosition(standAt);
    const Vec3 to = GetTargetHeadPos() - standAt;
    if (glm::length(to) > 1e-3f) cam.SetRotation(engine::LookRotation(glm::normalize(to)));
}

// ------------------------------------------------------------------ first person

void FPSCameraMode::OnActivate() {
    yaw = Target ? Target->EulerAngles().y : 0;
    pitch = 0;
    distance = 0;
}

void FPSCameraMode::PostUpdate() {
    const Vec2 look = Read(InputType::Rotate);
    const float dt = engine::Time::DeltaTime();
    yaw += look.x * LookSpeed * dt;
    pitch = engine::Clamp(pitch - look.y * LookSpeed * dt, -MaxPitch, MaxPitch);
    if (Target) Target->SetRotation(engine::Euler(0, yaw, 0));
    PlaceFacing(GetTargetHeadPos(), pitch);
}

}  // namespace Game::Character::Modes
