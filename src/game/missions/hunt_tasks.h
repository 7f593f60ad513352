#pragma once
// The tasks of a gunfight: loot quest items off a faction's people, and a massacre with a lent weapon.
#include <string>

#include "engine/scene/object.h"
#include "game/missions/qwest.h"

namespace Game::GlobalComponent::Qwest {

/// Succeeds once `InitialCountToCollect` of its items are picked up; each killed member of `TargetFaction` drops
/// one. Death starts the count again (items on the ground still count when taken).
class CollectItemsTask : public BaseTask {
public:
    int InitialCountToCollect = 1;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

    void TaskStart() override;
    void Finished() override;
    void NpcKilledEvent(const engine::Vec3& position, Faction npcFaction, HitEntity* victim,
                        HitEntity* killer) override;
    void PickedQwestItemEvent(const engine::Vec3& position, QwestPickupType pickupType, BaseTask* relatedTask) override;
    void PlayerDeadEvent(DethType) override { itemsCollected = 0; }
    std::string TaskStatus() const override;
    int ItemsCollected() const { return itemsCollected; }

private:
    int itemsCollected = 0;
    engine::Ref<engine::SceneObject> searchGo;
};

/// Succeeds after `RequiredVictimsCount` kills by the player, with `WeaponItemID` lent for the run. While it
/// runs the player can neither take a vehicle nor switch the marked quest.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

    ~MassacreTask() override;
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    int VictimsCount() const { return currVictimsCount; }

private:
    void OnPlayerKill(HitEntity& victim);
    void Unsubscribe();
    void LendWeapon();
    void GiveWeaponBack();

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    int lentSlot = -1;  ///< the slot holding the lent weapon, -1 when none is lent
    bool subscribed = false;
    engine::Ref<engine::SceneObject> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
