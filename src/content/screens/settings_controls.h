#pragma once
// The settings controls shared by the menu's settings screen and the pause menu's.
namespace engine {
class SceneObject;
}

namespace Content::Screens {

/// Graphics tiers, draw distance, sound, music and traffic inside `box` (a 1240 x 860 panel). With `applyNow` a
/// choice takes effect at once, as in the pause menu over the running city; the menu only stores it.
void BuildSettingsControls(engine::SceneObject& box, bool applyNow);

}  // namespace Content::Screens
