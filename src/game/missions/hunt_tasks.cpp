/*
 * Runs two kinds of quest task, each with a search object that marks what the player should go
 * for. The collecting task turns kills of one faction into pooled pickups tied to itself, and
 * counts those when they come back as pickup events from the quest manager. The massacre task
 * counts kills straight from EntityManager's PlayerKillEvent and lends a weapon meanwhile. What
 * TaskStart sets up, Finished must take down: the search, the subscription, the loan and the
 * manager's MassacreTaskActive flag.
 */
#include "game/missions/hunt_tasks.h"

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/combat/weapon_controller.h"
#include "game/core/pool_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/pickups.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/search_processing.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::GlobalComponent::Qwest {

namespace {

constexpr float kRagdollClearRadius = 100;  ///< m round the player where the massacre's living bodies are put away

// Fine to call when no search was made, and the cleared reference keeps a second call from
// destroying anything.
void DestroySearch(engine::Ref<engine::SceneObject>& search) {
    if (auto* o = search.TryGet()) engine::Engine::Current().Destroy(*o);
    search = nullptr;
}

template <class T>
std::unique_ptr<ISeachProcess> Search(int count, const std::string& type, std::function<bool(T&)> condition) {
    auto search = std::make_unique<SearchProcess<T>>(std::move(condition));
    search->countMarks = count;
    search->markType = type;
    return search;
}

}  // namespace

// ---------------------------------------------------------------- collect

void CollectItemsTask::TaskStart() {
    std::vector<std::unique_ptr<ISeachProcess>> searches;
    // Copied into locals so that the conditions hold plain values and do not refer back to the
    // task.
    const QwestPickupType kind = PickupType;
    const Faction faction = TargetFaction;
    searches.push_back(Search<PickUps::QuestPickUp>(MarksCount, MarksTypePickUp,
                                                    [kind](PickUps::QuestPickUp& p) { return p.type == kind; }));
    searches.push_back(Search<HumanoidStatusNPC>(
        MarksCount, MarksTypeNPC, [faction](HumanoidStatusNPC& npc) { return npc.Faction == faction && !npc.Dead; }));
    searchGo = SearchProcessing::Create("CollectItemsTask", std::move(searches));
    StartDialog(DialogData);
    itemsCollected = 0;
}

// The killer is ignored, so a member of the faction drops an item whoever killed him. The first
// template whose kind matches is used, and with none matching nothing drops.
void CollectItemsTask::NpcKilledEvent(const engine::Vec3& position, Faction npcFaction, HitEntity*, HitEntity*) {
    if (npcFaction != TargetFaction) return;
    auto& manager = GameEventManager::Instance();
    const engine::Template* drop = nullptr;
    for (const auto& t : manager.questPickUps)
        if (auto* item = t.Proto<PickUps::QuestPickUp>(); item && item->type == PickupType) {
            drop = &t;
            break;
        }
    if (!drop) return;
    auto& pool = PoolManager::Instance();
    engine::SceneObject& copy = pool.GetFromPool(*drop, position);
    auto* item = copy.Get<PickUps::QuestPickUp>();
    // Has the item drop its ties through DeInit before the pool hands it out again.
    pool.AddBeforeReturnEvent(&copy, manager, [](engine::SceneObject& o) {
        if (auto* p = o.Get<PickUps::QuestPickUp>()) p->DeInit();
    });
    copy.SetParent(&manager.Owner(), true);
    // PickedQwestItemEvent accepts only items carrying this pointer, so two tasks collecting the
    // same kind do not count each other's drops.
    item->RelatedTask = this;
    const engine::Vec2 scatter = engine::Random::Shared().InsideUnitCircle();
    // The flat circle is laid on the ground plane, its y becoming z. A kill at x 10, z 5 with a
    // scatter of (0.5, -0.25) puts the item at x 10.5, z 4.75, raised by QuestItemSpawnY.
    copy.SetPosition(position + engine::Vec3{scatter.x, PickUps::QuestPickUp::QuestItemSpawnY, scatter.y});
}

void CollectItemsTask::PickedQwestItemEvent(const engine::Vec3&, QwestPickupType pickupType, BaseTask* relatedTask) {
    if (relatedTask != this || pickupType != PickupType) return;
    // Counts first, then compares: with 3 to collect, the third item succeeds. A death in between
    // puts the count back to 0.
    if (++itemsCollected >= InitialCountToCollect) Succeed();
}

std::string CollectItemsTask::TaskStatus() const {
    return TaskText + "\nItem collected " + std::to_string(itemsCollected) + "/" +
           std::to_string(InitialCountToCollect);
}

void CollectItemsTask::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

// ---------------------------------------------------------------- massacre

MassacreTask::~MassacreTask() { Unsubscribe(); }

void MassacreTask::TaskStart() {
    auto* players = PlayerManager::Instance.TryGet();
    // Another body (a transformation) cannot hold the lent weapon: the task waits to be failed or cancelled.
    if (!players || !players->PlayerIsDefault()) return;
    StartDialog(DialogData);
    // Set only past the check above, so a task left waiting blocks nothing, and Finished then
    // finds no loan or subscription to undo.
    GameEventManager::Instance().MassacreTaskActive = true;
    LendWeapon();
    EntityManager::Instance().PlayerKillEvent.Add(*this, &MassacreTask::OnPlayerKill);
    subscribed = true;
    std::vector<std::unique_ptr<ISeachProcess>> searches;
    searches.push_back(Search<HitEntity>(MarksCount, MarksTypeNPC, SearchProcess<HitEntity>::DefaultCondition));
    searchGo = SearchProcessing::Create("MassacreTask", std::move(searches));
}

void MassacreTask::LendWeapon() {
    auto* items = Items::ItemsManager::Instance();
    auto* weapon = items ? dynamic_cast<Items::GameItemWeapon*>(items->GetItem(WeaponItemID)) : nullptr;
    auto* holder = WeaponController::PlayerController();
    if (!weapon || !holder) return;
    // A negative slot means the set has no place for this type of weapon. The massacre then runs
    // without a loan.
    const int slot = holder->WeaponSet.FirstSlotOfType(weapon->SlotType);
    // A locked set refuses the loan. Asked after the equip, the refusal's -1 looks like the catalogue's negative
    // ids, and a loan over the rifle a job pays stopped halfway: not in his hands, and never dry again.
    if (slot < 0 || holder->WeaponSet.Locked) return;
    // The returned id is kept so that GiveWeaponBack can look up the player's own weapon and equip
    // it again.
    defaultWeaponID = holder->EquipWeapon(Game::GameItemWeapon{weapon->ID, weapon->WeaponPrefab}, slot, true);
    lentSlot = slot;
    holder->ChooseSlot(slot);
    // Locked last, once the weapon is equipped and chosen, so that the lent weapon stays in place
    // for the run.
    holder->LockWeponSet();
}

void MassacreTask::GiveWeaponBack() {
    if (lentSlot < 0) return;
    const int slot = lentSlot;
    // Cleared before anything else, so a second call returns at once and cannot strip the slot
    // after the player's own weapon is back.
    lentSlot = -1;
    auto* holder = WeaponController::PlayerController();
    if (!holder) return;
    // Undoes LendWeapon in reverse: the set must be unlocked before the slot can change. If the
    // kept id does not lead to a weapon, the slot is left empty.
    holder->UnlockWeponSet();
    holder->UnEquipWeapon(slot);
    auto* items = Items::ItemsManager::Instance();
    if (auto* own = items ? dynamic_cast<Items::GameItemWeapon*>(items->GetItem(defaultWeaponID)) : nullptr)
        holder->EquipWeapon(Game::GameItemWeapon{own->ID, own->WeaponPrefab}, slot, false);
}

void MassacreTask::OnPlayerKill(HitEntity& victim) {
    // Wrecked vehicles arrive through the same event but do not count as victims.
    if (dynamic_cast<Vehicle::VehicleStatus*>(&victim)) return;
    // With the default of 50, the first 49 kills return here and the fiftieth goes on.
    if (++currVictimsCount < RequiredVictimsCount) return;
    Succeed();
    // The job is done: the police let it go, and those already after him are called off, so the way back to the
    // giver is not another fight.
    if (auto* factions = FactionsManager::TryInstance()) {
        // Passing the negated value asks for the change that cancels the current one: a standing
        // of -40 gives a change of 40.
        factions->ChangePlayerRelations(Faction::Police, -factions->GetPlayerRelationsValue(Faction::Police));
        factions->SavePlayerRelations();
    }
    if (auto* traffic = Traffic::TrafficManager::TryInstance()) traffic->CalmDownCops();
    if (auto* players = PlayerManager::Instance.TryGet(); players && players->Player)
        EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(players->Player->Owner().Position(),
                                                                     kRagdollClearRadius);
}

void MassacreTask::Unsubscribe() {
    // Both Finished and the destructor come here, so the flag keeps the handler from being removed
    // twice. A task that never subscribed also never touches EntityManager when it is destroyed.
    if (!subscribed) return;
    subscribed = false;
    EntityManager::Instance().PlayerKillEvent.Remove(*this, &MassacreTask::OnPlayerKill);
}

std::string MassacreTask::TaskStatus() const {
    return TaskText + "\nKilled  " + std::to_string(currVictimsCount) + "/" + std::to_string(RequiredVictimsCount);
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    // Uses TryInstance because the manager may already be gone, and Instance would throw.
    if (auto* manager = GameEventManager::TryInstance()) manager->MassacreTaskActive = false;
    GiveWeaponBack();
    // TaskStart does not reset this count, so without this line a second run would begin with the
    // kills of the first.
    currVictimsCount = 0;
    Unsubscribe();
    DestroySearch(searchGo);
}

}  // namespace Game::GlobalComponent::Qwest
