#include "engine/core/engine.h"

namespace Content {

void BuildMenuScene(engine::Scene& scene) { scene.CreateRoot("MenuRoot"); }

}  // namespace Content
