#include "engine/core/engine.h"
#include "game/player/player_info_manager.h"

namespace Content {

void BuildSplashScene(engine::Scene& scene) {
    scene.CreateRoot("SplashRoot");
    // The player's counters live from the first scene on and keep their object across loads.
    scene.CreateRoot("PlayerInfoManager").Add<Game::PlayerInfoManager>();
}

}  // namespace Content
