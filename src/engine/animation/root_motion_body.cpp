/*
 * Hands one step of root motion to the transform, to a kinematic body as a move, or to a dynamic
 * body as a velocity.
 */
#include "engine/animation/root_motion_body.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ApplyRootMotionToBody(SceneObject& body, Rigidbody* rb, const Vec3& deltaPosition, const Quat& rotation,
                           float seconds) {
    if (!IsFinite(deltaPosition) || !IsFinite(rotation)) {
        Log::Error("root motion of '{}' is not finite and was dropped", body.Path());
        return;
    }
    // A disabled rigid body counts as none.
    if (!rb || !rb->IsActiveAndEnabled()) {
        body.SetPose(body.Position() + deltaPosition, rotation);
        return;
    }
    // Without elapsed time there is no speed to work out, so the body is moved instead.
    if (rb->IsKinematic() || seconds <= 0) {
        rb->MovePosition(rb->Position() + deltaPosition);
        rb->MoveRotation(rotation);
        return;
    }
    // The clip sets the ground speed; falling and jumping stay the body's own.
    const Vec3 v = deltaPosition / seconds;
    // 0.1 m in 0.02 s gives 5 m/s.
    rb->SetVelocity({v.x, rb->Velocity().y, v.z});
    rb->MoveRotation(rotation);
}

}  // namespace engine
