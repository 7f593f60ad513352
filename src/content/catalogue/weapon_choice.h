#pragma once
// The in-game weapon choice: a panel of the hero's weapon slots, opened from the HUD, that picks one or offers to
// buy a locked slot.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// On the game canvas, with its opening button among the controls.
void BuildWeaponChoice(engine::SceneObject& canvasGame);

}  // namespace Content::Catalogue
