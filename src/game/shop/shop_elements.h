#pragma once
// The shop's interface pieces: a category button with its list, and one entry in a list.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/game_item.h"

namespace Game::Shop {

class ShopElement : public engine::Component {
public:
    engine::Ref<Items::GameItem> GameItem;
    engine::Ref<engine::ui::Image> Back;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> NameText;  ///< the item's name, when the element shows one

    virtual void OnClick() {}
    /// Shows the item's icon and name.
    virtual void SetUP();
};

class ShopCategory : public ShopElement {
public:
    engine::Ref<engine::SceneObject> Container;  ///< this category's scrolling list

    void OnClick() override;
    /// The base, then the list starts hidden.
    void SetUP() override;
};

class ShopItem : public ShopElement {
public:
    engine::Ref<engine::ui::Image> SaleImage;
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<engine::ui::Image> CurrencyImage;
    engine::Ref<engine::ui::Text> SaleText;  ///< the percent on the badge

    void OnClick() override;
    /// The base, then the currency of its price.
    void SetUP() override;
    /// "Owned" once a single-copy item is bought, else its price ("Free" at 0) with the currency.
    void ShowPrice();

protected:
    /// The sale badge is checked once, when the list is first shown; the price every time.
    void OnEnable() override;

private:
    bool m_saleChecked = false;
};

}  // namespace Game::Shop
