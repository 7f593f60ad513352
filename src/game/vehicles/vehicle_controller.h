#pragma once
// The pooled driving controller a vehicle body hangs under itself while the player drives, and its companions:
// the engine-sound set, the steering wheels, the wheel-model follower and the contact forwarder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/camera/camera_mode.h"
#include "game/core/slow_update_proc.h"
#include "game/player/stats_list.h"
#include "game/vehicles/vehicle_type.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class WheelCollider;
struct Contact;
}  // namespace engine

namespace Game {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

class VehicleController : public engine::Component {
public:
    static constexpr const char* DrowningMessage = "You are drowning.";

    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    engine::Ref<engine::AudioSource> EngineAudioSource;
    engine::Ref<engine::AudioSource> BrakeAudioSource;
    engine::Ref<Game::Player> player;
    bool IsInitialized = false;
    engine::Ref<engine::Rigidbody> MainRigidbody;
    engine::Ref<Vehicle::DrivableVehicle> DrivableVehicle;
    engine::Vec3 primordialCenterOfMass{0};
    engine::Ref<Vehicle::VehicleSpecific> VehicleSpecific;
    bool engineEnabled = true;

    virtual Vehicle::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Vehicle::DrivableVehicle& vehicle);
    virtual void Animate(Vehicle::DrivableVehicle& /*vehicle*/) {}
    void DeInit() { DeInit(nullptr); }
    virtual void DeInit(std::function<void()> callback);
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const engine::Contact& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle);
    void SetInitialization(bool initialized) { IsInitialized = initialized; }

protected:
    void PhysicsStep() override;
    /// Shows the player the drowning warning, and switches his radio off, while his vehicle is under water; hides
    /// the warning once it is out. No player at the wheel, no warning.
    void WarnOfDrowning(bool drowning);
    /// A player stat that multiplies the vehicle's own figure; an unset stat leaves it as it is.
    float StatMultiplier(StatsList stat) const;
};

class VehicleSound : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<engine::AudioClip>> EngineSounds;  ///< one a gear
};

class SteeringWheels : public engine::Component {
public:
    std::vector<engine::Ref<engine::WheelCollider>> Wheels;
};

/// Keeps a visible wheel on its collider's pose, and lets the collider reach further while airborne so that a
/// landing is caught early.
class SimpleWheelController : public engine::Component {
public:
    static constexpr float GrowPeriod = 0.1f;  ///< s
    static constexpr float MaxRadiusShare = 1.5f;

    engine::Ref<engine::WheelCollider> Wheel;
    engine::Ref<engine::SceneObject> WheelModel;
    engine::Ref<engine::SceneObject> WheelPoint;
    bool IsBikeWheel = false;
    float maxWheelRadius = 0;
    float startWheelRadius = 0;

    void ResetWheelCollider();

protected:
    void OnCreate() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void SlowUpdate();
    void TakeStartRadius();
    GlobalComponent::SlowUpdateProc slowUpdateProc;
};

/// Hands the contacts of a separate collider object to its vehicle.
class ContactRerouting : public engine::Component {
public:
    engine::Ref<Vehicle::DrivableVehicle> Reciever;

protected:
    void OnContactBegin(const engine::Contact& collision) override;
};

}  // namespace Game::Vehicle
