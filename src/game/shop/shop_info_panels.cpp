/*
 * Fills the shop card's text, bars and rows from the selected item. Each specialised ShowInfo runs
 * the base version first, then casts the item to its own class; on a mismatch it logs a warning
 * and stops, so the name, description and requirements still appear. Owned counts come from
 * ShopManager's store, except for ammunition, which is read from the guns' reserve when there is
 * one. The weapon panel also remembers where its rounds are sold, and JumpToAmmoBuying depends on
 * that having been set by the last ShowInfo.
 */
#include "game/shop/shop_info_panels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/ammo_types.h"
#include "game/items/item_kinds.h"
#include "game/items/power_ups.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/stat_view.h"

namespace Game::Shop {

using Items::GameItem;

namespace {
// Labels are optional: an unset one is skipped without stopping the rest of the panel.
void Write(engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.TryGet()) t->SetText(value);
}

/// The requirement's number, red while the player is below it.
void Requirement(engine::Ref<engine::ui::Text>& text, int needed, int has) {
    auto* t = text.TryGet();
    if (!t) return;
    t->SetText(std::to_string(needed));
    // Meeting the number exactly counts as satisfied: 5 needed and 5 held takes the satisfied
    // colour. Without a manager the number is still written and the old colour stays.
    if (auto* manager = ShopInfoPanelManager::Instance())
        t->Color = has < needed ? manager->ReqNotSatisfiedColor : manager->ReqSatisfiedColor;
}

void Bar(engine::Ref<engine::ui::Slider>& slider, float max, float value) {
    auto* s = slider.TryGet();
    if (!s) return;
    // The range goes first so that the value is set against this item's maximum, not the one left
    // by the previous item.
    s->SetRange(0, max);
    s->SetValue(value);
}

const char* DamageTypeName(DamageType type) {
    switch (type) {
        case DamageType::Instant:
            return "Instant";
        case DamageType::MeleeHit:
            return "MeleeHit";
        case DamageType::Bullet:
            return "Bullet";
        case DamageType::Explosion:
            return "Explosion";
        case DamageType::Water:
            return "Water";
        case DamageType::Collision:
            return "Collision";
        case DamageType::Energy:
            return "Energy";
    }
    // A value outside the enumerators gives an empty string rather than null, so the caller can
    // append it to a std::string.
    return "";
}

/// The owned count of a kit in `Title`'s colour tag.
std::string KitAmount(const GameItem& item, engine::Vec4 color) {
    // The count sits in the map of the currency the item is priced in, so gemPrice has to go along
    // with the id. A kit never bought counts as 0.
    const int owned = ShopManager::GetBIValue(item.ID, item.ShopVariables.gemPrice);
    return fmt::format(fmt::runtime(ShopInfoPanelBodyArmor::Title), HexColor(color), owned);
}
}  // namespace

int RoundsLeft(const Items::GameItemAmmo& rounds) {
    // The guns fire from their own reserve; the shop's count only knows what was bought.
    auto* reserve = AmmoManager::Instance();
    // Null when there is no ammo manager or it has no container for this type; the bought count
    // then stands in.
    auto* container = reserve ? reserve->GetContainer(static_cast<AmmoTypes>(rounds.AmmoType)) : nullptr;
    return container ? container->GetAmmoCount() : ShopManager::GetBIValue(rounds.ID, rounds.ShopVariables.gemPrice);
}

std::string HexColor(engine::Vec4 color) {
    // Clamping before scaling keeps a channel to two hex digits: 1.2 becomes 255, FF. The default
    // kit colour 0.31, 0.86, 0.47 gives 79, 219, 120, hence 4FDB78. Alpha is dropped.
    auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.x), channel(color.y), channel(color.z));
}

void ShopInfoPanel::ShowInfo(GameItem& item) {
    const auto& v = item.ShopVariables;
    Write(ItemName, v.Name);
    Write(Description, v.Description);
    Requirement(LvlRequirement, v.playerLvl, PlayerInfoManager::Level());
    Requirement(VipRequirement, v.VipLvl, PlayerInfoManager::VipLevel());
}

void ShopInfoPanelWeapons::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    auto* weapon = dynamic_cast<Items::GameItemWeapon*>(&item);
    if (!weapon) {
        engine::Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    const float maxDamage = Items::GameItemWeapon::maxDamage;
    // Damage above the maximum is cut to it, so such a weapon shows a full bar.
    Bar(DamageSlider, maxDamage, std::min(weapon->Damage, maxDamage));
    const float minDelay = Items::GameItemWeapon::minAttackDelay;
    // Delays are inverted into rates so that a faster weapon gets a longer bar. With a minimum
    // delay of 0.1 and a weapon delay of 0.5 the range is 0 to 10 and the value 2. A delay of zero
    // or less yields 0 instead of a division by zero.
    Bar(AttackSpeedSlider, minDelay > 0 ? 1 / minDelay : 0, weapon->AttackDelay > 0 ? 1 / weapon->AttackDelay : 0);
    // Stored as a fraction: 0.25 is shown as 25 percent.
    Write(DefenceIgnorenceText, "Defence Ignorence: " + engine::FormatFloat(weapon->DefenceIgnorence * 100) + "%");
    Write(DamageTypeText, std::string("DamageType: ") + DamageTypeName(weapon->DamageType));
    const bool usesAmmo = weapon->AmmoType != static_cast<int>(AmmoTypes::None);
    if (auto* row = AmmoTypeContainer.TryGet()) row->SetActive(usesAmmo);
    // Reset before the early returns below; otherwise the button would still open the rounds of
    // the weapon shown before.
    ammoCategory = nullptr;
    ammoShopItem = nullptr;
    if (!usesAmmo) return;
    // Written first as a fallback; it stays when there is no shop or the shop does not list these
    // rounds.
    Write(AmmoTypeText, AmmoTypeName(static_cast<AmmoTypes>(weapon->AmmoType)));
    auto* shop = ShopManager::Instance();
    if (!shop) return;
    ShopCategory* category = nullptr;
    ShopItem* entry = nullptr;
    // The parameters travel as std::any, which can only be read back as the exact type put in, so
    // changing the type of AmmoType affects the matching code too.
    auto* ammo = shop->GetShopItemByType<Items::GameItemAmmo>(Items::ItemsTypes::PatronContainer, {weapon->AmmoType},
                                                              category, entry);
    ammoCategory = category;
    ammoShopItem = entry;
    if (ammo) Write(AmmoTypeText, ammo->ShopVariables.Name);  // the rounds as the player buys them, not the code name
    // Without an entry for these rounds the icon goes, and the button leads nowhere.
    if (auto* image = AmmoTypeImage.TryGet()) {
        image->Owner().SetActive(ammo && ammo->ShopVariables.ItemIcon);
        if (ammo) image->Sprite = ammo->ShopVariables.ItemIcon;
    }
}

// Does nothing for a weapon without ammunition or one whose rounds the shop does not list, since
// ShowInfo left the references empty.
void ShopInfoPanelWeapons::JumpToAmmoBuying() {
    auto* shop = ShopManager::Instance();
    auto* category = ammoCategory.TryGet();
    auto* entry = ammoShopItem.TryGet();
    if (!shop || !category || !entry) return;
    shop->ChangeCategory(category);
    shop->SelectItem(entry);
}

void ShopInfoPanelAmmo::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    auto* ammo = dynamic_cast<Items::GameItemAmmo*>(&item);
    if (!ammo) {
        engine::Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    Write(AmmoTypeText, "AmmoType: " + ammo->ShopVariables.Name);
    // Goes through RoundsLeft, so the figure can be lower than the number bought.
    Write(CurrAmmoAmountText, "Current amount: " + std::to_string(RoundsLeft(*ammo)));
}

void ShopInfoPanelBodyArmor::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    if (!dynamic_cast<Items::GameItemBodyArmor*>(&item)) {
        engine::Log::Warning("Пытался показать инфо о бронике для неизвестного типа предмета.");
        return;
    }
    // KitAmount needs only the id and the currency, so the cast above serves purely as a check of
    // the kind.
    Write(CurrBodyArmorAmountText, KitAmount(item, m_AmountColor));
}

void ShopInfoPanelHealthKit::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    if (!dynamic_cast<Items::GameItemHealth*>(&item)) {
        engine::Log::Warning("Пытался показать инфо о здоровье для неизвестного типа предмета.");
        return;
    }
    Write(CurrHealthKitAmountText, KitAmount(item, m_AmountColor));
}

void ShopInfoPanelPowerUp::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    auto* powerUp = dynamic_cast<Items::GameItemPowerUp*>(&item);
    if (!powerUp) {
        engine::Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    const int owned = ShopManager::GetBIValue(item.ID, item.ShopVariables.gemPrice);
    // The full bar stands for the time of all owned units together: a Duration of 60 with 3 owned
    // gives a range of 0 to 180. The cooldown bar below is scaled by a single Cooldawn, whatever
    // the count.
    Bar(RemainingTimeSlider, static_cast<float>(powerUp->Duration * owned),
        static_cast<float>(powerUp->RemainingDuration()));
    Bar(RemainingCooldownSlider, static_cast<float>(powerUp->Cooldawn),
        static_cast<float>(powerUp->RemainingCooldawn()));
}

void ShopInfoPanelVehicles::ShowInfo(GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    auto* holder = statViewHolder.TryGet();
    // Old rows go before the kind is checked, so an item that is no vehicle leaves the holder
    // empty rather than showing the previous vehicle's stats.
    if (holder) {
        const std::vector<engine::SceneObject*> rows = holder->Children();  // a copy: destroying edits the list
        for (engine::SceneObject* row : rows) engine::Engine::Current().DestroyImmediate(*row);
    }
    auto* vehicle = dynamic_cast<Items::GameItemVehicle*>(&item);
    if (!vehicle) {
        engine::Log::Warning("Tried to show the vehicle info of an item of another kind.");
        return;
    }
    if (!holder) return;
    for (const StatAttribute& stat : vehicle->StatAttributes) {
        // Without the stat template only this loop ends; the feature rows below have their own
        // template and can still be built.
        if (!statViewPrefab) break;
        auto* row = engine::Instantiate(statViewPrefab, holder).Get<StatViewVehicles>();
        if (!row) continue;
        // Only these three stats have a catalogue maximum; a row for another stat keeps the
        // maximum it was instantiated with.
        if (stat.StatType() == StatsList::DrivingMaxSpeed) row->SetMaxAmount(Items::GameItemVehicle::maxSpeed);
        if (stat.StatType() == StatsList::CarAcceleration) row->SetMaxAmount(Items::GameItemVehicle::maxAcceleration);
        if (stat.StatType() == StatsList::CarHealth) row->SetMaxAmount(Items::GameItemVehicle::maxHealth);
        // Without definitions a row keeps the icon and name of its template, and the value is
        // still filled in.
        if (statDefinitions) {
            const StatIcon& definition = statDefinitions->GetDefinition(stat.StatType());
            row->SetIcon(definition.Icon());
            row->SetNameStat(definition.ShowedName());
        }
        row->SetValue(stat.GetStatValue());
    }
    // Features come after the stats because rows are added to the same holder in the order they
    // are created.
    for (const AdditionalFeature& feature : vehicle->AdditionalFeatures) {
        if (!additionalFeaturePrefab) break;
        auto* row = engine::Instantiate(additionalFeaturePrefab, holder).Get<AdditionalFeatureVehicles>();
        if (!row) continue;
        row->SetImage(feature.GetSprite());
        row->SetDescription(feature.GetDescription());
    }
}

}  // namespace Game::Shop
