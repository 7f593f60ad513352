#pragma once
// Chooses the shop card's information panel by the selected item's kind, and lays the blocked overlay over an item
// whose level or VIP requirement the player does not meet.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/game_item.h"

namespace Game::Shop {

class ShopCategory;
class ShopInfoPanel;
class ShopItem;

class ShopInfoPanelManager : public engine::Component {
public:
    engine::Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<engine::Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    engine::Vec4 ReqSatisfiedColor{1, 1, 1, 1};
    engine::Vec4 ReqNotSatisfiedColor{1, 0, 0, 1};
    engine::Ref<engine::SceneObject> BlockedItemPanel;
    engine::Ref<engine::ui::Image> VIPImage;
    engine::Ref<engine::SceneObject> LvlGO;
    engine::Ref<engine::ui::Text> LvlText;

    /// The registered manager, else the one in the scene.
    static ShopInfoPanelManager* Instance();

    /// Once: registers and shows the default panel.
    void Init();
    /// `isAvailable`: the item is owned.
    void ShowItemInfo(Items::GameItem& item, bool isAvailable);
    ShopInfoPanel* GetPanelByType(Items::ItemsTypes kind) const;
    void ShowBlockedItemPanel(Items::GameItem& item, bool isAvailable);
    /// Bound to the overlay's VIP button: opens the VIP bonus the overlay shows.
    void JumpToVIP();

    ShopInfoPanel* CurrentPanel() const { return currInfoPanel.TryGet(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(ShopInfoPanel* panel);

    engine::Ref<ShopInfoPanel> currInfoPanel;
    engine::Ref<ShopCategory> currentItemCategory;
    engine::Ref<ShopItem> currentShopItem;
    bool inited = false;
};

}  // namespace Game::Shop
