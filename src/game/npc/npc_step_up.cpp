/*
 * Each physics step it feels for ground ahead of a moving body and raises the body to that height
 * when it is a low step up.
 */
#include "game/npc/npc_step_up.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {
constexpr float kMinRise = 0.02f;  ///< m: below this the ground is level enough for the capsule
}

void NPCStepUp::PhysicsStep() {
    auto* body = Owner().Get<engine::Rigidbody>();
    if (!body || body->IsKinematic()) return;
    const engine::Vec3 velocity = engine::Flat(body->Velocity());
    const float speed = glm::length(velocity);
    if (speed < MinSpeed) return;
    const engine::Vec3 feet = Owner().Position();
    const engine::Vec3 probe = feet + velocity / speed * LookAhead + engine::Vec3{0, MaxStep, 0};
    engine::RaycastHit hit;
    // The ray starts MaxStep above the feet and is MaxStep long, so it ends at foot level: ground
    // that falls away gives no hit and the body stays.
    if (!engine::Physics::Raycast(probe, {0, -1, 0}, hit, MaxStep, GroundMask, engine::QueryTriggers::Ignore)) return;
    const float rise = hit.point.y - feet.y;
    if (rise > kMinRise && rise <= MaxStep) body->MovePosition({feet.x, hit.point.y, feet.z});
}

}  // namespace Game
