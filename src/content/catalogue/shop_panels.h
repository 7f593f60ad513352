#pragma once
// The shop card's information panels by item kind and the overlay of an item the player may not buy yet.
namespace engine::ui {
class Ui;
}
namespace Game::Shop {
class ShopInfoPanelManager;
}

namespace Content::Catalogue {

/// Builds the panels into the card's upper part and the blocked overlay over them.
Game::Shop::ShopInfoPanelManager& BuildInfoPanels(const engine::ui::Ui& card);

}  // namespace Content::Catalogue
