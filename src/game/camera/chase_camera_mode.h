#pragma once
// The chase cameras of gliding, rope flight and vehicles: a smoothed target point, look input, a turn toward the
// direction of travel once the player lets go, collision pull-in and a back-off with speed.
#include "game/camera/camera_mode.h"
#include "game/input/input_filter.h"

namespace Game::Character::Modes {

class ChaseCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;
    bool dbgRing = false;

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void PostUpdate() override;

protected:
    /// The resting elevation behind the target, radians (positive looks up).
    virtual float RestingElevation() const = 0;
    /// The elevation the automatic turn aims for.
    virtual float WantedElevation() const = 0;
    /// The pitch of the filtered velocity's look rotation, as an elevation in radians.
    float TravelElevation() const;
    void DeadZoneStep(const engine::Vec3& toward);
    void UpdateCollision();
    engine::Vec3 GetOffsetPos() const;
    void RotateCamera();
    void UpdateDistance();
    void UpdateFOV();
    void UpdateDir(bool keepsLastTargetPos);
    void UpdateAutoReset(engine::Vec3& dir);
    float Param(const char* key) const;
    bool HasDeadZone() const;

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    float rotX = 0, rotY = 0;
    engine::Vec3 targetVelocity{0};
    float collisionDistance = 0;
    float rollbackDistance = 0;
    float collisionTargetDist = 1;
    float currCollisionTargetDist = 1;
    float collisionTargetVelocity = 0;
    engine::Vec3 targetPos{0};
    engine::Vec3 lastTargetPos{0};
    engine::Vec3 springVelocity{0};
    float activateTimeout = 0;
    float resetTimeout = 0;
    Input::PositionFilter targetFilter{10, 1.0f};
    Input::PositionFilter velocityFilter{10, 1.0f};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;
};

class FlyCameraMode : public ChaseCameraMode {
public:
    Type GetType() const override { return Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    float RestingElevation() const override { return TravelElevation(); }
    float WantedElevation() const override { return TravelElevation(); }
};

class VehicleCameraMode : public ChaseCameraMode {
public:
    Type GetType() const override { return Type::ThirdPersonVehicle; }
    void Init() override;
    void GameUpdate() override { CameraMode::GameUpdate(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    /// The target's speed over the last physics step, into the velocity filter; nothing for a zero step.
    void UpdateTargetVelocity(float dt);
    float RestingElevation() const override;
    float WantedElevation() const override { return RestingElevation(); }
};

}  // namespace Game::Character::Modes
