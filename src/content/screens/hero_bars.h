#pragma once
// The hero's health, armour and stamina on the HUD: three bars at the bottom centre, between the move stick and
// the action buttons, hidden with the other controls whenever a screen stops the game.
namespace engine {
class SceneObject;
}

namespace Content::Screens {

/// The bars on the controls of the game canvas ("Canvas/Game"), given to the hero's health and stamina and to the
/// catalogue's body armour.
void BuildHeroBars(engine::SceneObject& canvasGame, engine::SceneObject& hero);

}  // namespace Content::Screens
