#pragma once
// The one game camera and its modes: the modes live beside the manager, one is active, and a switch blends from
// the pose the camera showed into the new mode's pose.
#include <map>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/camera/camera_mode.h"

namespace Game::Character {

class CameraManager : public engine::Component {
public:
    /// The pose the camera showed at a switch, blended toward the new mode's pose.
    struct CameraTransform {
        explicit CameraTransform(const engine::Camera& cam);
        engine::Vec3 pos{0};
        engine::Quat rot{1, 0, 0, 0};
        float fov = 60;
        engine::Vec3 posVel{0};
        engine::Vec3 rotVel{0};
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;
        /// One blend step; false once the blend has ended.
        bool Interpolate(engine::Camera& cam, float speed, float timeMax);
    };

    engine::Ref<engine::Camera> ViewCamera;
    float NormalTransitionSpeed = 0.5f;    ///< seconds of smoothing
    float NormalTransitionTimeMax = 1.0f;  ///< seconds
    float FastTransitionSpeed = 0.2f;      ///< seconds of smoothing
    float FastTransitionTimeMax = 0.5f;    ///< seconds
    bool FastTranslation = false;
    engine::Ref<Modes::CameraMode> ActivateModeOnStart;
    /// Degrees the scene's first view is pitched down: level, so a new player sees over the street to the roofs, where
    /// the first quest's beacon stands, and not under the top bars. The resting pitch returns as the hero moves.
    float OpeningPitch = 0;
    engine::Ref<engine::SceneObject> CameraTarget;
    static constexpr engine::Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    static CameraManager* Instance();

    Modes::CameraMode* SetMode(Modes::CameraMode* cameraMode, bool fastTranslation = false);
    Modes::CameraMode* SetMode(Modes::Type modeType, bool fastTranslation = false);
    /// Throws when no mode of that kind is registered.
    Modes::CameraMode& GetCameraModeByType(Modes::Type modeType);
    Modes::CameraMode* GetCurrentCameraMode() const { return currMode; }
    void ResetCameraMode();
    void SetCameraStatus(bool status);
    void SetCameraTarget(engine::SceneObject* target);
    void SetDefaultConfiguration(Modes::Type cameraMode, const std::string& configuration);
    bool IsInCameraFrustrum(const engine::Vec3& point) const;
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    bool InTransition() const { return transition; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void LateFrameStep() override;

private:
    bool RegisterMode(Modes::CameraMode& mode);
    std::map<Modes::Type, Modes::CameraMode*> cameraModes;
    bool transition = false;
    Modes::CameraMode* currMode = nullptr;
    std::optional<CameraTransform> oldModeTransform;
};

}  // namespace Game::Character
