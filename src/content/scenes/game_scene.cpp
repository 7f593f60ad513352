#include "content/camera/camera_rig.h"
#include "content/screens/control_sets.h"
#include "engine/core/engine.h"

namespace Content {

void BuildGameScene(engine::Scene& scene) {
    scene.CreateRoot("GameRoot");
    Screens::BuildGameControls(scene);
    BuildCameraRig(scene, nullptr);
}

}  // namespace Content
