/*
 * Supplies what the camera modes have in common: finding the camera, target, input and collision,
 * updating the configuration, and switching between perspective and orthographic views. Init fills
 * the shared pointers but leaves config alone; a derived mode assigns it, and the code here
 * tolerates null until then. GameUpdate runs once a frame and applies the orthographic setting
 * after the configuration has been updated.
 */
#include "game/camera/camera_mode.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/camera_manager.h"
#include "game/camera/config.h"
#include "game/input/input_manager.h"

namespace Game::Character::Modes {

const char* TypeName(Type t) {
    switch (t) {
        case Type::ThirdPerson:
            return "ThirdPerson";
        case Type::ThirdPersonVehicle:
            return "ThirdPersonVehicle";
        case Type::RTS:
            return "RTS";
        case Type::RPG:
            return "RPG";
        case Type::LookAt:
            return "LookAt";
        case Type::Orbit:
            return "Orbit";
        case Type::Dead:
            return "Dead";
        case Type::FPS:
            return "FPS";
        case Type::Debug:
            return "Debug";
        case Type::None:
            return "None";
        case Type::Shop:
            return "Shop";
        case Type::Fly:
            return "Fly";
        case Type::ThirdPersonBig:
            return "ThirdPersonBig";
    }
    // Reached by values outside the enum, such as an integer 13 cast to Type.
    return "?";
}

void CameraMode::Init() {
    CameraManager* manager = CameraManager::Instance();
    ViewCamera = manager ? manager->ViewCamera.TryGet() : nullptr;
    InputManager = &Input::InputManager::Instance();
    // A target the mode already has wins over the manager's.
    if (!Target && manager) Target = manager->CameraTarget;
    if (Target && ViewCamera) {
        cameraTarget = Target->Position();
        targetDistance = engine::Distance(ViewCamera->Owner().Position(), cameraTarget);
    }
    collision = CameraCollision::Instance();
}

void CameraMode::SetCameraConfigMode(const std::string& modeName) {
    if (config) config->SetCameraMode(modeName);
}

void CameraMode::GameUpdate() {
    if (engine::Platform::TryCurrent() && engine::Platform::Current().Input().WentDown(engine::Key::O) && ViewCamera)
        EnableOrthoCamera(!ViewCamera->Orthographic);
    if (config) {
        config->enableLiveGUI = EnableLiveGUI;
        config->SyncLiveWindow();
        config->Update();
        // Comes after the key check, so a set that has this entry overrides the O key within the
        // same frame.
        if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
    }
}

engine::Vec3 CameraMode::GetTargetHeadPos() const {
    float headOffset = collision ? collision->GetHeadOffset() : 1.6f;
    // Crouching replaces the collision's offset as well as the 1.6 default.
    if (InputManager && InputManager->GetInput(Input::InputType::Crouch, false)) headOffset = 1.2f;
    engine::Vec3 base = Target ? Target->Position() : cameraTarget;
    return base + engine::Axis::Up * headOffset;
}

// The size is half the viewing distance, which lets the way back restore it: 4 units away gives
// size 2, and 2 * 2 puts the camera 4 units behind the target again. The early return keeps
// repeated calls from GameUpdate from recomputing size or position.
void CameraMode::EnableOrthoCamera(bool status) {
    if (!ViewCamera || ViewCamera->Orthographic == status) return;
    engine::SceneObject& cam = ViewCamera->Owner();
    if (status) {
        ViewCamera->Orthographic = true;
        ViewCamera->OrthographicSize = engine::Distance(cam.Position(), cameraTarget) * 0.5f;
    } else {
        ViewCamera->Orthographic = false;
        cam.SetPosition(cameraTarget - cam.Forward() * 2.0f * ViewCamera->OrthographicSize);
    }
}

bool CameraMode::IsOrthoCamera() const { return ViewCamera && ViewCamera->Orthographic; }

}  // namespace Game::Character::Modes
