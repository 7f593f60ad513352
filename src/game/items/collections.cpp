/*
 * Keeps one taken flag per respawner, matched purely by index, and derives the set counts and
 * rewards from those flags. StartUp fixes the respawner list, loads the flags, pulls elements
 * already taken out of the world, counts, and then announces that the manager is ready. Later,
 * ElementWasTaken follows a picked-up object through the two lookup maps to its respawner, sets
 * the flag, recounts and notifies listeners. The list must not change after StartUp, since the
 * flag array shares its indices.
 */
#include "game/items/collections.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/hud/in_game_log_manager.h"
#include "game/items/pickups.h"
#include "game/missions/game_event_manager.h"

namespace Game::GlobalComponent {

namespace {

engine::Ref<CollectionPickUpsManager> g_instance;

// Reads the collectible from the prefab rather than from the placed object, so a respawner's set
// is known even while nothing stands there.
PickUps::CollectionPickup* CollectibleOf(const ObjectRespawner& respawner) {
    return respawner.ObjectPrefab ? respawner.ObjectPrefab.Proto<PickUps::CollectionPickup>() : nullptr;
}

}  // namespace

const char* CollectionPickUpsManager::CollectionName(CollectionTypes type) {
    switch (type) {
        case CollectionTypes::Biceps:
            return "Biceps";
        case CollectionTypes::Rope:
            return "Rope";
        case CollectionTypes::Hook:
            return "Hook";
    }
    // Reached only by a value outside the enum, such as a bad cast; it is then treated as the
    // first set.
    return "Biceps";
}

// A failed search stores null, so a call made before the manager exists does no lasting harm: the
// next call searches again.
CollectionPickUpsManager* CollectionPickUpsManager::Instance() {
    if (auto* m = g_instance.TryGet()) return m;
    auto* engine = engine::Engine::TryCurrent();
    auto* found = engine ? engine->FindObjectOfType<CollectionPickUpsManager>() : nullptr;
    g_instance = found;
    return found;
}

void CollectionPickUpsManager::OnCreate() {
    // The respawners of the container create and place their elements after us; the flags come first.
    for (auto* respawner : collectionsContainer ? collectionsContainer->GetAllInChildren<ObjectRespawner>(true)
                                                : std::vector<ObjectRespawner*>{})
        respawner->SetCollectionRespawner();
}

void CollectionPickUpsManager::OnDestroy() {
    // Clears the reference only if it is still ours, so destroying one manager doesn't drop
    // another that has been remembered.
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

int CollectionPickUpsManager::Total(CollectionTypes type) const {
    auto it = totalAmmount.find(type);
    return it == totalAmmount.end() ? 0 : it->second;
}

int CollectionPickUpsManager::Taken(CollectionTypes type) const {
    auto it = countAmmount.find(type);
    return it == countAmmount.end() ? 0 : it->second;
}

void CollectionPickUpsManager::StartUp() {
    if (initialized) return;
    initialized = true;
    collectionRespauners.clear();
    // Stashed ones too: the sector grid may already have switched off the far half of the city.
    if (auto* container = collectionsContainer.TryGet())
        for (auto* respawner : container->GetAllInChildren<ObjectRespawner>(true))
            collectionRespauners.emplace_back(respawner);
    // Must follow the list fill, because the wiped array takes its length from it; LoadCollections
    // then finds a matching, all-false record.
    if (restart) ResetCollections();
    // Sized before loading because LoadCollections stores these flags as they stand when there is
    // no record yet.
    collectinBools.assign(collectionRespauners.size(), false);
    LoadCollections();
    for (size_t i = 0; i < collectionRespauners.size(); ++i) {
        auto* respawner = collectionRespauners[i].TryGet();
        if (!respawner) continue;
        respawner->SetCollectionRespawner();
        respawner->SetIsTaken(collectinBools[i]);
        OnPickupCreate(*respawner, respawner->ControlledObject());
        // An element placed before the flags were known leaves the world once it turns out to be taken.
        if (collectinBools[i])
            if (auto* placed = respawner->ControlledObject()) {
                // Both entries go before the object returns to the pool. Left behind, they would
                // still tie it to this respawner if it were reused elsewhere.
                pickUpRespawnerDict.erase(placed);
                respawnerPickUpDict.erase(respawner);
                PoolManager::Instance().ReturnToPool(placed);
            }
    }
    // Counting comes before AddRevard, which copies each total into its reward. Listeners are told
    // last, so they can already read final counts.
    RefreshAmmount();
    AddRevard();
    OnManagerInitAction();
}

void CollectionPickUpsManager::ResetCollections() {
    // Only the stored record is wiped; the flags in memory are left for the caller to clear.
    BaseProfile::StoreArray(std::vector<bool>(collectionRespauners.size(), false), StoreKey);
}

// Flags have no identity beyond their position, so a record of another length can't be matched up:
// 12 stored flags against 13 respawners give 13 false ones. A reordering that keeps the length
// goes unnoticed and moves progress to other elements.
void CollectionPickUpsManager::LoadCollections() {
    auto stored = BaseProfile::ResolveArray<bool>(StoreKey);
    if (!stored && collectionRespauners.empty()) return;  // nothing to track, nothing stored
    if (!stored) {
        BaseProfile::StoreArray(collectinBools, StoreKey);
        stored = BaseProfile::ResolveArray<bool>(StoreKey);
    }
    if (!stored || stored->size() != collectionRespauners.size()) {
        // A change in the number of elements resets all progress.
        ResetCollections();
        collectinBools.assign(collectionRespauners.size(), false);
        return;
    }
    collectinBools = *stored;
}

void CollectionPickUpsManager::SaveCollections() {
    // Before StartUp the flags are empty, and storing them would overwrite the player's saved
    // progress.
    if (!initialized) return;
    BaseProfile::StoreArray(collectinBools, StoreKey);
}

// Recounts from the flags instead of adjusting totals, so repeated calls give the same result.
// With two Biceps and one Rope, where one Biceps and the Rope are taken, it yields 1 of 2 and 1 of
// 1; Hook gets 0 of 0.
void CollectionPickUpsManager::RefreshAmmount() {
    totalAmmount.clear();
    countAmmount.clear();
    for (CollectionTypes type : AllTypes) {
        int total = 0, taken = 0;
        for (size_t i = 0; i < collectionRespauners.size(); ++i) {
            auto* respawner = collectionRespauners[i].TryGet();
            if (!respawner) continue;
            // Done before the type test, so elements that belong to no set are marked as taken
            // too.
            if (collectinBools[i]) respawner->SetIsTaken(true);
            auto* collectible = CollectibleOf(*respawner);
            if (!collectible || collectible->CollectionType != type) continue;
            ++total;
            if (collectinBools[i]) ++taken;
        }
        totalAmmount[type] = total;
        countAmmount[type] = taken;
    }
}

void CollectionPickUpsManager::AddRevard() {
    RewardList.clear();
    for (CollectionTypes type : AllTypes) {
        const std::string name = CollectionName(type);
        // The name is captured by value because the action outlives this loop. The bus is looked
        // up only when the action runs, so it need not exist yet.
        RewardList.push_back({type, Total(type), [name] {
                                  if (auto* bus = Qwest::GameEventManager::TryInstance())
                                      bus->Event().PickUpCollectionEvent(name);
                              }});
    }
}

// Keeps the two maps exact mirrors, one object to one respawner. If A held X and now gets Y, which
// B held before, both X's entry and B's entry are dropped before A and Y are linked.
void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner& respawner, engine::SceneObject* placed) {
    if (!placed) return;
    if (auto old = respawnerPickUpDict.find(&respawner); old != respawnerPickUpDict.end())
        pickUpRespawnerDict.erase(old->second.TryGet());
    if (auto old = pickUpRespawnerDict.find(placed); old != pickUpRespawnerDict.end())
        respawnerPickUpDict.erase(old->second.TryGet());
    pickUpRespawnerDict[placed] = &respawner;
    respawnerPickUpDict[&respawner] = placed;
}

void CollectionPickUpsManager::ElementWasTaken(engine::SceneObject& taken) {
    auto found = pickUpRespawnerDict.find(&taken);
    // Objects no respawner has registered are ignored, so callers needn't check first.
    if (found == pickUpRespawnerDict.end()) return;
    auto* respawner = found->second.TryGet();
    if (!respawner) return;
    for (size_t i = 0; i < collectionRespauners.size(); ++i) {
        if (collectionRespauners[i].TryGet() != respawner) continue;
        collectinBools[i] = true;
        break;
    }
    // The message, the listeners and the reward test below all read the counts, so they have to be
    // refreshed first.
    RefreshAmmount();
    auto* collectible = CollectibleOf(*respawner);
    if (!collectible) return;  // a weapon element belongs to no set
    const CollectionTypes type = collectible->CollectionType;
    if (auto* log = InGameLogManager::TryInstance())
        log->RegisterNewMessage(MessageType::Collect, "You have collected " + std::to_string(Taken(type)) + " / " +
                                                          std::to_string(Total(type)) + " of " + CollectionName(type));
    OnElementTakenEvent(type);
    // The reward needs an exact match: in a set of 10, the ninth element does nothing here and the
    // tenth runs the action.
    for (const Reward& reward : RewardList)
        if (reward.collectionType == type && reward.count == Taken(type) && reward.Action) reward.Action();
}

}  // namespace Game::GlobalComponent
