/*
 * Turns a request to equip an item into the change its type calls for: loadout slots, guns on the
 * weapon holder, super powers, power-ups, ammo, the garage vehicle, or goods handed to the player.
 * EquipItem routes by type to the Proceed methods, which cast to the concrete class and then
 * toggle, apply or open the shop's slot dialog. Clothes and accessories live in the shared
 * PlayerStoreProfile::CurrentLoadout: slots are written first, then the bodies are redrawn and the
 * loadout is saved. Skins and abilities refer to each other, so flags on their unequip methods
 * keep a removal from going round in circles.
 */
#include "game/items/stuff_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/player_store_profile.h"
#include "game/items/power_ups.h"
#include "game/player/player_info_manager.h"
#include "game/shop/garage_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::Items {

namespace {
// Redraws from the loadout as it stands, so slot changes must be finished before this runs. The
// null loadout means the current one, which makes the ragdoll match the hero.
void DressHero() {
    // His ragdoll falls in what he wears.
    auto* ragdoll = StuffManager::CurrentHelperRagdoll();
    StuffManager::UpdateAllAccesories(nullptr, nullptr);
    if (ragdoll) StuffManager::UpdateAllAccesories(ragdoll, nullptr);
    StuffManager::UpdateClothes(nullptr, nullptr);
    if (ragdoll) StuffManager::UpdateClothes(ragdoll, nullptr);
}
}  // namespace

namespace {
engine::Ref<StuffManager> g_instance;
}

StuffManager* StuffManager::Instance() {
    // The scene is searched only while nothing is registered. A failed search leaves the reference
    // empty, so the next call searches again and the caller still has to handle null.
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<StuffManager>(true);
    return g_instance.TryGet();
}

void StuffManager::OnCreate() { g_instance = this; }

void StuffManager::OnDestroy() {
    // OnCreate and Init overwrite the registration unconditionally, so a manager that has since
    // been replaced must not clear its successor's entry.
    if (g_instance == this) g_instance = nullptr;
    ActivePowerUps.clear();  // running power-ups end with the scene; their time left is stored
}

// For a weapon the answer depends on how it was received: a bought one always qualifies, a granted
// one needs an open slot of its type right now.
bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    switch (item.Type) {
        case ItemsTypes::Weapon: {
            if (onBuy) return true;
            // A gun a job pays goes straight into an open slot of its kind; with none the shop offers it.
            const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
            const auto* holder = WeaponController::PlayerController();
            // Slot 0 is a valid result, so the test is for zero or more; a failed cast or a
            // missing holder counts as no slot.
            return weapon && holder && holder->WeaponSet.GetEmptySlotOfTypeInt(weapon->SlotType) >= 0;
        }
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle:
            return true;
        default:
            return false;
    }
}

namespace {
// Returns the live loadout, loading it on first use. Writes through the reference change what
// every other user of the profile sees, and they are not stored until SaveLoadout runs.
Shop::Loadout& Current() {
    if (!PlayerStoreProfile::CurrentLoadout) PlayerStoreProfile::LoadLoadout();
    return *PlayerStoreProfile::CurrentLoadout;
}

/// The weapon slot whose loadout entry holds the item, or -1.
int HeldSlot(const GameItem& item) {
    // An entry whose key does not parse as a weapon slot also yields -1, so callers treat it like
    // an item that is not held.
    for (const auto& [key, id] : Current().Weapons)
        if (id == item.ID) return Shop::Loadout::WeaponSlotFromKey(key).value_or(-1);
    return -1;
}

// Id 0 marks an emptied slot, as UnequipSkin writes it, so it gives null without asking the
// registry.
GameItem* ItemOf(int id) {
    auto* registry = ItemsManager::Instance();
    return registry && id != 0 ? registry->GetItem(id) : nullptr;
}
}  // namespace

void StuffManager::Init() {
    g_instance = this;
    // Loaded here explicitly, because Current() loads only when no loadout is held and would
    // otherwise keep an earlier one. EquipAll reads the result, so it comes second.
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::GiveStartingKit() {
    auto* shop = ShopManager::Instance();
    if (!shop) return;
    for (auto& ref : StartingKit) {
        GameItem* item = ref.TryGet();
        if (!item || ShopManager::BoughtAlredy(*item)) continue;
        // Ownership is given before the item is put on; equipOnly then asks for a piece that is
        // already worn to stay on instead of being toggled off.
        shop->Give(*item, false);
        EquipItem(item, true);  // a power takes the first free slot of its kind
    }
}

void StuffManager::EquipAll() {
    // Copies: equipping changes the loadout under the loop.
    const std::vector<std::pair<std::string, int32_t>> weapons(Current().Weapons.begin(), Current().Weapons.end());
    const std::vector<int32_t> skins = [] {
        std::vector<int32_t> ids;
        for (const auto& [key, id] : Current().Skin) ids.push_back(id);
        return ids;
    }();
    // The hero is made holding only his starting weapons: the guns he put in slots come back from the save. Only
    // owned ones: a gun a job lends him is written into the loadout too, and any later store would keep it there.
    for (const auto& [key, id] : weapons) {
        // An empty slot's id 0 comes back as null, the cast of null is null, and the check below
        // skips it.
        auto* weapon = dynamic_cast<GameItemWeapon*>(ItemOf(id));
        auto slot = Shop::Loadout::WeaponSlotFromKey(key);
        if (weapon && slot && ShopManager::GetBIValue(weapon->ID, weapon->ShopVariables.gemPrice) > 0)
            EquipWeapon(weapon, *slot, true);
    }
    // A skin that fills two slots is listed twice here. With equipOnly the second pass puts it on
    // again, where a toggle would take it off. Ids of 0 become null and are ignored by EquipItem.
    for (int32_t id : skins) EquipItem(ItemOf(id), true);
    // Needed even though each skin above already redraws: with no skin stored, the loop does
    // nothing and the bodies would not be dressed at all.
    DressHero();
}

bool StuffManager::AlredyEquiped(const GameItem& item) {
    std::string key;
    return AlredyEquiped(item, key);
}

// The key is filled only for items found in the loadout. Abilities, vehicles and power-ups keep
// their state elsewhere, so for them the result can be true while the key stays empty.
bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key) {
    key.clear();
    if (item.Type == ItemsTypes::Ability) {
        const auto* ability = dynamic_cast<const GameItemAbility*>(&item);
        return ability && PlayerAbilityManager::IsAbilityAdded(*ability);  // the super powers keep their slots
    }
    if (item.Type == ItemsTypes::Vehicle) {
        const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item);
        const auto* garage = GarageManager::Instance();
        return vehicle && garage && garage->IsMainVehicle(*vehicle);
    }
    if (item.Type == ItemsTypes::PowerUp) {
        const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item);
        return powerUp && powerUp->isActive();  // the shop's button then switches it off
    }
    for (const auto& [k, id] : Current().Weapons)
        if (id == item.ID) {
            key = k;
            return true;
        }
    // An item in several skin slots reports the first key met, not all of them.
    for (const auto& [k, id] : Current().Skin)
        if (id == item.ID) {
            key = k;
            return true;
        }
    return false;
}

// A slot that was never written and a slot that was emptied both read as 0.
int StuffManager::IDInSkinSlot(SkinSlot slot) {
    const int32_t* id = Current().Skin.Find(Shop::Loadout::KeyFromSkinSlot(slot));
    return id ? *id : 0;
}

GameItem* StuffManager::ItemInSkinSlot(SkinSlot slot) { return ItemOf(IDInSkinSlot(slot)); }

// Works in two passes. If the new item needs slots A and B and a worn one fills B and C, the first
// pass empties B and C, the second writes A and B, and C is left empty.
void StuffManager::EquipSkin(GameItemSkin* item, bool withoutUpdate) {
    if (!item) return;
    // UnequipSkin zeroes every slot the other item names, so all removals are done before any slot
    // is written; mixing the two could wipe a slot just taken.
    for (SkinSlot slot : item->OccupiedSlots) {
        auto* other = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(slot));
        // The item itself is passed over, so wearing it again does not drop the abilities tied to
        // it. The others lose theirs, and their redraw is held back until the new item is in
        // place.
        if (other && other != item) UnequipSkin(other, true, true);
    }
    for (SkinSlot slot : item->OccupiedSlots) Current().Skin.Set(Shop::Loadout::KeyFromSkinSlot(slot), item->ID);
    // Matching accessories go through the same routine and push out whatever holds their slots.
    // They skip the redraw, so the outer call draws the complete set once.
    if (auto* clothes = dynamic_cast<GameItemClothes*>(item))
        for (auto& accessory : clothes->RelatedAccesories) EquipSkin(accessory.TryGet(), true);
    if (!withoutUpdate) DressHero();
    PlayerStoreProfile::SaveLoadout();
}

// Pass withAbility as false when the removal comes from the ability's side: UnequipAbility is
// already dealing with the power. In the other direction UnequipAbility gets withSkin as false, so
// neither calls back into the other.
void StuffManager::UnequipSkin(GameItemSkin* item, bool withAbility, bool withoutUpdate) {
    if (!item) return;
    for (SkinSlot slot : item->OccupiedSlots) Current().Skin.Set(Shop::Loadout::KeyFromSkinSlot(slot), 0);
    if (auto* clothes = dynamic_cast<GameItemClothes*>(item))
        for (auto& accessory : clothes->RelatedAccesories) UnequipSkin(accessory.TryGet(), true, true);
    if (!withoutUpdate) DressHero();
    if (withAbility)
        for (auto& ability : item->RelatedAbilitys)
            if (auto* a = ability.TryGet()) UnequipAbility(*a, false);
    PlayerStoreProfile::SaveLoadout();
}

// A gun already in a slot is toggled off, or left alone with equipOnly. Any other gun goes to the
// shop's slot dialog or to the first free slot; with no free slot nothing is equipped.
void StuffManager::ProceedWeapon(GameItem& item, bool equipOnly) {
    auto* weapon = dynamic_cast<GameItemWeapon*>(&item);
    if (!weapon) {
        engine::Log::Warning("Trying to proceed unknown item as weapon.");
        return;
    }
    auto* holder = WeaponController::PlayerController();
    if (!holder || !weapon->WeaponPrefab) return;
    if (const int held = HeldSlot(item); held >= 0) {
        if (!equipOnly) holder->UnEquipWeapon(held);
        if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
        return;
    }
    // In the shop the player picks the slot; elsewhere (a reward) it takes the first free one of its kind.
    auto* shop = ShopManager::Instance();
    if (shop && ShopManager::IsOpen()) {
        shop->OpenDialogPanel(item);
        return;
    }
    const int slot = holder->WeaponSet.GetEmptySlotOfTypeInt(weapon->SlotType);
    if (slot >= 0) holder->EquipWeapon(Game::GameItemWeapon{weapon->ID, weapon->WeaponPrefab}, slot, false);
}

// Takes an explicit slot. For a gun held in slot 2, choosing 4 removes it from 2 and equips it in
// 4, while choosing 2 again only removes it.
void StuffManager::EquipWeapon(GameItemWeapon* item, int slot, bool equipOnly) {
    auto* holder = WeaponController::PlayerController();
    if (!item || !holder || !item->WeaponPrefab) return;
    // With equipOnly this step is skipped, which matters to EquipAll: each gun it restores is
    // already listed in the loadout under that very slot, and would be taken out here.
    if (const int held = HeldSlot(*item); held >= 0 && !equipOnly) {
        holder->UnEquipWeapon(held);
        if (held == slot) {  // choosing the slot it is in takes it out
            if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
            return;
        }
    }
    holder->EquipWeapon(Game::GameItemWeapon{item->ID, item->WeaponPrefab}, slot, false);
    // A restore ends here, with no loadout save and no shop refresh for each gun.
    if (equipOnly) return;
    PlayerStoreProfile::SaveLoadout();
    if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
}

// With equipOnly a worn skin is put on again. Otherwise it comes off together with the abilities
// it names.
void StuffManager::ProceedSkin(GameItem& item, bool equipOnly) {
    auto* skin = dynamic_cast<GameItemSkin*>(&item);
    if (!skin) {
        engine::Log::Warning("Trying to proceed unknown item as skin.");
        return;
    }
    if (!AlredyEquiped(item) || equipOnly)
        EquipSkin(skin, false);
    else
        UnequipSkin(skin, true, false);
}

void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    if (!item) return;
    switch (item->Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            ProceedSkin(*item, equipOnly);
            return;  // the slot action stores
        case ItemsTypes::Pack:
            ProceedPack(*item);
            break;
        case ItemsTypes::Bonus:
            ProceedBonus(*item);
            break;
        // Kits and armor only get a type check here; equipping them changes no state.
        case ItemsTypes::HealthKit:
            if (!dynamic_cast<GameItemHealth*>(item)) engine::Log::Warning("Trying to proceed unknown item as health.");
            break;  // kits are used from the HUD
        case ItemsTypes::BodyArmor:
            if (!dynamic_cast<GameItemBodyArmor*>(item))
                engine::Log::Warning("Trying to proceed unknown item as body armor.");
            break;
        case ItemsTypes::Weapon:
            ProceedWeapon(*item, equipOnly);
            return;  // the weapon holder stores its slots
        case ItemsTypes::Ability:
            if (auto* ability = dynamic_cast<GameItemAbility*>(item)) ProceedAbility(*ability, equipOnly);
            return;  // the super powers keep and store their slots
        case ItemsTypes::PowerUp:
            ProceedPowerUp(*item, false);
            break;
        case ItemsTypes::PatronContainer:
            ProceedPatronContainer(*item);
            break;
        case ItemsTypes::Vehicle:
            ProceedVehicle(*item);
            break;
        default:
            engine::Log::Error("Unknown item type");
            break;
    }
}

void StuffManager::ProceedPowerUp(GameItem& item, bool equipOnly) {
    auto* powerUp = dynamic_cast<GameItemPowerUp*>(&item);
    if (!powerUp) {
        engine::Log::Warning("Trying to proceed unknown item as power-up.");
        return;
    }
    if (!powerUp->isActive() || equipOnly)
        powerUp->Activate();
    else
        powerUp->Deactivate();
}

// Toggling off a power that is already added also takes off its suit. With equipOnly an added
// power keeps its slot, and no dialog opens.
void StuffManager::ProceedAbility(GameItemAbility& item, bool equipOnly) {
    if (PlayerAbilityManager::IsAbilityAdded(item)) {
        if (!equipOnly) UnequipAbility(item, true);
        return;
    }
    // In the shop the player picks the slot; elsewhere it takes the first free one.
    if (auto* shop = ShopManager::Instance(); shop && ShopManager::IsOpen())
        shop->OpenDialogPanel(item);
    else
        EquipAbility(item, PlayerAbilityManager::FreeSlotFor(item));
}

// This adds and never toggles: nothing here remembers an earlier call, so each call for the same
// item makes another AddAmmo request.
void StuffManager::ProceedPatronContainer(GameItem& item) {
    auto* ammo = dynamic_cast<GameItemAmmo*>(&item);
    if (!ammo) {
        engine::Log::Warning("Trying to proceed unknown item as ammo.");
        return;
    }
    // The guns' reserve is kept apart from the shop's counts: the bought stack joins it there.
    if (auto* reserve = AmmoManager::Instance()) reserve->AddAmmo(static_cast<AmmoTypes>(ammo->AmmoType));
}

// There is no toggle for vehicles: equipping the current one sets it again, and AlredyEquiped
// reads the answer back from the garage.
void StuffManager::ProceedVehicle(GameItem& item) {
    auto* vehicle = dynamic_cast<GameItemVehicle*>(&item);
    if (!vehicle) {
        engine::Log::Warning("Trying to proceed unknown item as vehicle.");
        return;
    }
    if (auto* garage = GarageManager::Instance()) garage->SetVehicle(*vehicle);
}

void StuffManager::EquipAbility(GameItemAbility& item, int slot) {
    PlayerAbilityManager::AddAbility(item, slot);
    // A super power brings its suit.
    for (auto& skin : item.RelatedSkins) EquipSkin(skin.TryGet(), false);
}

// The power is removed before its suit is examined, and only pieces for which SkinCanBeRemoved
// agrees come off. They are unequipped without their abilities, which keeps this method from being
// entered again.
void StuffManager::UnequipAbility(GameItemAbility& item, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(item);
    if (!withSkin) return;
    for (auto& skin : item.RelatedSkins)
        if (auto* s = skin.TryGet(); s && PlayerAbilityManager::SkinCanBeRemoved(*s, item))
            UnequipSkin(s, false, false);
}

// Hands over the contents one by one and equips none of them itself; empty references in the pack
// are skipped.
void StuffManager::ProceedPack(GameItem& item) {
    auto* pack = dynamic_cast<GameItemPack*>(&item);
    if (!pack) {
        engine::Log::Warning("Trying to proceed unknown item as ItemPack.");
        return;
    }
    auto* shop = ShopManager::Instance();
    if (!shop) return;
    for (auto& packed : pack->PackedItems)
        if (auto* p = packed.TryGet()) shop->Give(*p, false);
}

void StuffManager::ProceedBonus(GameItem& item) {
    auto* bonus = dynamic_cast<GameItemBonus*>(&item);
    if (!bonus) {
        engine::Log::Warning("Trying to proceed unknown item as bonus.");
        return;
    }
    switch (bonus->BonusType) {
        case BonusTypes::Money:
            // In 64 bits, then clamped by the counter: money near the maximum must not wrap.
            if (auto* info = PlayerInfoManager::Instance.TryGet())
                info->ChangeInfoValue(PlayerInfoType::Money, bonus->BonusValue, false);
            break;
        case BonusTypes::VIP:
            // A bonus can only raise the level: at level 3 a bonus of 2 changes nothing, while a
            // bonus of 5 sets it to 5.
            if (PlayerInfoManager::VipLevel() < bonus->BonusValue) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::WeaponSlot:
            break;  // the slot is usable once its unlock item is owned
    }
}

}  // namespace Game::Items
