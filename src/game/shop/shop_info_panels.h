#pragma once
// The shop card's information panels: one per item kind that shows more than a name, a description and its
// requirements, each checking that the selected item is of its class.
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/items/game_item.h"

namespace Game {
class StatIconList;
}
namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

class ShopInfoPanel : public engine::Component {
public:
    Items::ItemsTypes Type = Items::ItemsTypes::None;  ///< the kind it shows
    engine::Ref<engine::ui::Text> ItemName, LvlRequirement, VipRequirement, Description;

    /// Name, description and the two requirements, coloured by whether the player meets them.
    virtual void ShowInfo(Items::GameItem& item);
};

class ShopInfoPanelWeapons : public ShopInfoPanel {
public:
    engine::Ref<engine::ui::Slider> DamageSlider, AttackSpeedSlider;
    engine::Ref<engine::ui::Text> DefenceIgnorenceText, DamageTypeText;
    engine::Ref<engine::SceneObject> AmmoTypeContainer;
    engine::Ref<engine::ui::Text> AmmoTypeText;
    engine::Ref<engine::ui::Image> AmmoTypeImage;

    void ShowInfo(Items::GameItem& item) override;
    /// Bound to the ammunition button: opens the rounds the shown weapon takes.
    void JumpToAmmoBuying();

private:
    engine::Ref<ShopCategory> ammoCategory;
    engine::Ref<ShopItem> ammoShopItem;
};

class ShopInfoPanelAmmo : public ShopInfoPanel {
public:
    engine::Ref<engine::ui::Text> AmmoTypeText, CurrAmmoAmountText;
    void ShowInfo(Items::GameItem& item) override;
};

/// "Current amount: <color=RRGGBB>N</color>" of a kit kind.
class ShopInfoPanelBodyArmor : public ShopInfoPanel {
public:
    static constexpr const char* Title = "Current amount: <color={0}>{1}</color>";
    engine::Ref<engine::ui::Text> CurrBodyArmorAmountText;
    engine::Vec4 m_AmountColor{0.31f, 0.86f, 0.47f, 1};
    void ShowInfo(Items::GameItem& item) override;
};

class ShopInfoPanelHealthKit : public ShopInfoPanel {
public:
    static constexpr const char* Title = "Current amount: <color={0}>{1}</color>";
    engine::Ref<engine::ui::Text> CurrHealthKitAmountText;
    engine::Vec4 m_AmountColor{0.31f, 0.86f, 0.47f, 1};
    void ShowInfo(Items::GameItem& item) override;
};

class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    engine::Ref<engine::ui::Slider> RemainingTimeSlider, RemainingCooldownSlider;
    void ShowInfo(Items::GameItem& item) override;
};

/// One row per stat of the vehicle, scaled by the catalogue's best, then one per extra feature.
class ShopInfoPanelVehicles : public ShopInfoPanel {
public:
    engine::Template statViewPrefab;           ///< a StatViewVehicles row
    engine::Template additionalFeaturePrefab;  ///< an AdditionalFeatureVehicles row
    engine::Ref<engine::SceneObject> statViewHolder;
    const StatIconList* statDefinitions = nullptr;

    void ShowInfo(Items::GameItem& item) override;
};

/// "RRGGBB" of a colour, for a text's colour tag.
std::string HexColor(engine::Vec4 color);

/// The rounds of that kind left to fire: the guns' reserve, which firing lowers, not the count the shop sold.
int RoundsLeft(const Items::GameItemAmmo& rounds);

}  // namespace Game::Shop
