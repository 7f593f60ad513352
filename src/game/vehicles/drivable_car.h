#pragma once
// The plain car: anti-roll from its wheels, stricter entry, and the door played by a pooled animated interior while
// somebody gets in or out.
#include <vector>

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace Game::Vehicle {

class SteeringWheels;

class DrivableCar : public DrivableVehicle {
public:
    static constexpr float DoorTimeWithoutAnimator = 1;  ///< s
    static constexpr float RollDampingRatio = 0.7f;      ///< of critical, for the anti-roll spring

    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    void DeInit() override;
    bool IsAbleToEnter() override;
    void Drive(HitEntity* driver) override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

    bool DoorOpen() const { return whileDoorOpenLock; }
    bool InteriorOut() const { return static_cast<bool>(vehicleSpecific); }

protected:
    void OnCreate() override;

private:
    static float RollDamping(const engine::Rigidbody& body, float rollStiffness);
    void ReturnInterior();
    engine::Routine DoorTimer(engine::Ref<VehicleSpecific> copy, float seconds);

    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
};

}  // namespace Game::Vehicle
