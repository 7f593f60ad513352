/*
 * Runs two cameras. One turns its heading a little each frame at a fixed pitch and sits behind
 * cameraTarget along its own view line, with settings from DeadConfig. The other parks a helper
 * object at a viewpoint near its target and moves the camera part of the way there on each
 * GameUpdate.
 */
#include "game/camera/dead_camera_mode.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_utils.h"
#include "game/camera/config.h"

namespace Game::Character::Modes {

using engine::Vec3;

void DeadCameraMode::Init() {
    CameraMode::Init();
    if (ViewCamera) ViewCamera->Owner().LookAt(cameraTarget);
    config = Owner().Get<Config::DeadConfig>();
}

void DeadCameraMode::OnActivate() {
    // Starting from the distance the camera already has keeps the view from jumping; the collision
    // step in PostUpdate eases it from there.
    if (ViewCamera) targetDistance = engine::Distance(ViewCamera->Owner().Position(), cameraTarget);
}

// Needs config and ViewCamera, which PostUpdate checks first. The z and x parts follow the
// camera's flattened axes, so the offset circles with the view.
Vec3 DeadCameraMode::Offset() const {
    if (!config->IsVector3("TargetOffset")) return Vec3{0};
    Vec3 o = config->GetVector3("TargetOffset");
    engine::SceneObject& cam = ViewCamera->Owner();
    return o.z * Utils::Math::VectorXZ(cam.Forward()) + o.x * Utils::Math::VectorXZ(cam.Right()) +
           o.y * engine::Axis::Up;
}

void DeadCameraMode::PostUpdate() {
    if (!ViewCamera || !config) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    ViewCamera->FieldOfView = config->GetFloat("FOV");
    Utils::Math::ToSpherical(cam.Forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * engine::Time::DeltaTime();
    rotX += angle;
    // The stored pitch has the opposite sign to the setting: an Angle of 30 gives about -0.52
    // radians.
    rotY = -config->GetFloat("Angle") * engine::kDeg2Rad;
    if (config->GetBool("Collision") && collision) {
        float fraction = 1, allowed = targetDistance;
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), cam.Forward(), config->GetFloat("Distance"),
                                    fraction, allowed);
        float s = targetDistance <= allowed ? collision->GetReturnSpeed() : collision->GetClipSpeed();
        // With 2 allowed, a distance of 4 and s at 0.25, the new distance is 3.5.
        targetDistance = allowed * s + targetDistance * (1 - s);
    }
    Vec3 dir;
    Utils::Math::ToCartesian(rotX, rotY, dir);
    cam.SetForward(dir);
    cameraTarget = (Target ? Target->Position() : cameraTarget) + Offset();
    cam.SetPosition(cameraTarget - cam.Forward() * targetDistance);
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PlaceViewpoint();
}

void ShopCameraMode::SetCameraTarget(engine::SceneObject* target) {
    Target = target;
    PlaceViewpoint();
}

void ShopCameraMode::PlaceViewpoint() {
    engine::SceneObject* target = Target.TryGet();
    if (!target) return;
    if (!positionFinder) positionFinder = engine::Engine::Current().CreateObject("Position Finder");
    engine::SceneObject& finder = *positionFinder;
    finder.SetParent(target->Parent(), false);
    finder.SetLocalRotation(target->LocalRotation());
    // The x of -2 is in the parent's space, whatever the item's own x is. LookAt comes last
    // because it depends on this position.
    finder.SetLocalPosition({-2, target->LocalPosition().y, target->LocalPosition().z});
    finder.LookAt(target->Position());
}

void ShopCameraMode::GameUpdate() {
    engine::SceneObject* finder = positionFinder.TryGet();
    if (!finder || !ViewCamera) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    // A share above 1 would overshoot the viewpoint.
    float k = engine::Clamp(CameraSpeed, 0.0f, 1.0f);
    cam.SetPosition(cam.Position() + (finder->Position() - cam.Position()) * k);
    cam.SetRotation(engine::Slerp(cam.Rotation(), finder->Rotation(), k));
}

}  // namespace Game::Character::Modes
