#include "engine/core/engine.h"

namespace Content {

void BuildPerformanceDetectingScene(engine::Scene& scene) { scene.CreateRoot("PerformanceDetectingRoot"); }

}  // namespace Content
