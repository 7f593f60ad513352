/*
 * Finds the colliders in a sphere around the sensor and tells the NPC's brain what came and what
 * went since the last look. Each Look compares the new overlap with the remembered list, reports
 * the departures, stores the new list and then reports the arrivals. A collider is translated into
 * the entity it stands for, and one on a vehicle can also bring in the driver or the vehicle's
 * status as a target. Nothing is looked up until the brain is inited.
 */
#include "game/npc/npc_sensor.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/npc/driver_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
/// The entity a collider stands for: a body part stands for its body.
HitEntity* EntityOf(engine::Collider& collider) {
    HitEntity* entity = collider.Owner().GetInParent<HitEntity>();
    // A part with no body to reroute to stands for itself.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity))
        if (HitEntity* body = part->RerouteEntity.TryGet()) return body;
    return entity;
}
}  // namespace

SmartHumanoidController* NPCSensor::Brain() const {
    auto* brain = SmartNpcController.TryGet();
    return brain && brain->IsInited() ? brain : nullptr;
}

void NPCSensor::Look() {
    auto* brain = Brain();
    if (!brain || !IsActiveAndEnabled()) return;
    // The first look after each enabling is skipped; scanning starts with the second.
    if (waking) {
        waking = false;
        return;
    }
    const engine::SceneObject& at = Owner();
    const engine::Vec3 scale = glm::abs(at.LossyScale());
    // A sphere cannot be stretched, so the largest axis counts: a Radius of 5 under a scale of 1,
    // 2, 1 searches 10. The absolute value keeps a mirrored object from giving a negative size.
    const float radius = Radius * std::max({scale.x, scale.y, scale.z});
    engine::Physics::OverlapSphere(at.Position(), radius, found, engine::Physics::CollisionMask(at.Layer()),
                                   engine::QueryTriggers::Collide);
    for (const auto& was : inside) {
        engine::Collider* collider = was.TryGet();
        // Switched off or pooled meanwhile: a trigger volume hears no exit of it either.
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        if (std::find(found.begin(), found.end(), collider) == found.end()) Left(*collider, *brain);
    }
    // Arrivals are picked out against the old list, so this must come before the assignment below.
    // The brain hears of them only once the list is up to date.
    entered.clear();
    for (engine::Collider* collider : found)
        if (std::find(inside.begin(), inside.end(), collider) == inside.end()) entered.push_back(collider);
    inside.assign(found.begin(), found.end());
    for (engine::Collider* collider : entered) Entered(*collider, *brain);
}

void NPCSensor::OnEnable() { waking = true; }

// The brain gets no departures here. With the list empty, whatever is in range after enabling
// counts as an arrival again.
void NPCSensor::OnDisable() { inside.clear(); }

void NPCSensor::Entered(engine::Collider& other, SmartHumanoidController& brain) const {
    if (other.Owner().Layer() == GameLayers::AmbiantSound) return;
    HitEntity* entity = EntityOf(other);
    Vehicle::DrivableVehicle* vehicle = other.Owner().GetInParent<Vehicle::DrivableVehicle>();
    if (entity) brain.AddTarget(entity, false);
    if (!vehicle) return;
    // A driver who can be hit is a target himself; behind armour the vehicle's status takes his
    // place. An empty vehicle adds nothing here.
    if (HitEntity* driver = vehicle->CurrentDriver.TryGet()) {
        if (vehicle->DriverIsVulnerable())
            brain.AddTarget(driver, true);
        else
            brain.AddTarget(vehicle->GetVehicleStatus(), false);
    }
    // Comes on top of the driver's case, so a vehicle can be added even with nobody at the wheel.
    if (brain.VehiclesAsTargets) {
        Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus();
        if (!status && DebugLog) engine::Log::Info("No vehicle status on {}", vehicle->Owner().Name());
        brain.AddTarget(status, true);
    }
}

void NPCSensor::Left(engine::Collider& other, SmartHumanoidController& brain) const {
    HitEntity* entity = EntityOf(other);
    if (DebugLog && entity) engine::Log::Info("Left the sensor: {}", entity->Owner().Name());
    brain.RemoveTarget(entity, true);
}

}  // namespace Game
