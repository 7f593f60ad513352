/*
 * Spends owned kits on armour or health and keeps the HUD counts in step with the shop's stored
 * counts. Every use goes through UseKit, which lowers the count and raises the amount event that
 * the enabled buttons listen to. The armour value is loaded on enable, paired with its maximum on
 * start and stored again on disable. A button press ends in one of the Resurrect methods, or in
 * the shop when nothing is owned.
 */
#include "game/items/kits.h"

#include <string>

#include "engine/core/engine.h"
#include "game/core/base_profile.h"
#include "game/items/item_kinds.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

namespace PowerShield {

namespace {
engine::Ref<BodyArmorManager> g_instance;

int Owned(const Items::GameItem& kit) { return ShopManager::GetBIValue(kit.ID, kit.ShopVariables.gemPrice); }

Game::Player* Hero() {
    auto* players = PlayerManager::Instance.TryGet();
    return players ? players->Player.TryGet() : nullptr;
}
}  // namespace

BodyArmorManager* BodyArmorManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<BodyArmorManager>(true);
    return g_instance.TryGet();
}

void BodyArmorManager::OnCreate() { g_instance = this; }

void BodyArmorManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void BodyArmorManager::OnEnable() { BodyArmor.Current = BaseProfile::ResolveValue<float>(BodyArmor.Name, 0.0f); }

// Armour takes the hero's health maximum as its own: a stored 40 with a health maximum of 150
// becomes 40 of 150. This relies on OnEnable having loaded the value first.
void BodyArmorManager::OnStart() {
    auto* hero = Hero();
    if (hero && hero->Health.Max > 0) BodyArmor.Setup(BodyArmor.Current, hero->Health.Max);
}

void BodyArmorManager::OnDisable() { BaseProfile::StoreValue<float>(BodyArmor.Current, BodyArmor.Name); }

// The lowered count is stored before the buttons are told, so 3 kits become 2 in the store and 2
// on the button. A null item or a count of 0 changes nothing and returns false.
bool BodyArmorManager::UseKit(Items::GameItem* kit) {
    if (!kit) return false;
    const int owned = Owned(*kit);
    if (owned <= 0) return false;
    ShopManager::SetBIValue(kit->ID, owned - 1, kit->ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(kit, owned - 1);
    return true;
}

void BodyArmorManager::EnableSlider(bool enable) {
    if (enable && UseKit(BodyArmorGameItem.TryGet())) Fill();
}

// Damage beyond what is left is not carried over: armour of 10 changed by -30 uses up a kit and
// ends at the full maximum.
void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    if (BodyArmor.Current <= 0 && UseKit(BodyArmorGameItem.TryGet())) Fill();
}

void BodyArmorManager::ResurrectBodyArmor() {
    // The comparison must stay on the left, since UseKit has already spent the kit by the time it
    // returns true.
    if (BodyArmor.Current < BodyArmor.Max && UseKit(BodyArmorGameItem.TryGet())) Fill();
}

void BodyArmorManager::ResurrectHealth() {
    auto* hero = Hero();
    if (!hero || hero->Health.Current >= hero->Health.Max) return;
    if (UseKit(HealthKitGameItem.TryGet())) hero->AddHealth(hero->Health.Max);
}

}  // namespace PowerShield

PlayerEquipmentItemDisplay::AmountChanged& PlayerEquipmentItemDisplay::OnAmountChanged() {
    static AmountChanged event;
    return event;
}

void PlayerEquipmentItemDisplay::OnEnable() {
    // Listening starts before the refill below, so the kit that EnableSlider spends also updates
    // this button's number.
    OnAmountChanged().Add(*this, &PlayerEquipmentItemDisplay::ChangeText);
    auto* item = gameItem.TryGet();
    if (!item) return;
    const int owned = ShopManager::GetBIValue(item->ID, item->ShopVariables.gemPrice);
    ChangeText(item, owned);
    // Coming back from a panel refills the armour from a kit, but never spends one on a full armour.
    auto* armour = PowerShield::BodyArmorManager::Instance();
    // The flag is still false the first time the button is enabled, so a kit is spent here only on
    // a later enable. EnableSlider does not look at the armour level itself, hence the test
    // against the maximum.
    if (initialized && armour && dynamic_cast<Items::GameItemBodyArmor*>(item) && owned > 0 &&
        armour->BodyArmor.Current < armour->BodyArmor.Max)
        armour->EnableSlider(true);
    initialized = true;
}

void PlayerEquipmentItemDisplay::OnDisable() {
    OnAmountChanged().Remove(*this, &PlayerEquipmentItemDisplay::ChangeText);
}

void PlayerEquipmentItemDisplay::ChangeText(Items::GameItem* item, int amount) {
    auto* mine = gameItem.TryGet();
    if (!item || !mine || item->ID != mine->ID) return;
    if (auto* text = amountText.TryGet()) text->SetText(std::to_string(amount));
}

void PlayerEquipmentItemDisplay::UseEquipmentItem() {
    auto* item = gameItem.TryGet();
    auto* armour = PowerShield::BodyArmorManager::Instance();
    if (!item) return;
    const int owned = ShopManager::GetBIValue(item->ID, item->ShopVariables.gemPrice);
    const bool isArmour = dynamic_cast<Items::GameItemBodyArmor*>(item) != nullptr;
    // Owning a kit without an armour manager does nothing, for health kits too, because both kinds
    // are used through that manager.
    if (owned > 0 && armour) {
        if (isArmour)
            armour->ResurrectBodyArmor();
        else
            armour->ResurrectHealth();
        return;
    }
    if (owned > 0) return;
    if (auto* button = shopButton.TryGet()) button->Press();
    // Both kits are listed in the shop's category of kind HealthKit.
    if (auto* shop = ShopManager::Instance()) {
        if (isArmour)
            shop->JumpToCategory<Items::GameItemBodyArmor>(Items::ItemsTypes::HealthKit);
        else
            shop->JumpToCategory<Items::GameItemHealth>(Items::ItemsTypes::HealthKit);
    }
}

}  // namespace Game
