/*
 * Compares the body's position with the one stored a step earlier and moves it back when a ray
 * between them hits something. OnEnable seeds that position, so time spent disabled is not swept.
 */
#include "game/player/dont_go_through_things.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {
constexpr float kChestHeight = 1;  ///< m above the feet the ray runs at
}

void DontGoThroughThings::OnEnable() { m_previous = Owner().Position(); }

void DontGoThroughThings::PhysicsStep() {
    const engine::Vec3 now = Owner().Position();
    const engine::Vec3 step = now - m_previous;
    const float length = glm::length(step);
    const engine::Vec3 raise{0, kChestHeight, 0};
    engine::RaycastHit hit;
    auto* body = Owner().Get<engine::Rigidbody>();
    // Checked first, so a motionless body never divides by zero.
    if (length > SkinWidth &&
        engine::Physics::Raycast(m_previous + raise, step / length, hit, length, LayerMask,
                                 engine::QueryTriggers::Ignore) &&
        !(body && hit.collider && hit.collider->AttachedRigidbody() == body)) {
        // A hit at x = 3 while moving along +x leaves the body at 2.9.
        Owner().SetPosition(hit.point - raise - step / length * SkinWidth);
        m_previous = Owner().Position();
        return;
    }
    m_previous = now;
}

}  // namespace Game
