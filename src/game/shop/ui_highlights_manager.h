#pragma once
// The shop guide of a buy-this-item quest task: marks on the buttons that open the shop, only the target's category
// (and the money ones) left in the list, a moving mark on the category and then the entry, and at last a mark on
// the buy button.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/items/game_item.h"

namespace Game {

namespace Shop {
class ShopCategory;
class ShopItem;
}  // namespace Shop

class UIHighlightsManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> m_ShopButtons;
    engine::Ref<engine::SceneObject> m_ExitShopButton;
    engine::Ref<engine::SceneObject> m_BuyShopButton;
    engine::Ref<engine::SceneObject> m_DinamicHighLights;

    /// The registered guide; none when there is none.
    static UIHighlightsManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }

    /// None: every category shows again and the target is cleared.
    void SetTargetItem(Items::GameItem* item);
    void ActivateShopButtonsHighlights(bool value);
    void ActivateExitShopButtonsHighlights(bool value);
    void ActivateBuyShopButtonsHighlights(bool value);
    void ActivateDinamicHighLight(bool value);
    void SetPositionDinamicHighLight(float x, float y, float z);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    /// Where the moving mark belongs this frame; false when it has nowhere to go.
    bool Lead();

    engine::Ref<Shop::ShopCategory> m_TargetShopCategory;
    engine::Ref<Shop::ShopItem> m_TargetShopItem;
};

}  // namespace Game
