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

// Gone means returned to the pool (inactive, or handed out again elsewhere) or destroyed.
bool VehicleRespawner::Missing() const {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    return !current || !current->ActiveInHierarchy() || (pool && !pool->InUse(*current));
}

bool VehicleRespawner::Respawn() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool || !VehiclePrefab || !Missing()) return false;
    current = pool->GetFromPool(VehiclePrefab, Owner().Position(), Owner().Rotation());
    return true;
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
