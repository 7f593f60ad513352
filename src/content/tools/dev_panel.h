#pragma once
// The development build's panel in the city: a frame-rate readout and, behind a DEV button, the cheats, the kill
// switch, the wipe of saved progress and the generators. A release build gets none of it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Content::Tools {

/// The panel's canvas, or null in a release build.
engine::SceneObject* PlaceDevPanel(engine::Scene& scene);
/// A canvas with the frame-rate readout alone, for the development scenes without the panel; null in a release
/// build. Beside the ads controller the readout stays off.
engine::SceneObject* PlaceFrameRateReadout(engine::Scene& scene);

}  // namespace Content::Tools
