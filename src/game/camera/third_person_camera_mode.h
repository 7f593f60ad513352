#pragma once
// The on-foot camera: orbits the hero, turned by the look input, and helps on its own (follows sideways runs,
// returns the pitch, swings back behind the hero, keeps out of walls, turns to the auto-aim target).
#include <optional>

#include "game/camera/camera_mode.h"
#include "game/input/input_filter.h"

namespace Game::Character::Modes {

class ThirdPersonCameraMode : public CameraMode {
public:
    float AutoResetTimeout = 1.0f;  ///< seconds without look input before the swing-back
    float AutoResetSpeed = 1.0f;    ///< speed factor of the swing-back
    bool AutoReset = true;
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    float AutoAimSensitivity = 1.0f;  ///< turn rate toward the auto-aim target
    float AutoAimDuration = 0.2f;     ///< seconds of turning per aim press

    Type GetType() const override { return Type::ThirdPerson; }
    void Init() override;
    void OnActivate() override;
    void Reset() override {
        activateTimeout = 1;
        openingPitch.reset();
    }
    void Open(float pitchDegrees) override { openingPitch = pitchDegrees; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;
    /// The aim point's offset of the on-foot set; the power buttons pull the camera back with it for an attack.
    void SetOffset(const engine::Vec3& offset);
    engine::Vec3 GetOffset() const;

protected:
    /// The step of the mode's timers and rates: unscaled on foot, scaled for the big variant.
    virtual float TimeStep() const;

    void OnDestroy() override;

private:
    /// Shows the dead zone as a ring over the target while `dbgRing` is on.
    void UpdateDebugRing(const engine::Vec2& deadZone);
    engine::Ref<engine::SceneObject> debugRing;
    engine::Vec3 Offset() const;
    void UpdateCollision();
    void Rotation(float x, float y);
    void SidewaysFollow();
    void PitchReturn();
    void Direction();
    void SwingBack(engine::Vec3& dir);
    /// The move input steers the hero a way he does not face yet.
    bool StillTurning() const;
    void AutoAim();
    float Param(const char* key) const;

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    bool hasRotated = false;
    float rotX = 0, rotY = 0;
    float targetVelocity = 0;
    float collisionDistance = 0;
    float collisionTargetDist = 1;
    float currCollisionTargetDist = 1;
    float collisionTargetVelocity = 0;
    engine::Vec3 targetPos{0};
    engine::Vec3 lastTargetPos{0};
    engine::Vec3 springVelocity{0};
    float activateTimeout = 0;
    std::optional<float> openingPitch;  ///< degrees; none: the set's resting pitch
    float resetTimeout = 0;
    Input::PositionFilter targetFilter{10, 1.0f};
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

/// The same camera for big player forms; its timers follow game time.
class ThirdPersonCameraModeBIG : public ThirdPersonCameraMode {
public:
    Type GetType() const override { return Type::ThirdPersonBig; }

protected:
    float TimeStep() const override;
};

}  // namespace Game::Character::Modes
