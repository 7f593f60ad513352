#pragma once
// The camera framework's other modes, shown in its demo scenes: a strategy view panned over the ground, a
// role-playing view following from high behind, an orbit round the target, a fixed camera that keeps looking at
// the target, and a first-person view from the target's eyes. Each reads the abstract records of its input preset.
#include "engine/math/math.h"
#include "game/camera/camera_mode.h"
#include "game/input/input_types.h"

namespace Game::Character::Modes {

/// Shared by the sample modes: yaw and distance changed by the records, and the camera placed facing a point.
class SampleCameraMode : public CameraMode {
public:
    float RotateSpeed = 90;  ///< degrees a second at a full turn input
    float ZoomStep = 1;      ///< metres for one unit of zoom input

    float Yaw() const { return yaw; }
    float Distance() const { return distance; }

protected:
    engine::Vec2 Read(Input::InputType type) const;
    /// Turns by the Rotate record's x and zooms by the Zoom record within the limits.
    void TurnAndZoom(float minDistance, float maxDistance);
    /// The camera `distance` back from `focus` along the view of (pitch, yaw); pitch looks down.
    void PlaceFacing(const engine::Vec3& focus, float pitch);
    /// Yaw and distance taken from where the camera stands now.
    void TakeCameraYaw();
    engine::Vec3 FlatForward() const;
    engine::Vec3 FlatRight() const;

    float yaw = 0;  ///< degrees
    float distance = 10;
};

/// Strategy view: looks down at a fixed pitch on a ground point that W A S D pan; the target is not followed.
class RTSCameraMode : public SampleCameraMode {
public:
    float Pitch = 60;          ///< degrees looking down
    float StartDistance = 20;  ///< m
    float MinDistance = 8;     ///< m
    float MaxDistance = 40;    ///< m
    float PanSpeed = 15;       ///< m a second at a full pan input

    Type GetType() const override { return Type::RTS; }
    void OnActivate() override;
    void PostUpdate() override;
    const engine::Vec3& Focus() const { return focus; }

private:
    engine::Vec3 focus{0};
};

/// Role-playing view: follows the target from high behind; the view turns and zooms, the target walks to clicks.
class RPGCameraMode : public SampleCameraMode {
public:
    float Pitch = 50;          ///< degrees looking down
    float StartDistance = 12;  ///< m
    float MinDistance = 5;     ///< m
    float MaxDistance = 25;    ///< m
    float FocusHeight = 1;     ///< m above the target's feet

    Type GetType() const override { return Type::RPG; }
    void OnActivate() override;
    void PostUpdate() override;
};

/// Orbit: circles the target at a distance, the view turned up and down within limits, panned off its centre.
class OrbitCameraMode : public SampleCameraMode {
public:
    float StartPitch = 20;    ///< degrees looking down
    float MinPitch = -10;     ///< degrees
    float MaxPitch = 80;      ///< degrees
    float StartDistance = 6;  ///< m
    float MinDistance = 2;    ///< m
    float MaxDistance = 20;   ///< m
    float PanSpeed = 3;       ///< m a second
    float FocusHeight = 1;    ///< m above the target's feet

    Type GetType() const override { return Type::Orbit; }
    void OnActivate() override;
    void PostUpdate() override;
    float Pitch() const { return pitch; }

private:
    void ResetView();
    float pitch = 20;
    engine::Vec3 panOffset{0};
};

/// A camera standing where it was when the mode began, turning to keep the target's head in view.
class LookAtCameraMode : public CameraMode {
public:
    Type GetType() const override { return Type::LookAt; }
    void OnActivate() override;
    void PostUpdate() override;

private:
    engine::Vec3 standAt{0};
};

/// First person: the camera at the target's eyes; the look turns the target with it.
class FPSCameraMode : public SampleCameraMode {
public:
    float MaxPitch = 85;    ///< degrees up or down
    float LookSpeed = 120;  ///< degrees a second at a full look input

    Type GetType() const override { return Type::FPS; }
    void OnActivate() override;
    void PostUpdate() override;
    float Pitch() const { return pitch; }

private:
    float pitch = 0;
};

}  // namespace Game::Character::Modes
