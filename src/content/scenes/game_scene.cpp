#include "content/camera/camera_rig.h"
#include "content/characters/hero_template.h"
#include "content/screens/control_sets.h"
#include "engine/core/engine.h"

namespace Content {

void BuildGameScene(engine::Scene& scene) {
    scene.CreateRoot("GameRoot");
    Screens::BuildGameControls(scene);
    BuildCameraRig(scene, &Characters::PlaceHero(scene));
}

}  // namespace Content
