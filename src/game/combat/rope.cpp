#include "game/combat/rope.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game {

engine::Vec3 Rope::EndPoint() const {
    const engine::Vec3 start = Owner().Position();
    engine::Vec3 end = m_target;
    if (auto* m = m_moving.TryGet()) end = m->Position() + m_offset;
    return start + (end - start) * m_extent;
}

void Rope::ShootTarget(const engine::Vec3& targetPoint, float expandTime, float, bool) {
    if (engine::Distance(Owner().Position(), targetPoint) <= kMinLength) return;
    m_target = targetPoint;
    m_moving = nullptr;
    m_expandTime = expandTime;
    m_elapsed = 0;
    m_extent = 0;
    m_retractAfter = false;
    m_state = RopeLineState::Expanding;
}

void Rope::ShootMovingTarget(engine::SceneObject& target, const engine::Vec3& offset, float expandTime,
                             float straighteningTime, bool useDelay) {
    ShootTarget(target.Position() + offset, expandTime, straighteningTime, useDelay);
    m_moving = target;
    m_offset = offset;
}

void Rope::ShootFail(const engine::Vec3& direction, float distance, float expandTime, float straighteningTime,
                     bool useDelay) {
    ShootTarget(Owner().Position() + engine::Normalized(direction) * distance, expandTime, straighteningTime, useDelay);
    m_retractAfter = true;
}

void Rope::Decrease() {
    if (m_state != RopeLineState::Idle) m_state = RopeLineState::Retracting;
}

void Rope::Disable() {
    m_state = RopeLineState::Idle;
    m_extent = 0;
    m_moving = nullptr;
}

void Rope::FrameStep() {
    const float dt = engine::Time::DeltaTime();
    switch (m_state) {
        case RopeLineState::Expanding:
            m_elapsed += dt;
            m_extent = m_expandTime > 0 ? engine::Clamp01(m_elapsed / m_expandTime) : 1.0f;
            if (m_extent >= 1) m_state = m_retractAfter ? RopeLineState::Retracting : RopeLineState::Attached;
            break;
        case RopeLineState::Retracting:
            m_extent -= dt / kRetractTime;
            if (m_extent <= 0) Disable();
            break;
        default: break;
    }
}

}  // namespace Game
