#pragma once
// The shop's slot dialogs: weapon slots, super-power slots and what each body slot wears.
namespace engine::ui {
class Ui;
}
namespace Game {
class ShopManager;
}

namespace Content::Catalogue {

/// Over the whole shop panel: a dimming placeholder holding the three dialogs, hidden until one opens.
void BuildSlotDialogs(const engine::ui::Ui& shopPanel, Game::ShopManager& shop);

}  // namespace Content::Catalogue
