#include "game/items/stuff_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/items/item_kinds.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::Items {

namespace {
engine::Ref<StuffManager> g_instance;
}

StuffManager* StuffManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<StuffManager>(true);
    return g_instance.TryGet();
}

void StuffManager::OnCreate() { g_instance = this; }

void StuffManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    switch (item.Type) {
        case ItemsTypes::Weapon:
            return onBuy;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle:
            return true;
        default:
            return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem& item) {
    (void)item;
    return false;
}

void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    (void)equipOnly;
    if (!item) return;
    switch (item->Type) {
        case ItemsTypes::Pack:
            ProceedPack(*item);
            break;
        case ItemsTypes::Bonus:
            ProceedBonus(*item);
            break;
        case ItemsTypes::HealthKit:
            if (!dynamic_cast<GameItemHealth*>(item)) engine::Log::Warning("Trying to proceed unknown item as health.");
            break;  // kits are used from the HUD
        case ItemsTypes::BodyArmor:
            if (!dynamic_cast<GameItemBodyArmor*>(item))
                engine::Log::Warning("Trying to proceed unknown item as body armor.");
            break;
        case ItemsTypes::Weapon:
        case ItemsTypes::PatronContainer:
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Ability:
        case ItemsTypes::PowerUp:
        case ItemsTypes::Vehicle:
            break;
        default:
            engine::Log::Error("Unknown item type");
            break;
    }
}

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
            if (PlayerInfoManager::VipLevel() < bonus->BonusValue) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::WeaponSlot:
            break;  // the slot is usable once its unlock item is owned
    }
}

}  // namespace Game::Items
