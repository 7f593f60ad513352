#pragma once
// The mech's driving controllers: the move stick and the turn buttons into its legs, and the walk's sounds. The
// big-foot mech turns a quarter or half round on a button; the dazavo keeps to the ground's slope and turns its
// upper part with the camera.
#include <memory>

#include "engine/scene/layers.h"
#include "game/vehicles/mech/mech_animation_controller.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class AudioClip;
}

namespace Game::Vehicle {
class DrivableMech;
}

namespace Game::Mech {

class MechController : public Vehicle::VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LaserShootStateName = "Fire";
    static constexpr const char* TurnRightName = "TurnRight";
    static constexpr const char* TurnLeftName = "TurnLeft";
    static constexpr float MovingInput = 0.2f;  ///< |input| above which the legs walk

    engine::LayerMask GroundMask = engine::LayerMask::Nothing();
    std::shared_ptr<engine::AudioClip> FootStepsClip, IdleClip, StadUp, SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;
    float timerForSpecialSound = 0;  ///< s a special sound still runs

    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    const MechInputs& Inputs() const { return inputs; }

protected:
    void PhysicsStep() override;
    virtual void Footsteps();
    void ReadInputs();
    void EffectForEnableOrDisable(bool enable);
    void PlaySpecial(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<Vehicle::DrivableMech> drivableMech;
    engine::Ref<MechAnimationController> animationController;
    MechInputs inputs;
};

class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;
    std::shared_ptr<engine::AudioClip> toSideRotation, toBackRotation;

    void Init(Vehicle::DrivableVehicle& vehicle) override;

protected:
    void Footsteps() override;
};

class MechDazavoController : public MechController {
public:
    static constexpr float RayDistance = 2;      ///< m down to the ground it keeps to
    static constexpr float CameraOffset = -100;  ///< m along the camera's view: the point the top looks away from
    static constexpr float StabilizationRate = 5;
    static constexpr float RayLift = 0.5f;  ///< m above the pivot the ground ray starts

    void Init(Vehicle::DrivableVehicle& vehicle) override;

protected:
    void PhysicsStep() override;
    void FrameStep() override;

private:
    void DetermineTargetRotation();
    void StabilizationOnSurface();
    void HorizontalRotateControl();

    engine::Ref<engine::SceneObject> cameraTransform;
    engine::Quat targetRotation = engine::kIdentity;
};

}  // namespace Game::Mech
