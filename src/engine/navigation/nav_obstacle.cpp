/*
 * Turns a component's box or capsule into a hole in the navigation meshes and keeps it in step
 * with the object. Carve records the pose and shape it used, and Tick compares the present ones
 * with that record to decide whether to carve again or withdraw. Enabling adds the obstacle to the
 * service, which then ticks it; disabling undoes both the carving and the entry.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

void NavObstacle::OnEnable() {
    NavigationSystem::Get().Add(*this);
    m_lastPosition = Owner().Position();
    m_restTime = 0;
    if (Carving) Carve();
}

void NavObstacle::OnDisable() {
    Uncarve();
    if (auto* s = NavigationSystem::TryGet()) s->Remove(*this);
}

void NavObstacle::Carve() {
    Uncarve();
    const SceneObject& o = Owner();
    NavCarveShape shape;
    // A mirrored object has negative scale, but extents must stay positive.
    const Vec3 scale = glm::abs(o.LossyScale());
    shape.box = Shape == NavObstacleShape::Box;
    shape.center = o.TransformPoint(Center);
    if (shape.box) {
        shape.halfExtents = Size * scale * 0.5f;
        Vec3 fwd = o.Forward();
        // Just the heading is kept: a tilted box carves as an upright one.
        shape.yawRadians = std::atan2(fwd.x, fwd.z);
    } else {
        shape.halfExtents = {Size.x * std::max(scale.x, scale.z) * 0.5f, Size.y * scale.y * 0.5f, 0};
    }
    m_carveId = NavigationSystem::Get().Carve(shape);
    m_carved = true;
    m_carvedAt = o.Position();
    m_carvedRotation = o.Rotation();
    m_carvedSize = Size;
    m_carvedCenter = Center;
    m_carvedShape = Shape;
}

void NavObstacle::Uncarve() {
    if (!m_carved) return;
    if (auto* s = NavigationSystem::TryGet()) s->Uncarve(m_carveId);
    m_carved = false;
}

void NavObstacle::Tick(float seconds) {
    const SceneObject& o = Owner();
    const Vec3 p = o.Position();
    if (Distance(p, m_lastPosition) > 1e-4f)
        m_restTime = 0;
    else
        m_restTime += seconds;
    m_lastPosition = p;
    if (!Carving) return Uncarve();

    // A new size or shape (set just after adding, as builders do) carves again at once.
    if (m_carved && (Size != m_carvedSize || Center != m_carvedCenter || Shape != m_carvedShape)) return Carve();
    // Measured from the carved pose, so drift too slow to reset the rest time still adds up here.
    const bool moved = Distance(p, m_carvedAt) > MoveThreshold || Angle(o.Rotation(), m_carvedRotation) > 1.0f;
    if (CarveOnlyStationary) {
        const bool resting = m_restTime >= TimeToStationary;
        if (m_carved && moved) Uncarve();  // a moving obstacle stops carving
        if (!m_carved && resting) Carve();
    } else if (!m_carved || moved) {
        Carve();
    }
}

}  // namespace engine
