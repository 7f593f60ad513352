#pragma once
// The game scene's open-shop button: the game stops, the map goes wide behind the shop and the HUD buttons go.
#include "engine/scene/component.h"

namespace Game {
class MiniMap;
class ShopManager;
namespace UI {
class UIGame;
}

class My_Setting : public engine::Component {
public:
    engine::Ref<UI::UIGame> UI;
    engine::Ref<MiniMap> minimap;  ///< the scene's map when not set
    engine::Ref<ShopManager> Shop;
    engine::Ref<engine::SceneObject> Buttons;

    void OpenShope();
    /// The way back: the shop closes, the map shrinks, the game runs on and the buttons return.
    void CloseShop();
};

}  // namespace Game
