#pragma once
// The flyer's world and screen, as the arcade shows them.
#include "engine/math/math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Game {
class ArcadeManager;
}

namespace Content::Arcade {

/// Far above the city and the runner, out of every other camera's reach.
inline constexpr engine::Vec3 kFlyerOrigin{0, 900, 0};

struct Flyer {
    engine::SceneObject* world = nullptr;   ///< camera, listener, scenery and the bird
    engine::SceneObject* canvas = nullptr;  ///< start and game-over panels, score
    engine::SceneObject* startPanel = nullptr;
    engine::SceneObject* overPanel = nullptr;
    engine::SceneObject* field = nullptr;  ///< the bird's side, shown while a flight is on
};

Flyer BuildFlyer(engine::Scene& scene, Game::ArcadeManager& arcade);

}  // namespace Content::Arcade
