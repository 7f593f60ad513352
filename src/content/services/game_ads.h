#pragma once
// The ads of the city: the screen's banner manager, the cover before the pickups' full-screen ad, the steady
// interstitial, the pause panel's rectangle and the offers of help with their free-money buttons.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Services {

/// `hud` is the HUD's game canvas ("Canvas/Game").
void BuildGameAds(engine::Scene& scene, engine::SceneObject& hud);

}  // namespace Content::Services
