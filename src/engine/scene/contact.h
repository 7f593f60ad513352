#pragma once
// What a contact callback receives. Filled by the physics module after the solver.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  ///< points at the receiver
    float separation = 0;
    Ref<Collider> ownCollider;  ///< the receiver's child collider that touched
    Ref<Collider> otherCollider;
};

struct Contact {
    Ref<Collider> collider;   ///< the other side's collider
    Ref<Rigidbody> body;      ///< the other side's body, empty for static colliders
    Ref<SceneObject> object;  ///< the other side's object (the body's when it has one)
    std::vector<ContactPoint> points;
    Vec3 impulse{0};           ///< total impulse of the step
    Vec3 relativeVelocity{0};  ///< before the solve: other minus own
};

}  // namespace engine
