#pragma once
// The camera framework's other modes, shown in its demo scenes: a strategy view panned over the ground, a
// role-playing view following from high behind, an orbit round the target, a fixed camera that keeps looking at
// the target, and a first-person view from the target's eyes. Each reads the abstract records of its input preset.
#include "engine/math/math.h"
#include "game/camera/camera_mode.h"
#include "game/input/input_types.h"

namespace Game::Character::Modes {

/// Shared by the sample modes: their values come from their own parameter set, so a set switch glides the view;
/// the player's zoom and tilt are offsets on top, held within each value's range.
class SampleCameraMode : public CameraMode {
public:
    float Yaw() const { return yaw; }
    /// The distance now: the set's, zoomed, within its range.
    float Distance() const;
    /// A value of the current set, blended while a switch glides.
    float Param(const char* key) const;
    float ParamMin(const char* key) const;
    float ParamMax(const char* key) const;
    /// The set's focus above the target's feet.
    engine::Vec3 Offset() const;

    void Init() override;
    void OnActivate() override;

protected:
    engine::Vec2 Read(Input::InputType type) const;
    /// Turns by the Rotate record's x and zooms by the Zoom record within the distance's range.
    void TurnAndZoom();
    /// The camera `Distance()` back from `focus` along the view of (pitch, yaw); pitch looks down.
    void PlaceFacing(const engine::Vec3& focus, float pitch);
    /// Yaw taken from where the camera stands now.
    void TakeCameraYaw();
    engine::Vec3 FlatForward() const;
    engine::Vec3 FlatRight() const;

    float yaw = 0;   ///< degrees
    float zoom = 0;  ///< m added to the set's distance
};

/// Strategy view: looks down at the set's angle on a ground point that W A S D pan; the target is not followed.
class RTSCameraMode : public SampleCameraMode {
public:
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
    Type GetType() const override { return Type::RPG; }
    void OnActivate() override;
    void PostUpdate() override;
};

/// Orbit: circles the target at a distance, the view turned up and down within the angle's range, panned off its
/// centre.
class OrbitCameraMode : public SampleCameraMode {
public:
    Type GetType() const override { return Type::Orbit; }
    void OnActivate() override;
    void PostUpdate() override;
    float Pitch() const;

private:
    void ResetView();
    float tilt = 0;  ///< degrees added to the set's angle
    engine::Vec3 panOffset{0};
};

/// A camera standing where it was when the mode began, turning to keep the target's head in view.
class LookAtCameraMode : public SampleCameraMode {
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
    Type GetType() const override { return Type::FPS; }
    void OnActivate() override;
    void PostUpdate() override;
    float Pitch() const { return pitch; }

private:
    float pitch = 0;
};

}  // namespace Game::Character::Modes
