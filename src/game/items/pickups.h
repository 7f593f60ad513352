#pragma once
// Small things lying in the city that the hero takes by touch, on foot or in his own vehicle. Each kind grants one
// thing, then every kind leaves the world through the same end.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/combat/ammo_types.h"
#include "game/core/slow_update_proc.h"
#include "game/items/collections.h"
#include "game/missions/i_event.h"

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::PickUps {

class PickUp : public engine::Component {
public:
    static constexpr const char* CountKey = "Pickupcount";
    static constexpr int TakesBetweenAds = 6;
    static constexpr float SectorCheckPeriod = 2;  ///< s
    static constexpr float SpinPerFrame = 1;       ///< degrees a frame step

    engine::Ref<engine::SceneObject> RotateCenter;
    GlobalComponent::SlowUpdateProc slowUpdateProc;

    /// The kind's effect, then the common end.
    virtual void TakePickUp();

protected:
    void OnCreate() override;
    void FrameStep() override;
    void PhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void CheckSector();
};

class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
};

class BulletsPickup : public PickUp {
public:
    AmmoTypes BulletType = AmmoTypes::mm9;
    void TakePickUp() override;
};

enum class HealthPackType : int32_t { Random = -1, Small = 0, Medium = 1, Large = 2 };
const char* HealthPackName(HealthPackType type);

class HealthPickup : public PickUp {
public:
    static constexpr float healthPacksValue[] = {0.2f, 0.4f, 0.8f};  ///< share of the maximum, Small to Large
    PickUps::HealthPackType HealthPackType = PickUps::HealthPackType::Small;
    void TakePickUp() override;
};

class EnergyPickup : public PickUp {
public:
    float enegryCountInPickUp = 35;  ///< stamina points
    void TakePickUp() override;
};

class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;  ///< catalogue id
    Items::GameItemWeapon* WeaponItem = nullptr;
    void TakePickUp() override;
};

class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1.0f;  ///< m above a victim
    GlobalComponent::Qwest::QwestPickupType type = GlobalComponent::Qwest::QwestPickupType::Phone;
    GlobalComponent::Qwest::BaseTask* RelatedTask = nullptr;
    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }
};

class CollectionPickup : public PickUp {
public:
    static constexpr int CollectionReward = 300;  ///< money
    GlobalComponent::CollectionPickUpsManager::CollectionTypes CollectionType =
        GlobalComponent::CollectionPickUpsManager::CollectionTypes::Biceps;
    bool collectionPickupSound = false;  ///< only switches the collect sound on
    void TakePickUp() override;
};

/// The body-armour pickup: one kit into the armour service.
class BodyArmorPickUp : public PickUp {
public:
    void TakePickUp() override;
};

}  // namespace Game::PickUps
