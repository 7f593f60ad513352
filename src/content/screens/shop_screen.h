#pragma once
// The shop screen: category buttons, a list per category, the selected item's card with its buy and equip buttons.
#include <memory>

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
namespace engine::ui {
struct Sprite;
}
namespace Game {
class ShopManager;
}

namespace Content::Screens {

struct ShopScreen {
    engine::Animator* Panel = nullptr;  ///< hidden until the shop opens
    Game::ShopManager* Shop = nullptr;
    engine::SceneObject* ExitButton = nullptr;
    engine::SceneObject* Root = nullptr;  ///< the panel's holder, raised over the HUD when the shop opens
};

std::shared_ptr<engine::ui::Sprite> LockSprite();

/// Builds the shop under `canvasGame` from the catalogue's categories and items.
ShopScreen BuildShopScreen(engine::SceneObject& canvasGame, engine::SceneObject& catalogue);

}  // namespace Content::Screens
