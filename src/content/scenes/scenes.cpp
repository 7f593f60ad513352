/*
 * Gives the engine a builder for each scene name: four directly, the rest through the arena, shop,
 * tools and sample modules.
 */
#include "content/scenes/scenes.h"

#include "content/arena/arena.h"
#include "content/catalogue/shop_room.h"
#include "content/samples/demo_scenes.h"
#include "content/tools/tools_scene.h"
#include "engine/core/engine.h"

namespace Content {

// Declared by hand, so each signature must match its definition or the link fails.
void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
void BuildPerformanceDetectingScene(engine::Scene& scene);

void RegisterScenes(engine::Engine& engine) {
    // Must stay the same string as kFirstScene.
    engine.RegisterScene("Splash", BuildSplashScene);
    engine.RegisterScene("Menu", BuildMenuScene);
    engine.RegisterScene("Game", BuildGameScene);
    engine.RegisterScene("PerformanceDetecting", BuildPerformanceDetectingScene);
    Arena::RegisterArenaScene(engine);
    Catalogue::RegisterShopRoom(engine);
    Tools::RegisterToolScenes(engine);
    Samples::RegisterDemoScenes(engine);
}

}  // namespace Content
