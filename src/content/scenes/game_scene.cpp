#include "content/city/city_builder.h"
#include "engine/core/engine.h"

namespace Content {

void BuildGameScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("GameRoot");
    City::BuildCity(root);
}

}  // namespace Content
