/*
 * Measures the distance to the main camera each late frame and changes mesh and materials only
 * when the near or far choice flips.
 */
#include "content/kit/body/detail_switch.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Content::Kit {

void FigureDetailSwitch::LateFrameStep() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !Renderer || !NearModel.mesh || !FarModel.mesh) return;
    float distance = engine::Distance(camera->Owner().Position(), Owner().Position());
    // With the defaults, a figure at 21 m keeps whichever model it already shows.
    bool far = m_far ? distance > FarFrom - Hysteresis : distance > FarFrom;
    if (far == m_far) return;
    m_far = far;
    const Model& shown = far ? FarModel : NearModel;
    Renderer->SetMesh(shown.mesh);
    Renderer->SetSharedMaterials(shown.materials);
}

}  // namespace Content::Kit
