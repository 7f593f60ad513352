#include "engine/core/engine.h"

namespace Content {

void BuildGameScene(engine::Scene& scene) { scene.CreateRoot("GameRoot"); }

}  // namespace Content
