#pragma once
// What the hero asks of the game camera, in one place: a mode, a named parameter set, a target, effects. Without
// a camera manager in the scene the requests go unanswered and the hero plays on.
#include <string>

#include "game/camera/camera_mode.h"

namespace engine {
class SceneObject;
}

namespace Game {

using CameraModeType = Character::Modes::Type;

class CameraRequests {
public:
    static void SetMode(CameraModeType type, bool fast = false);
    static void ResetCameraMode();
    /// The current mode's parameter set.
    static void SetCameraConfigMode(const std::string& name);
    static void SetCameraTarget(engine::SceneObject& target);
    /// Puts the view behind the followed hero, as a mode does when it starts.
    static void PutBehindTarget();
    /// The game camera's object, whose axes steer flight and the rope's aim.
    static engine::SceneObject* CameraObject();

    /// The looping sprint shake on or off.
    static void SprintShake(bool on);
    /// The camera's jolt of a landing at this speed, m/s.
    static void FallEffect(float speed);
};

}  // namespace Game
