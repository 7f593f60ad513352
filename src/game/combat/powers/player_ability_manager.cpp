/*
 * Holds the equipped abilities as pointers in two static arrays and mirrors them as item ids in
 * the player's loadout. LoadAbilities turns ids into pointers, and EnableEbilities switches the
 * loaded items on as a separate, later step. AddAbility and RemoveAbility change a slot, toggle
 * the item and write the loadout back at once. The slots don't own the items, so they must be
 * loaded again once the scene's items are replaced.
 */
#include "game/combat/powers/player_ability_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/player_store_profile.h"

namespace Game {

namespace {
using Items::GameItemAbility;

// The slot count picks the array: each N has its own slots and its own hook flag. Active and
// passive abilities stay apart because 3 and 5 differ; equal counts would make both lists share
// one array.
template <size_t N>
std::array<GameItemAbility*, N>& Slots() {
    static std::array<GameItemAbility*, N> slots{};
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { slots.fill(nullptr); });
    }
    return slots;
}

// The span views the static array itself, so a write through it changes the real slot.
std::span<GameItemAbility*> ListOf(const GameItemAbility& a) {
    if (a.IsActive) return PlayerAbilityManager::ActiveAbilities();
    return PlayerAbilityManager::PasiveAbilities();
}

Shop::Loadout& CurrentLoadout() {
    if (!PlayerStoreProfile::CurrentLoadout) PlayerStoreProfile::LoadLoadout();
    return *PlayerStoreProfile::CurrentLoadout;
}

/// Fills slots from stored ids; false at an id whose item is no ability (stored data gone wrong).
bool Fill(std::span<GameItemAbility*> slots, const std::vector<int32_t>& ids) {
    auto* items = Items::ItemsManager::Instance();
    // A stored list longer than the slots is cut, not read past.
    for (size_t i = 0; i < ids.size() && i < slots.size(); ++i) {
        if (ids[i] == 0) continue;
        // When no item is found the slot stays empty and the loop goes on. An item of another kind
        // ends it, with the earlier slots already filled.
        Items::GameItem* item = items ? items->GetItem(ids[i]) : nullptr;
        auto* ability = dynamic_cast<GameItemAbility*>(item);
        if (item && !ability) {
            engine::Log::Error("Item {} in the super-power slots is not an ability", ids[i]);
            return false;
        }
        slots[i] = ability;
    }
    return true;
}

void Store(std::span<GameItemAbility* const> slots, std::vector<int32_t>& ids) {
    // The list may grow but is not shortened: for 3 slots an empty list becomes 3 ids, while a
    // list of 5 keeps its last two as they were. An empty slot is stored as 0, which Fill skips.
    ids.resize(std::max(ids.size(), slots.size()), 0);
    for (size_t i = 0; i < slots.size(); ++i) ids[i] = slots[i] ? slots[i]->ID : 0;
}
}  // namespace

std::array<GameItemAbility*, PlayerAbilityManager::kActiveSlots>& PlayerAbilityManager::ActiveAbilities() {
    return Slots<kActiveSlots>();
}

std::array<GameItemAbility*, PlayerAbilityManager::kPassiveSlots>& PlayerAbilityManager::PasiveAbilities() {
    return Slots<kPassiveSlots>();
}

void PlayerAbilityManager::LoadAbilities() {
    // The slots held the last game scene's items, destroyed with it: a slot the loadout leaves empty (a new
    // game's) must not keep one.
    ActiveAbilities().fill(nullptr);
    PasiveAbilities().fill(nullptr);
    const Shop::Loadout& loadout = CurrentLoadout();
    // A bad active list ends the load here, with the passive slots still empty from the clearing
    // above.
    if (!Fill(ActiveAbilities(), loadout.ActiveSuperpowers)) return;
    Fill(PasiveAbilities(), loadout.PasiveSuperpowers);
}

void PlayerAbilityManager::EnableEbilities() {
    for (GameItemAbility* a : ActiveAbilities())
        if (a) a->Enable();
    for (GameItemAbility* a : PasiveAbilities())
        if (a) a->Enable();
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility& ability) {
    const auto slots = ListOf(ability);
    return std::any_of(slots.begin(), slots.end(), [&](const GameItemAbility* a) { return a && a->ID == ability.ID; });
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    const auto slots = ListOf(ability);
    if (slotNumber < 0 || slotNumber >= static_cast<int>(slots.size())) return;
    GameItemAbility*& slot = slots[static_cast<size_t>(slotNumber)];
    // The old item goes off before the new one goes on, so an ability put again into its own slot
    // ends up enabled.
    if (slot) slot->Disable();
    slot = &ability;
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    for (GameItemAbility*& slot : ListOf(ability))
        if (slot && slot->ID == ability.ID) {
            slot = nullptr;
            ability.Disable();
            break;
        }
    SaveAbilities();
}

// Asks whether the skin is still needed once `ability` is gone: that ability is left out, and
// another equipped one that lists the skin among its RelatedSkins keeps it.
bool PlayerAbilityManager::SkinCanBeRemoved(const Items::GameItemSkin& skin, const GameItemAbility& ability) {
    auto lists = {std::span<GameItemAbility*>(ActiveAbilities()), std::span<GameItemAbility*>(PasiveAbilities())};
    for (auto list : lists)
        for (const GameItemAbility* a : list) {
            if (!a || a == &ability) continue;
            for (const auto& related : a->RelatedSkins)
                if (related.TryGet() == &skin) return false;
        }
    return true;
}

void PlayerAbilityManager::SaveAbilities() {
    Shop::Loadout& loadout = CurrentLoadout();
    Store(ActiveAbilities(), loadout.ActiveSuperpowers);
    Store(PasiveAbilities(), loadout.PasiveSuperpowers);
    PlayerStoreProfile::SaveLoadout();
}

int PlayerAbilityManager::FreeSlotFor(const GameItemAbility& ability) {
    const auto slots = ListOf(ability);
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) return static_cast<int>(i);
    // With a full list the answer is 0, so passing it on to AddAbility replaces the ability in the
    // first slot.
    return 0;
}

}  // namespace Game
