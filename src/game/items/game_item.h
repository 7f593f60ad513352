#pragma once
// A catalogue item: everything the player can own, buy, be given or equip. Items are components on scene objects
// below the registry; the subclasses add what their kind needs to be equipped and shown.
#include <any>
#include <vector>

#include "engine/scene/component.h"
#include "game/items/items_types.h"
#include "game/shop/preview_variables.h"

namespace Game::Items {

class GameItem : public engine::Component {
public:
    int ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    ::Game::Items::ShopVariables ShopVariables;
    ::Game::Items::PreviewVariables PreviewVariables;

    /// Asked after the shop's own owned-count and level checks.
    virtual bool CanBeBought() const { return true; }
    /// Asked before the equip button of an owned item is offered.
    virtual bool CanBeEquiped() const { return true; }
    /// Run each time the registry is assembled.
    virtual void Init() {}
    /// Run when the shop selects the item, before its panels refresh.
    virtual void UpdateItem() {}
    /// Run after the item was given (and, if due, equipped).
    virtual void OnBuy() {}
    /// The shop's search for the entry of a kind whose item matches these parameters.
    virtual bool SameParametrWithOther(const std::vector<std::any>& parameters) const {
        (void)parameters;
        return false;
    }
};

/// Whether an item is shown hidden in the shop (and cannot be bought) until something reveals it.
class GameItemHider {
public:
    virtual ~GameItemHider() = default;
    virtual bool IsHide() const = 0;
};

}  // namespace Game::Items
