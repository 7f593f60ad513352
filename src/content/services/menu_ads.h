#pragma once
// The ads of the main menu: its banner manager, the covers and interstitial of its back buttons, and the offer of
// free coins.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Services {

/// `canvas` is the menu's canvas, `mainPanel` its main panel.
void BuildMenuAds(engine::Scene& scene, engine::SceneObject& canvas, engine::SceneObject& mainPanel);

}  // namespace Content::Services
