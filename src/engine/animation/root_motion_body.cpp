#include "engine/animation/root_motion_body.h"

#include "engine/scene/scene_object.h"

namespace engine {

void ApplyRootMotionToBody(SceneObject& body, const Vec3& deltaPosition, const Quat& rotation, float seconds) {
    (void)seconds;
    if (!IsFinite(deltaPosition) || !IsFinite(rotation)) return;
    body.SetPose(body.Position() + deltaPosition, rotation);
}

}  // namespace engine
