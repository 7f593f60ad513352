#pragma once
// The locomotion's input record, animation states and tuning records.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/player/attack_state.h"

namespace Game {

/// One locomotion step's wishes; the controller copies it whole at the start of the step.
struct LocomotionInput {
    engine::Vec3 camMove{0};    ///< desired move in world axes, length 0 to 1
    engine::Vec3 inputMove{0};  ///< raw stick: x sideways, y forward
    engine::Vec3 lookPos{0};    ///< world point looked at
    bool crouch = false;
    bool jump = false;
    bool die = false;
    bool reset = false;
    bool smoothAimRotation = false;
    bool aimTurn = false;
    bool sprint = false;
    bool shootRope = false;
    bool fly = false;
    AttackState* attackState = nullptr;  ///< kept past the call: must outlive the controller's step, or null for idle
};

enum class AnimState : int32_t {
    Move = 0,
    MoveAim = 1,
    Crouch = 2,
    Death = 3,
    Obstacle = 4,
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,
    Fly = 8,
    FlyAim = 9,
};

/// Head and body look weights, in the animator's order.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

struct AdvancedSettings {
    float stationaryTurnSpeed = 180;  ///< deg/s at standstill
    float movingTurnSpeed = 360;      ///< deg/s at full forward
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    float autoTurnThresholdAngle = 100;  ///< deg off the look point before a standing body turns by itself
    float autoTurnSpeed = 2;
    engine::PhysicsMaterial zeroFrictionMaterial{0, 0, 0, engine::MaterialCombine::Minimum,
                                                 engine::MaterialCombine::Average};
    engine::PhysicsMaterial highFrictionMaterial{2, 2, 0, engine::MaterialCombine::Maximum,
                                                 engine::MaterialCombine::Average};
    float jumpRepeatDelayTime = 0.25f;  ///< s after the last airborne step
    engine::LayerMask GroundLayerMask = engine::LayerMask::Everything();
    float groundStickyEffect = 1;
    float runCycleLegOffset = 0.2f;
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    float DefaultSpeedMult = 1;
    float UnderWaterSpeedMult = 0.5f;
    float climbVelocityLow = 1;  ///< vault speeds, low and medium obstacles
    float climbVelocityMedium = 1;
};

}  // namespace Game
