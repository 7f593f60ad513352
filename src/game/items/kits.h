#pragma once
// The hero's consumable kits: body armour that soaks up hits and is kept across runs, and the HUD buttons that use
// a kit (or open the shop at the kits when none is left). A kit's owned count is the number of kits.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/items/game_item.h"
#include "game/player/character_stat.h"

namespace Game {

namespace PowerShield {

class BodyArmorManager : public engine::Component {
public:
    CharacterStat BodyArmor{"BodyArmor", 100, 0};
    /// The item whose owned count is the number of armour kits.
    engine::Ref<Items::GameItem> BodyArmorGameItem;
    /// The item whose owned count is the number of health kits.
    engine::Ref<Items::GameItem> HealthKitGameItem;

    static BodyArmorManager* Instance();

    /// With true and a kit owned: uses one and fills the armour.
    void EnableSlider(bool enable);
    /// Adds (negative for damage) within 0 and the maximum; an emptied armour is refilled from a kit.
    void Change(float amount);
    /// Uses a kit only when the armour is below its maximum.
    void ResurrectBodyArmor();
    /// Uses a health kit only when the hero is hurt.
    void ResurrectHealth();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// False when none is owned.
    static bool UseKit(Items::GameItem* kit);
    void Fill() { BodyArmor.Setup(BodyArmor.Max, BodyArmor.Max); }
};

}  // namespace PowerShield

/// The HUD button of one kind of kit, with the number owned.
class PlayerEquipmentItemDisplay : public engine::Component {
public:
    using AmountChanged = engine::Event<Items::GameItem*, int>;

    engine::Ref<Items::GameItem> gameItem;
    engine::Ref<engine::ui::Text> amountText;
    /// Opens the shop when no kit is left.
    engine::Ref<engine::ui::Button> shopButton;

    static AmountChanged& OnAmountChanged();
    static void CallEvent(Items::GameItem* item, int amount) { OnAmountChanged().Raise(item, amount); }

    /// Bound to the button.
    void UseEquipmentItem();
    void ChangeText(Items::GameItem* item, int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool initialized = false;
};

}  // namespace Game
