#pragma once
// What the hero asks of the game camera: a mode, a named parameter set, a target. The camera manager subscribes;
// without one the requests go unanswered and the hero plays on.
#include <string>

#include "engine/scene/event.h"

namespace engine {
class SceneObject;
}

namespace Game {

/// Camera mode kinds, as the camera manager numbers them.
enum class CameraModeType : int32_t {
    ThirdPerson = 0,
    ThirdPersonVehicle = 1,
    Dead = 6,
    None = 9,
    Shop = 10,
    Fly = 11,
    ThirdPersonBig = 12,
};

class CameraRequests {
public:
    static engine::Event<CameraModeType>& ModeRequested();       ///< switch with the normal blend
    static engine::Event<>& ResetModeRequested();                ///< back to the start-up mode
    static engine::Event<const std::string&>& ConfigRequested();  ///< the current mode's parameter set
    static engine::Event<engine::SceneObject&>& TargetRequested();
    static engine::Event<bool>& SprintShakeRequested();  ///< the looping sprint shake on or off
    static engine::Event<float>& FallEffectRequested();  ///< a landing at this speed, m/s

    static void SetMode(CameraModeType type) { ModeRequested().Raise(type); }
    static void ResetCameraMode() { ResetModeRequested().Raise(); }
    static void SetCameraConfigMode(const std::string& name) { ConfigRequested().Raise(name); }
    static void SetCameraTarget(engine::SceneObject& target) { TargetRequested().Raise(target); }
    static void SprintShake(bool on) { SprintShakeRequested().Raise(on); }
    static void FallEffect(float speed) { FallEffectRequested().Raise(speed); }

    /// The game camera's object, whose axes steer flight and the rope's aim; the camera manager sets it.
    static engine::SceneObject* CameraObject();
    static void SetCameraObject(engine::SceneObject* camera);
};

}  // namespace Game
