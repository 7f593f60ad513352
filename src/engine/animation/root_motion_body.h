#pragma once
// Where the animator's own root motion goes: the body's rigid body when it has one, else its transform.
#include "engine/math/math.h"

namespace engine {

class Rigidbody;
class SceneObject;

/// Moves `body` by `deltaPosition` (world) over `seconds` and turns it to `rotation`; `rigidbody` is the body's
/// own, or null when it has none.
void ApplyRootMotionToBody(SceneObject& body, Rigidbody* rigidbody, const Vec3& deltaPosition, const Quat& rotation,
                           float seconds);

}  // namespace engine
