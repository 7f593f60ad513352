/*
 * Adds what a wheeled car needs to the base vehicle: a ground test by its wheels, a torque against
 * roll, and an interior borrowed from the pool while a door plays. OnCreate gathers the wheels
 * that the ground test and ApplyStabilization both walk, and the second acts only while OnGround
 * is set. OpenVehicleDoor takes the interior and hides the plain model; DoorTimer, Drive and
 * DeInit give it back through ReturnInterior.
 */
#include "game/vehicles/drivable_car.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Vehicle {

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    steeringWheels = Owner().Get<SteeringWheels>();
    if (!steeringWheels) engine::Log::Warning("Drivable car without steeringWheels");
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(wheel);
    if (wheels.empty()) engine::Log::Error("Drivable car without wheels");
}

bool DrivableCar::IsAbleToEnter() { return DrivableVehicle::IsAbleToEnter() && !whileDoorOpenLock && !DeepInWater; }

void DrivableCar::CheckLocationOnGround() {
    if (wheels.empty()) return;
    OnGround = std::any_of(wheels.begin(), wheels.end(), [](const auto& w) { return w && w->IsGrounded(); });
}

// Each wheel pushes the side it sits on by how far its spring hangs out: a car leaning out of a turn is pushed back.
// That spring is far stiffer than the car's own, and the wheels tell their springs as of the last step, so on its
// own it pumps a knocked car ever harder from side to side. It gets a roll damper of its own to match.
void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    auto* body = MainRigidbody();
    if (!body) return;
    const engine::SceneObject& o = body->Owner();
    const engine::Vec3 reference =
        VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->Position();
    const engine::Vec3 right = o.Right();
    float sum = 0, stiffness = 0;
    for (const auto& wheel : wheels) {
        // A wheel without suspension travel is skipped, as both sums below divide by that
        // distance.
        if (!wheel || wheel->SuspensionDistance <= 0) continue;
        engine::Vec3 hub;
        engine::Quat turn;
        wheel->GetWorldPose(hub, turn);
        const engine::Vec3 mount = wheel->Owner().TransformPoint(wheel->Center);
        const float extension = glm::distance(hub, mount) / wheel->SuspensionDistance;
        const float lever = glm::dot(reference - mount, right);
        // Levers have opposite signs on the two sides, so equal extensions cancel. With wheels 0.8
        // m out, one side fully extended (1) and the other at 0.25, one pair gives 0.8 - 0.2 =
        // 0.6.
        sum += extension * lever;
        stiffness += lever * lever / wheel->SuspensionDistance;  // how fast the sum grows per radian of roll
    }
    const float rollRate = glm::dot(body->AngularVelocity(), o.Forward());
    body->AddRelativeTorque(engine::Axis::Forward * (sum * force - RollDamping(*body, stiffness * force) * rollRate));
}

float DrivableCar::RollDamping(const engine::Rigidbody& body, float rollStiffness) {
    const float inertia = body.InertiaTensor().z;
    if (rollStiffness <= 0 || inertia <= 0) return 0;
    // With inertia 400 and stiffness 1,000,000 this is 1.4 * 20,000 = 28,000; at a step of 0.02 s
    // the limit below is 20,000 and wins.
    const float damping = 2 * RollDampingRatio * std::sqrt(rollStiffness * inertia);
    // More than this would turn the roll back within one step.
    return std::min(damping, inertia / engine::Time::FixedDeltaTime());
}

void DrivableCar::Drive(HitEntity* driver) {
    // Goes first, while there is no controller yet, so the return callback shows the plain model
    // before the base hides it for the drive.
    ReturnInterior();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit() {
    ReturnInterior();
    DrivableVehicle::DeInit();
}

void DrivableCar::ReturnInterior() {
    if (!vehicleSpecific) return;
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*vehicleSpecific);
    // Repeats what the callback does, for when there is no pool to run it.
    vehicleSpecific = nullptr;
    whileDoorOpenLock = false;
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool) return;
    engine::SceneObject& copy = pool->GetFromPool(VehicleSpecificPrefab);
    vehicleSpecific = copy.Get<VehicleSpecific>();
    whileDoorOpenLock = true;
    // Runs whichever way the copy goes back. The plain model stays hidden if a controller has come
    // in meanwhile, since Drive hid it for the whole drive.
    pool->AddBeforeReturnEvent(&copy, *this, [this](engine::SceneObject&) {
        whileDoorOpenLock = false;
        vehicleSpecific = nullptr;
        if (SimpleModel && !controller) SimpleModel->SetActive(true);
    });
    if (SimpleModel) SimpleModel->SetActive(false);
    engine::SceneObject& holder = MainRigidbody() ? MainRigidbody()->Owner() : Owner();
    copy.SetParent(&holder, false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    float seconds = DoorTimeWithoutAnimator;
    if (auto* car = dynamic_cast<CarSpecific*>(vehicleSpecific.TryGet())) {
        seconds = car->GetOutAnimationTime;
        if (car->CarAnimator) {
            car->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, isGettingIn);
            car->CarAnimator->SetTrigger(door == VehicleDoor::LeftDoor ? CarSpecific::LeftDoorOpenTrigger
                                                                       : CarSpecific::RightDoorOpenTrigger);
        }
    }
    StartRoutine(DoorTimer(vehicleSpecific, seconds));
}

engine::Routine DrivableCar::DoorTimer(engine::Ref<VehicleSpecific> copy, float seconds) {
    co_await engine::Seconds(seconds / 2);
    // Entry opens halfway: with 1 s the lock falls at 0.5 s and the interior goes back at 1 s.
    // Each half checks that this interior is still the one out, so a late timer leaves a different
    // one alone.
    if (vehicleSpecific == copy && copy) whileDoorOpenLock = false;
    co_await engine::Seconds(seconds / 2);
    if (vehicleSpecific == copy && copy) ReturnInterior();
}

}  // namespace Game::Vehicle
