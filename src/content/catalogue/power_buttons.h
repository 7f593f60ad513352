#pragma once
// The movement powers' buttons on the game screen: each shows only while its power is worn.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// Ties the fly and rope buttons of the on-foot controls to the powers in the catalogue; in flight the rope button
/// shows while a rope that works in the air is worn.
void BindPowerButtons(engine::SceneObject& canvasGame, engine::SceneObject& catalogue);

}  // namespace Content::Catalogue
