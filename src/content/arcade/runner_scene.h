#pragma once
// The runner's world and screen, as the arcade shows them.
#include "engine/math/math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Game {
class ArcadeManager;
}

namespace Content::Arcade {

/// Far above the city, out of every street camera's reach.
inline constexpr engine::Vec3 kRunnerOrigin{0, 600, 0};

struct Runner {
    engine::SceneObject* world = nullptr;   ///< camera, listener and the play field
    engine::SceneObject* canvas = nullptr;  ///< start panel and in-game layer
    engine::SceneObject* playPanel = nullptr;
    engine::SceneObject* gameLayer = nullptr;
    engine::SceneObject* field = nullptr;  ///< what the play button shows
};

Runner BuildRunner(engine::Scene& scene, Game::ArcadeManager& arcade);

}  // namespace Content::Arcade
