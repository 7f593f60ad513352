#pragma once
// The ads objects of every scene: the persistent ads canvas with the controller and the house network's screens,
// and the resume ad of the first scene.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Services {

/// One copy lives for the run; a later scene's copy removes itself.
engine::SceneObject& BuildAdsObjects(engine::Scene& scene);
/// The resume ad and its overlay, on a root of the first scene.
void BuildOpenAppAd(engine::Scene& scene);

}  // namespace Content::Services
