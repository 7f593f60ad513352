#pragma once
// The ring thrown on the ground where a click sends the click-to-move walker, white for a place, red for a foe.
namespace engine {
class Scene;
}  // namespace engine

namespace Game::Character::Extras {
class RTSProjector;
}  // namespace Game::Character::Extras

namespace Content::Samples {

/// A projector looking straight down, off until the first click.
Game::Character::Extras::RTSProjector& PlaceClickMarker(engine::Scene& scene);

}  // namespace Content::Samples
