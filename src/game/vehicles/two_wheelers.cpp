/*
 * Handles mounting, leaning, stopping and throwing off for a motorcycle and a bicycle. Mounting
 * runs the shared vehicle code first, then wakes a trigger that takes hold of the current
 * controller; dismounting puts the trigger to sleep. The motorcycle also switches its body between
 * roll frozen and fully free, and steering then sets the lean directly. A player's rider is
 * dropped through the controller, on a trigger entry or a contact speed. A seated NPC is thrown as
 * a ragdoll, after a knock or a damaging hit.
 */
#include "game/vehicles/two_wheelers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {
namespace {

// Steering of 20 asks for a lean of 10 degrees, with the opposite sign.
constexpr float kRollPerSteer = 0.5f;  ///< degrees of roll a unit of steering
// A frame of 0.02 s closes 30% of the gap; from about 0.067 s up the whole gap closes at once.
constexpr float kRollRate = 15;        ///< share of the gap closed a second

// Null both for no controller and for one that doesn't implement RiderDropper, so callers must
// test the result.
RiderDropper* Dropper(VehicleController* controller) { return dynamic_cast<RiderDropper*>(controller); }

// Init runs again at every mount, because the trigger keeps a reference to the controller it found
// and a later ride may have another one.
void EnableTrigger(BikeTrigger* trigger, bool on) {
    if (!trigger) return;
    trigger->Owner().SetActive(on);
    if (on) trigger->Init();
}

}  // namespace

// ------------------------------------------------------------------ the rider trigger

void BikeTrigger::Init() {
    // The trigger must be a direct child of the object that holds the vehicle. Otherwise the
    // controller stays null and entries drop nobody.
    auto* parent = Owner().Parent();
    auto* vehicle = parent ? parent->Get<DrivableVehicle>() : nullptr;
    controller = vehicle ? vehicle->Controller() : nullptr;
}

// Skips the player, anything under the machine's own root and sensor colliders; without this the
// rider or the bike's own parts would set off the drop. It also needs the player to be in a
// vehicle and the controller to be active and enabled.
void BikeTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& o = other.Owner();
    if (o.GetInParent<Player>(true) || o.IsChildOf(Owner().Root())) return;
    if (o.Layer() == GameLayers::CollisionSensor) return;
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    if (!manager || !manager->inVehicle) return;
    if (auto* c = controller.TryGet(); c && c->Owner().ActiveInHierarchy() && c->Enabled()) c->DropFrom();
}

// ------------------------------------------------------------------ motorcycle

void DrivableMotorcycle::Init() {
    if (auto* status = GetVehicleStatus()) status->Initialization(true);
    ChangeBodyColor(BodyRenderers);
    // Before the machine goes back to the pool its roll is freed, so the next user doesn't get a
    // body still frozen from the last ride. The hook is added before the test for a body, so it
    // exists either way.
    if (auto* pool = GlobalComponent::PoolManager::TryInstance())
        pool->AddBeforeReturnEvent(&Owner(), *this, [this](engine::SceneObject&) {
            CalculateInertiaTensor();
            ConstraintsSetup(false);
        });
    auto* body = MainRigidbody();
    if (!body) return;
    // The centre of mass is applied with all constraints lifted, and the previous set is put back
    // afterwards, so Init leaves them as it found them.
    const auto kept = body->Constraints();
    body->SetConstraints(engine::RigidbodyConstraints::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.TryGet());
    body->SetConstraints(kept);
}

// The DeepInWater flag alone doesn't refuse entry: the sensor must also report water at this
// moment.
bool DrivableMotorcycle::IsAbleToEnter() {
    if (DeepInWater) return !(WaterSensor && WaterSensor->InWater());
    return true;
}

void DrivableMotorcycle::Drive(HitEntity* driver) {
    DrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.TryGet());
    // Freezing the roll comes after the centre of mass is applied, and the trigger comes last
    // because its Init reads the controller.
    ConstraintsSetup(true);
    EnableTrigger(BikeTrigger.TryGet(), true);
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    EnableTrigger(BikeTrigger.TryGet(), false);
}

// Sets the whole constraint set, not one flag, so other constraints on the body are replaced.
// While the roll is frozen the lean comes from SteerStabilization.
void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    if (auto* body = MainRigidbody())
        body->SetConstraints(isIn ? engine::RigidbodyConstraints::FreezeRotationZ : engine::RigidbodyConstraints::None);
}

// Moves the roll a share of the way to the target and keeps pitch and yaw. With steer 20 and a
// 0.02 s frame, a roll of 0 goes to -3, then to -5.1, nearing -10.
void DrivableMotorcycle::SteerStabilization(float steer) {
    auto* body = MainRigidbody();
    if (!body) return;
    engine::SceneObject& o = body->Owner();
    const engine::Vec3 angles = o.EulerAngles();
    const float target = -steer * kRollPerSteer;
    // The cap at 1 keeps a long frame from overshooting the target.
    const float k = std::min(1.0f, engine::Time::DeltaTime() * kRollRate);
    // DeltaAngle takes the short way round: from 350 to a target of 10 it gives 20, not -340.
    const float roll = angles.z + engine::DeltaAngle(angles.z, target) * k;
    o.SetEulerAngles({angles.x, angles.y, roll});
}

// The brake torque stays on the wheels until other code changes it.
void DrivableMotorcycle::StopVehicle() {
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(StopBrakeTorque);
    }
    if (auto* body = MainRigidbody()) body->SetVelocity(engine::Vec3{0});
}

// The rider leaves on the free side: point 0 is the left here, the reverse of a car's.
engine::Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) {
    const auto& points = VehiclePoints.EnterFromPositions;
    const size_t index = toLeft ? 0 : 1;
    if (index < points.size() && points[index]) return points[index]->Position();
    // Without a usable point the exit is a fixed distance to the side of the machine's position,
    // with no test for obstacles here.
    return Owner().Position() + Owner().Right() * (toLeft ? -ExitLeftMinDistance : ExitRightMinDistance);
}

// True only when both sides are blocked; the offset then points straight up, replacing any
// sideways one. The rays start at half the model's height, so 1 m up for the default of 2.
bool DrivableMotorcycle::IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* driver,
                                             engine::Vec3& offset, bool /*horizontalCheckOnly*/) {
    offset = engine::Vec3{0};
    const engine::SceneObject& o = Owner();
    const auto* specific = SpecificPrefab();
    const float height = specific ? specific->MaxHeight : 2.0f;
    const engine::Vec3 origin = o.Position() + o.Up() * (height / 2);
    const engine::Vec3 from = driver ? driver->Position() : o.Position();
    const auto& points = VehiclePoints.EnterFromPositions;
    auto exitPoint = [&](size_t i) { return i < points.size() && points[i] ? points[i]->Position() : from; };
    const bool left = engine::Physics::Raycast(origin, -o.Right(), ExitLeftMinDistance, blockedLayerMask);
    const bool right = engine::Physics::Raycast(origin, o.Right(), ExitRightMinDistance, blockedLayerMask);
    if (left) offset = exitPoint(0) - from;
    if (right) offset = exitPoint(1) - from;
    if (left && right) offset = engine::Axis::Up * ExitUpMinDistance;
    return left && right;
}

void DrivableMotorcycle::HandleContact(const engine::Contact& collision) {
    DrivableVehicle::HandleContact(collision);
    const float speed = ImpactSpeed(collision);
    // The controller gets every impact speed, negative ones too, and decides for itself.
    if (auto* dropper = Dropper(Controller())) dropper->DropFromSpeed(speed);
    // Only a body closing in unseats a seated rider: the signed speed, not its size.
    auto* seated = DummyDriver.TryGet();
    // Exactly 5 m/s doesn't unseat. The test for empty points must stay ahead of the front() call
    // below.
    if (speed <= SpeedForDrop || !seated || !seated->HaveDriver() || collision.points.empty()) return;
    HitEntity* disturber = nullptr;
    // Only a vehicle's driver can be named as the disturber; hitting a wall passes null.
    if (auto* other = collision.collider.TryGet())
        if (auto* status = other->Owner().Get<VehicleStatus>()) disturber = status->GetVehicleDriver();
    ThrowRider(*seated, disturber, collision.points.front().normal);
}

void DrivableMotorcycle::SetDummyDriver(Vehicle::DummyDriver* driver) {
    DrivableVehicle::SetDummyDriver(driver);
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    auto* status = driver ? driver->DriverStatus.TryGet() : nullptr;
    if (!status || !pool) return;
    // The subscription is undone when the driver goes back to the pool, or a reused driver would
    // still report his damage to this motorcycle.
    status->DamageEvent.Add(*this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    engine::Ref<HitEntity> hitBox(status);
    pool->AddBeforeReturnEvent(&driver->Owner(), *this, [this, hitBox](engine::SceneObject&) {
        if (auto* s = hitBox.TryGet()) s->DamageEvent.Remove(*this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
        // With a controller present the machine is being driven, so its frozen roll is left alone.
        if (!Controller()) {
            ConstraintsSetup(false);
            CalculateInertiaTensor();
        }
    });
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, engine::Ref<HitEntity> owner) {
    auto* seated = DummyDriver.TryGet();
    auto* attacker = owner.TryGet();
    if (!seated || !attacker) return;
    // A hard hit throws the rider away from whoever shot him.
    const engine::Vec3 away = seated->Owner().Position() - attacker->Owner().Position();
    // Distance doesn't change the push: the direction is cut to unit length and then scaled by
    // damage, so 100 damage gives 0.3. Two bodies at the same spot give a zero push instead of a
    // division by zero.
    const float length = glm::length(away);
    const engine::Vec3 direction = length > 1e-4f ? away / length : engine::Vec3{0};
    ThrowRider(*seated, attacker, direction * damage * DamageForDropMultipler);
}

// Both the knock and the damage route end here.
void DrivableMotorcycle::ThrowRider(Vehicle::DummyDriver& seated, HitEntity* disturber, const engine::Vec3& direction) {
    seated.DropRagdoll(disturber, direction, !seated.DriverDead, false, 0);
    ConstraintsSetup(false);
    CalculateInertiaTensor();
}

// ------------------------------------------------------------------ bicycle

engine::Animator* DrivableBike::animator() { return Owner().GetInChildren<engine::Animator>(true); }

void DrivableBike::Drive(HitEntity* driver) {
    DrivableVehicle::Drive(driver);
    EnableTrigger(BikeTrigger.TryGet(), true);
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    EnableTrigger(BikeTrigger.TryGet(), false);
}

// No damage and no knock sounds: a bicycle only throws its rider.
void DrivableBike::HandleContact(const engine::Contact& collision) {
    // The base handler is deliberately not called, and contacts count only while the player is in
    // a vehicle.
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    if (!manager || !manager->inVehicle) return;
    if (auto* dropper = Dropper(Controller())) dropper->DropFromSpeed(ImpactSpeed(collision));
}

}  // namespace Game::Vehicle
