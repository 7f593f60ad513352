/*
 * Remembers the chosen vehicle by item ID in the profile and hands its prefab to the respawner
 * when the scene starts. SetVehicle stores a new choice and passes it to the sensor; ResetVehicle
 * later looks the ID up in the item registry again and checks ownership.
 */
#include "game/shop/garage_manager.h"

#include "engine/core/engine.h"
#include "game/core/base_profile.h"
#include "game/core/object_respawner.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/shop/shop_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace Game {

namespace {
engine::Ref<GarageManager> g_instance;
}

GarageManager* GarageManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<GarageManager>(true);
    return g_instance.TryGet();
}

void GarageManager::OnCreate() { g_instance = this; }

void GarageManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void GarageManager::ResetVehicle() {
    const int id = BaseProfile::ResolveValue<int32_t>(VehicleKey, 0);
    auto* registry = Items::ItemsManager::Instance();
    // An ID of 0 means that no vehicle has been stored.
    if (id == 0 || !registry) return;
    registry->Init();  // the scene's start may reach the garage before the shop
    // A null item or one of another kind gives null here, and the respawner is left as it is.
    auto* vehicle = dynamic_cast<Items::GameItemVehicle*>(registry->GetItem(id));
    auto* respawner = MainRespawner.TryGet();
    if (!vehicle || !vehicle->VehiclePrefab || !respawner) return;
    if (ShopManager::GetBIValue(id, vehicle->ShopVariables.gemPrice) <= 0) return;  // sold or never bought
    respawner->SetNewObject(vehicle->VehiclePrefab, GlobalComponent::RespawnedObjectType::None, true);
}

bool GarageManager::IsMainVehicle(const Items::GameItemVehicle& item) const {
    const auto* respawner = MainRespawner.TryGet();
    // Compares prefabs and not IDs, so two items sharing a prefab count as the same vehicle.
    return respawner && item.VehiclePrefab && respawner->ObjectPrefab == item.VehiclePrefab;
}

void GarageManager::SetVehicle(Items::GameItemVehicle& item) {
    if (IsMainVehicle(item) || !item.VehiclePrefab) return;
    BaseProfile::StoreValue<int32_t>(item.ID, VehicleKey);
    if (auto* sensor = GarageSensor.TryGet()) sensor->SpawnNewVehicle(item.VehiclePrefab);
}

}  // namespace Game
