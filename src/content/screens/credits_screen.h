#pragma once
// The menu's credits: who and what made the game, then the music it plays, rising and fading in a loop.

namespace engine {
class SceneObject;
}

namespace Content::Screens {

/// The credits panel over the menu canvas, closed; returns its panel object (an animated panel).
engine::SceneObject& BuildCreditsPanel(engine::SceneObject& canvas);

}  // namespace Content::Screens
