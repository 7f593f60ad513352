/*
 * Turns the view camera toward the target's head on PostUpdate, at once after activation and
 * gradually later, and leaves its position alone.
 */
#include "game/missions/cutscene_camera.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

void CutsceneCameraMode::PostUpdate() {
    engine::Camera* camera = ViewCamera ? ViewCamera : engine::Camera::Main();
    if (!camera || !Target) return;
    engine::SceneObject& view = camera->Owner();
    const engine::Vec3 way = GetTargetHeadPos() - view.Position();
    // Returning here keeps m_snap set, so the snap waits for a usable direction.
    if (glm::length(way) < 0.01f) return;
    const engine::Quat look = engine::LookRotation(way);
    // TurnSpeed 6 and a 0.02 s frame give 0.12; the cap at 1 prevents overshooting.
    const float k = m_snap ? 1.0f : std::min(1.0f, TurnSpeed * engine::Time::DeltaTime());
    view.SetRotation(engine::Slerp(view.Rotation(), look, k));
    m_snap = false;
}

}  // namespace Game::GlobalComponent
