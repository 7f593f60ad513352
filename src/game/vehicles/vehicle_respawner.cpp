#include "game/vehicles/vehicle_respawner.h"

#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/player/player_interactions_manager.h"

namespace Game::Vehicle {

void VehicleRespawner::OnStart() {
    Respawn();
    InvokeRepeating([this] { Check(); }, CheckPeriod, CheckPeriod);
}

// Gone means returned to the pool or destroyed. The return is heard, not guessed from the copy's state: a copy
// handed out again elsewhere (the garage's car, a spot across town) is in use and active, and a spot that still
// held it waited for good with no car of its own.
bool VehicleRespawner::Missing() const { return !current || !current->ActiveInHierarchy(); }

bool VehicleRespawner::Respawn() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool || !VehiclePrefab || !Missing()) return false;
    engine::SceneObject& copy = pool->GetFromPool(VehiclePrefab, Owner().Position(), Owner().Rotation());
    current = copy;
    pool->AddBeforeReturnEvent(&copy, *this, &VehicleRespawner::OnReturned);
    return true;
}

void VehicleRespawner::OnReturned(engine::SceneObject& copy) {
    if (current.TryGet() == &copy) current = nullptr;
}

void VehicleRespawner::Check() {
    if (!Missing()) return;
    // A car the player drives away is his; the spot waits until that one is gone for good.
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    if (sectors && !sectors->IsInActiveSector(Owner().Position())) return;
    if (auto* manager = PlayerInteractionsManager::Instance.TryGet())
        if (glm::distance(manager->GetPlayerPosition(), Owner().Position()) < MinPlayerDistance) return;
    Respawn();
}

}  // namespace Game::Vehicle
