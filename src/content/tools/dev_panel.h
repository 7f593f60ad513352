#pragma once
// The development build's panel in the city: a frame-rate readout and, behind a DEV button, the kill switch and
// the wipe of saved progress. A release build gets none of it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Tools {

/// The panel's canvas, or null in a release build.
engine::SceneObject* PlaceDevPanel(engine::Scene& scene);

}  // namespace Content::Tools
