// The hero's share of the damage model: his body armour and the health kits that keep him standing.
#include "game/items/game_item.h"
#include "game/items/kits.h"
#include "game/items/pick_up_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

bool Player::IsCurrentPlayer() const {
    const auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    return interactions && interactions->Player.TryGet() == this;
}

bool Player::AbsorbedByArmour(DamageType type, float damage) {
    // Drowning and the kills of the rules themselves always reach his health.
    if (type == DamageType::Instant || type == DamageType::Water || !IsCurrentPlayer()) return false;
    auto* armour = PowerShield::BodyArmorManager::Instance();
    if (!armour || armour->BodyArmor.Current <= 0) return false;
    // The armour takes the whole hit, however large: nothing carries over to his health.
    armour->Change(-damage);
    return true;
}

bool Player::UsedHealthKit(DamageType type) {
    if ((type != DamageType::MeleeHit && type != DamageType::Bullet) || !IsCurrentPlayer()) return false;
    auto* pickups = PickUps::PickUpManager::TryInstance();
    Items::GameItem* kit = pickups ? pickups->HealthKitGameItem : nullptr;
    if (!kit) return false;
    const bool inGems = kit->ShopVariables.gemPrice;
    const int owned = ShopManager::GetBIValue(kit->ID, inGems);
    if (owned <= 0) return false;
    ShopManager::SetBIValue(kit->ID, owned - 1, inGems);
    PlayerEquipmentItemDisplay::CallEvent(kit, owned - 1);
    AddHealth(Health.Max);
    return true;
}

}  // namespace Game
