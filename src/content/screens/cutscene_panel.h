#pragma once
// The screen cutscenes play on: thin black bars and a full-screen image that the fades colour.
namespace engine {
class SceneObject;
}

namespace Content::Screens {

/// Builds it once under the game canvas; later calls return the one built.
engine::SceneObject& BuildCutscenePanel(engine::SceneObject& canvasGame);

}  // namespace Content::Screens
