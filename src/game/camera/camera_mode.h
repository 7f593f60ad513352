#pragma once
// A way of placing the camera. Exactly one mode is active; the camera manager calls it each frame.
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Game::Character {
class CameraCollision;
namespace Config {
class Config;
}
namespace Input {
class InputManager;
}
}  // namespace Game::Character

namespace Game::Character::Modes {

enum class Type : int32_t {
    ThirdPerson = 0,
    ThirdPersonVehicle = 1,
    RTS = 2,
    RPG = 3,
    LookAt = 4,
    Orbit = 5,
    Dead = 6,
    FPS = 7,
    Debug = 8,
    None = 9,
    Shop = 10,
    Fly = 11,
    ThirdPersonBig = 12,
};
const char* TypeName(Type t);

class CameraMode : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Target;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";

    virtual Type GetType() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(engine::SceneObject* target) { Target = target; }
    virtual void SetCameraConfigMode(const std::string& modeName);
    virtual void Reset() {}
    /// The scene's first view: held at `pitchDegrees` instead of the set's resting pitch, until a reset.
    virtual void Open(float /*pitchDegrees*/) {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    virtual void PostUpdate() {}

    Config::Config* Configuration() const { return config; }
    engine::Vec3 GetTargetHeadPos() const;
    void EnableOrthoCamera(bool status);
    bool IsOrthoCamera() const;

protected:
    CameraCollision* collision = nullptr;
    Input::InputManager* InputManager = nullptr;
    engine::Camera* ViewCamera = nullptr;
    Config::Config* config = nullptr;
    engine::Vec3 cameraTarget{0};
    float targetDistance = 0;
};

}  // namespace Game::Character::Modes
