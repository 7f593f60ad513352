#pragma once
// The two-wheeled bodies: the motorcycle, which holds itself upright only while ridden and throws its rider in a
// hard knock, and the bicycle, which its rider poses; and the trigger in front of both that throws him off when
// he rides into something.
#include "engine/scene/component.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class Animator;
}

namespace Game {
class MyCustomIK;
}

namespace Game::Vehicle {

/// The motorcycle's model data: its handlebar, which turns about its own z, and the front wheel's point.
class MotorcycleSpecific : public CarSpecific {
public:
    engine::Ref<engine::SceneObject> DriverModel;
    engine::Ref<engine::SceneObject> Helm;
    float HelmAngle = 40;  ///< degrees of handlebar at full lock
    engine::Ref<engine::SceneObject> FrontWheelPoint;
    float MaxLeanAngle = 35;                    ///< degrees
    engine::Ref<MyCustomIK> HandsIKController;  ///< limbs "RightArm" and "LeftArm" hold the grips
};

/// Throws the rider off when anything but the player or a sensor enters it while he rides.
class BikeTrigger : public engine::Component {
public:
    engine::Ref<VehicleController> controller;

    void Init();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The contact speed and the airborne check that throw a two-wheeler's rider off.
class RiderDropper {
public:
    virtual ~RiderDropper() = default;
    virtual void DropFromSpeed(float relativeSpeed) = 0;
};

class DrivableMotorcycle : public DrivableVehicle {
public:
    static constexpr float SpeedForDrop = 5.0f;  ///< m/s closing speed that unseats an NPC rider
    static constexpr float DamageForDropMultipler = 0.003f;
    static constexpr float StopBrakeTorque = 400;  ///< N m

    engine::Ref<engine::SceneObject> DriverStatPoint;
    engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init() override;
    bool IsAbleToEnter() override;
    void Drive(HitEntity* driver) override;
    void GetOut() override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    void ApplyStabilization(float /*force*/) override {}
    void StopVehicle() override;
    engine::Vec3 GetExitPosition(bool toLeft) override;
    bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* driver, engine::Vec3& offset,
                             bool horizontalCheckOnly) override;
    void HandleContact(const engine::Contact& collision) override;
    /// A seated NPC rider: hits on him and knocks on the machine throw him off.
    void SetDummyDriver(Vehicle::DummyDriver* driver) override;
    void OnDriverStatusDamageEvent(float damage, engine::Ref<HitEntity> owner) override;
    /// Throws the seated rider off as a ragdoll and frees the machine to fall.
    void ThrowRider(Vehicle::DummyDriver& seated, HitEntity* disturber, const engine::Vec3& direction);
};

class DrivableBike : public DrivableVehicle {
public:
    engine::Ref<engine::SceneObject> metarig;
    engine::Ref<engine::SceneObject> DriverStatPoint;
    engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

    engine::Animator* animator();
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// A bicycle keeps what its template has: status, centre of mass, paint.
    void Init() override {}
    void Drive(HitEntity* driver) override;
    void GetOut() override;
    void HandleContact(const engine::Contact& collision) override;
};

}  // namespace Game::Vehicle
