#pragma once
// The hero's super powers as the player meets them: the attacks on his body with their effects, and the power
// buttons with their charges, cool-downs and refill offer on the HUD.
namespace engine {
class SceneObject;
}

namespace Content::Effects {

/// The attacks, their bones and spawn points, and the blow that power 1 switches on.
void AddSuperPowers(engine::SceneObject& hero);
/// The kick zone in front of the hero, switched on by the super-kick ability, and its button.
void AddSuperKick(engine::SceneObject& hero, engine::SceneObject* onFootControls);
/// The five power buttons and the held laser button, on the on-foot controls, with the refill offer panel.
void AddPowerButtons(engine::SceneObject& onFootControls, engine::SceneObject& gameCanvas);

}  // namespace Content::Effects
