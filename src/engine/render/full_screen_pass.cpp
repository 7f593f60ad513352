/*
 * While enabled, the pass is registered with the Camera on its own object; that camera is
 * remembered so OnDisable unregisters from the same one.
 */
#include "engine/render/full_screen_pass.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

void FullScreenPass::OnEnable() {
    if (auto* camera = Owner().Get<Camera>()) {
        m_camera = camera;
        camera->AddPass(*this);
    }
}

void FullScreenPass::OnDisable() {
    if (Camera* camera = m_camera.TryGet()) camera->RemovePass(*this);
    m_camera = nullptr;
}

}  // namespace engine
