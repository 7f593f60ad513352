/*
 * Moves a character by sweeping a capsule through the physics world in three passes: up, across,
 * then down. Rising first lets the across pass clear low edges, and going down last takes back the
 * height borrowed for that and finds the ground. What the passes hit becomes the collision flags,
 * and the distance really covered becomes the velocity. `SimpleMove` builds on `Move` by keeping a
 * fall speed between calls.
 */
#include "engine/physics/character_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Bounds the work in a corner where each slide meets another wall; motion left after the last pass
// is dropped.
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;  ///< metres of motion not worth a sweep
}  // namespace

CharacterController::CharacterController(float radius, float height, const Vec3& center)
    : m_radius(radius), m_height(height) {
    SetCenter(center);
}

void CharacterController::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    m_radius = std::abs(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (!std::isfinite(height)) return;
    m_height = std::abs(height);
    ShapeChanged();
}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    SceneObject& o = Owner();
    if (!IsFinite(motion)) {
        Log::Error("character controller on '{}' refused a non-finite move", o.Path());
        // Position and velocity stay untouched, and the caller gets the flags of the previous
        // move.
        return m_flags;
    }
    const float dt = Time::DeltaTime();
    const Vec3 start = o.Position();
    auto* world = PhysicsModule::CurrentWorld();
    if (!world || !State() || !State()->object) {
        // With no world or body to sweep against, the object takes the whole motion unhindered.
        o.SetPosition(start + motion);
        m_flags = CollisionFlags::None;
        m_velocity = dt > 0 ? motion / dt : Vec3{0};
        return m_flags;
    }
    world->Sync();
    const Vec3 s = glm::abs(o.LossyScale());
    const float radius = std::max(m_radius * std::max(s.x, s.z), 1e-3f);
    // Bullet wants the height between the cap centres: height 1.8 with radius 0.4 gives 1.0. A
    // height below the diameter gives 0, a sphere.
    btCapsuleShape shape(radius, std::max(m_height * s.y - 2 * radius, 0.0f));
    const LayerMask mask = Physics::CollisionMask(o.Layer());
    const btCollisionObject* self = State()->object;
    const float floorCos = std::cos(SlopeLimit * kDeg2Rad);
    // The sweeps track the capsule's centre, so this offset is added here and taken off again when
    // the object is placed.
    const Vec3 offset = o.TransformPoint(Center()) - start;
    Vec3 pos = start + offset;
    CollisionFlags flags = CollisionFlags::None;

    // Moves up to `delta`, stopping a skin short of what is in the way.
    auto sweep = [&](const Vec3& delta, RaycastHit& hit) {
        const float length = Magnitude(delta);
        if (length < kTiny) return false;
        const Vec3 dir = delta / length;
        // Looks a skin further than the motion, so a wall just past the end still counts. With a
        // skin of 0.08, a move of 1 towards a hit at 1.05 stops at 0.97.
        if (world->Sweep(shape, pos, kIdentity, dir, length + SkinWidth, mask, QueryTriggers::Ignore, &hit, nullptr,
                         self)) {
            pos += dir * std::max(hit.distance - SkinWidth, 0.0f);
            return true;
        }
        pos += delta;
        return false;
    };

    const Vec3 horizontal{motion.x, 0, motion.z};
    const float climb = Magnitude(horizontal) > kTiny ? StepOffset : 0.0f;
    RaycastHit hit;

    // Up: the rise asked for plus room to step over a low edge.
    const float before = pos.y;
    // A ceiling met only by the step allowance is not reported, since the caller asked for no
    // rise.
    if (sweep(Axis::Up * (std::max(motion.y, 0.0f) + climb), hit) && motion.y > 0)
        flags = flags | CollisionFlags::Above;
    const float risen = pos.y - before;
    // The part of the rise that was not asked for: with a step of 0.3 and motion.y of 0.1, a rise
    // blocked at 0.25 leaves 0.15 to give back.
    const float stepUsed = std::max(risen - std::max(motion.y, 0.0f), 0.0f);

    // Across, sliding along walls.
    Vec3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations && Magnitude(remaining) > kTiny; ++i) {
        const Vec3 from = pos;
        if (!sweep(remaining, hit)) break;
        flags = flags | CollisionFlags::Sides;
        remaining -= pos - from;
        // Only the untravelled rest slides along the wall. Its height is then dropped so that a
        // leaning wall cannot lift or sink the character.
        remaining = ProjectOnPlane(remaining, hit.normal);
        remaining.y = 0;
    }

    // Down: back off the step and fall as asked.
    const float down = stepUsed + std::max(-motion.y, 0.0f);
    if (down > kTiny && sweep(-Axis::Up * down, hit)) {
        // A surface counts as ground up to the slope limit: at 45 degrees the normal's y must be
        // at least about 0.707.
        if (hit.normal.y >= floorCos)
            flags = flags | CollisionFlags::Below;
        else
            flags = flags | CollisionFlags::Sides;
    }

    o.SetPosition(pos - offset);
    world->Sync();
    m_flags = flags;
    m_velocity = dt > 0 ? (o.Position() - start) / dt : Vec3{0};
    return flags;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    const float dt = Time::DeltaTime();
    m_fallSpeed = IsGrounded() ? 0.0f : m_fallSpeed + Physics::Gravity().y * dt;
    // Even when grounded it presses down at 0.01 m/s. At a 0.02 s frame that is 0.0002 m, still
    // above `kTiny`, so the down sweep runs and can find the floor again.
    Move(Vec3{speed.x, 0, speed.z} * dt + Vec3{0, std::min(m_fallSpeed, -0.01f) * dt, 0});
    return IsGrounded();
}

}  // namespace engine
