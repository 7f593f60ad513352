/*
 * Places a newly chosen vehicle through the respawner as soon as the garage spot is free.
 * SpawnNewVehicle makes the first attempt; if CheckSpawnAvaible refuses, newVehicle and
 * spawnRequest keep the choice and Tick tries again. The trigger callbacks feed that check:
 * enteredVehicles lists the vehicles inside, and garageOccupied tells of anything else standing
 * there that counts as an occupant.
 */
#include "game/vehicles/garage/garage_sensor.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Vehicle {

engine::Ref<GarageSensor> GarageSensor::Instance;

namespace {
engine::SceneObject* PlayerObject() {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    return player ? &player->Owner() : nullptr;
}

bool PlayerInside(const engine::SceneObject& root) {
    // A vehicle answers for itself, which also covers a player still getting in or out; for other
    // objects he must be the root or hang under it.
    if (const auto* vehicle = root.Get<DrivableVehicle>()) return vehicle->CarriesPlayer();
    engine::SceneObject* player = PlayerObject();
    return player && (player == &root || player->IsChildOf(root));
}
}  // namespace

void GarageSensor::SpawnNewVehicle(const engine::Template& newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    auto* respawner = GarageRespawner.TryGet();
    if (!respawner || !newVehicle) return;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a placement at once and false for one that had to wait, so
        // spawnRequest is reset only afterwards.
        respawner->SetNewObject(newVehicle, GlobalComponent::RespawnedObjectType::None, !spawnRequest);
        newVehicle = {};
        spawnRequest = false;
        return;
    }
    // The respawner's own respawn of a lost vehicle already brings the new model.
    respawner->ObjectPrefab = newVehicle;
    // A disabled sensor raises no request; newVehicle stays set and OnEnable tries again.
    if (IsActiveAndEnabled()) spawnRequest = true;
}

bool GarageSensor::CheckSpawnAvaible() {
    auto* respawner = GarageRespawner.TryGet();
    if (engine::SceneObject* live = respawner ? respawner->GetControlledObject() : nullptr) {
        if (PlayerInside(*live)) return false;
        auto* source = live->GetInChildren<VehicleSource>(true);
        // The garage's own vehicle blocks while it is away; inside, it is cleared below like the
        // others.
        if (!source || !IsEntered(*source)) return false;
    }
    if (garageOccupied) return false;
    toRemove.clear();
    // A snapshot: each return to the pool drops its own entry from the list as it happens.
    const std::vector<engine::Ref<VehicleSource>> parked = enteredVehicles;
    for (const auto& entered : parked) {
        VehicleSource* source = entered.TryGet();
        DrivableVehicle* vehicle = source ? source->RootVehicle() : nullptr;
        if (!vehicle) {
            toRemove.push_back(entered);
            continue;
        }
        // Stays in the list, so the final test for an empty list refuses the spot, as it does when
        // the pool won't take a vehicle back.
        if (PlayerInside(vehicle->Owner())) continue;
        if (auto* pools = GlobalComponent::PoolManager::TryInstance(); pools && pools->ReturnToPool(&vehicle->Owner()))
            toRemove.push_back(entered);
    }
    auto toRemovePredicate = [this](const engine::Ref<VehicleSource>& s) {
        return std::find(toRemove.begin(), toRemove.end(), s) != toRemove.end();
    };
    std::erase_if(enteredVehicles, toRemovePredicate);
    toRemove.clear();
    return enteredVehicles.empty();
}

void GarageSensor::OnEnable() {
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::Tick() {
    if (spawnRequest && newVehicle) SpawnNewVehicle(newVehicle);
    // Lowered after the attempt, so an occupant has to be reported again by OnTriggerStay before
    // the next one to keep blocking.
    garageOccupied = false;
}

bool GarageSensor::IsEntered(const VehicleSource& source) const {
    return std::find(enteredVehicles.begin(), enteredVehicles.end(), &source) != enteredVehicles.end();
}

void GarageSensor::Forget(const VehicleSource* source) {
    // Dead references go too; a collider without a VehicleSource passes null and removes just
    // those.
    std::erase_if(enteredVehicles, [source](const engine::Ref<VehicleSource>& s) { return !s || s == source; });
}

void GarageSensor::OnTriggerEnter(engine::Collider& other) {
    auto* source = other.Owner().Get<VehicleSource>();
    if (!source || IsEntered(*source)) return;
    enteredVehicles.emplace_back(*source);
    if (DrivableVehicle* vehicle = source->RootVehicle())
        if (auto* pools = GlobalComponent::PoolManager::TryInstance())
            pools->AddBeforeReturnEvent(&vehicle->Owner(), *this, &GarageSensor::OnVehicleReturned);
}

void GarageSensor::OnTriggerStay(engine::Collider& other) {
    if (other.Owner().Get<VehicleSource>()) return;
    if (OccupantLayers.Contains(other.Owner().Layer())) garageOccupied = true;
}

void GarageSensor::OnTriggerExit(engine::Collider& other) { Forget(other.Owner().Get<VehicleSource>()); }

void GarageSensor::OnVehicleReturned(engine::SceneObject& vehicle) {
    std::erase_if(enteredVehicles, [&vehicle](const engine::Ref<VehicleSource>& s) {
        // The source may sit on the vehicle's root or below it.
        return !s || &s->Owner() == &vehicle || s->Owner().IsChildOf(vehicle);
    });
}

}  // namespace Game::Vehicle
