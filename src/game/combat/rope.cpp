#include "game/combat/rope.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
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
    Draw();
}

void Rope::OnCreate() { m_line = Owner().Get<engine::LineRenderer>(); }

// The line flies out as a coil that straightens as it reaches its end.
void Rope::Draw() {
    auto* line = m_line.TryGet();
    if (!line) return;
    line->SetEnabled(m_state != RopeLineState::Idle);
    if (m_state == RopeLineState::Idle) return;
    const engine::Vec3 start = Owner().Position();
    const engine::Vec3 end = EndPoint();
    const engine::Vec3 along = end - start;
    engine::Vec3 side = engine::Normalized(glm::cross(along, engine::Vec3{0, 1, 0}));
    if (engine::SqrMagnitude(side) == 0) side = {1, 0, 0};
    const engine::Vec3 up = engine::Normalized(glm::cross(side, along));
    const float coil = m_state == RopeLineState::Expanding ? kCoilRadius * (1 - m_extent) : 0.0f;
    std::vector<engine::Vec3> points;
    points.reserve(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
        const float t = float(i) / float(kLinePoints - 1);
        const float a = t * kCoilTurns * 6.2831853f;
        const float fade = std::sin(t * 3.1415927f);
        points.push_back(start + along * t + (side * std::cos(a) + up * std::sin(a)) * coil * fade);
    }
    line->SetPositions(std::move(points));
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
        default:
            break;
    }
    Draw();
}

}  // namespace Game
