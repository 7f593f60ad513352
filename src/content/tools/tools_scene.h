#pragma once
// The development build's tool scenes, opened with --scene: "Tools" is the city with the capture tools and the
// test and editing aids over it.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Content::Tools {

void RegisterToolScenes(engine::Engine& engine);
/// The capture tools and aids over a built city; nothing in a release build.
void PlaceToolsOverlay(engine::Scene& scene);
/// The test and editing aids beside the hero's start.
void PlaceAids(engine::Scene& scene);

}  // namespace Content::Tools
