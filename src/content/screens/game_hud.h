#pragma once
// The game canvas's screens around the control sets: the pause button and panel, the player's money, the message
// feed, the warning panel and the yes/no question.
namespace engine {
class SceneObject;
}

namespace Content::Screens {

/// `canvasGame` is "UI/Canvas/Game", whose child "Controls" holds the control sets.
void BuildGameHud(engine::SceneObject& canvasGame);

/// The modal yes/no question, drawn over everything else under `parent`.
void BuildYesNoPanel(engine::SceneObject& parent);

}  // namespace Content::Screens
