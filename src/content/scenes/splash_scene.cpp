#include "engine/core/engine.h"

namespace Content {

void BuildSplashScene(engine::Scene& scene) { scene.CreateRoot("SplashRoot"); }

}  // namespace Content
