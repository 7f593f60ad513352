#pragma once
// The upgrade screen: seven tabs of stats, each stat a level bar and a button that spends one upgrade point.

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Content::Screens {

struct UpgradeScreen {
    engine::Animator* Panel = nullptr;  ///< hidden until the screen opens
    engine::SceneObject* BackButton = nullptr;
};

/// Builds the screen under `canvasGame`; its tabs go to the set-up helper on the HUD's root as well.
UpgradeScreen BuildUpgradeScreen(engine::SceneObject& canvasGame);
/// The "LEVEL UP" banner over the game's controls, shown for a moment on each level-up.
void BuildLevelUpEffect(engine::SceneObject& controls);

}  // namespace Content::Screens
