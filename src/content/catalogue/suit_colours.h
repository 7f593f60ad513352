#pragma once
// The hero's suit in six colours: one set of suit materials the hero, his ragdoll and the shop's dummy wear, whose
// palette textures the suit-colour screen in the menu swaps.
#include <memory>
#include <vector>

#include "content/kit/model.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Content::Kit {
struct Figure;
}

namespace Content::Catalogue {

/// The suit's materials, one a finish, shared by every body that wears the suit.
const std::vector<std::shared_ptr<engine::Material>>& SuitMaterials();
/// A figure's model whose suit and trim take their colours from the suit materials' palette.
Kit::Model SuitColourModel(const Kit::Figure& figure, std::string name);
/// Puts the stored choice on the suit (a new run starts in the colour last chosen).
void WearStoredSuitColour();
/// The menu's suit-colour screen, opened by that button and closed back to the main panel.
void BuildSuitColours(engine::SceneObject& canvas, engine::SceneObject& mainPanel, engine::ui::Button& open);

}  // namespace Content::Catalogue
