#pragma once
// The rope line from the hero's hand: shot at a point, at a moving object, or missing; then retracted.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

namespace Game {

enum class RopeLineState { Idle, Expanding, Attached, Retracting };

class Rope : public engine::Component {
public:
    bool RopeEnabled() const { return m_state != RopeLineState::Idle; }
    RopeLineState State() const { return m_state; }
    /// Where the line ends this frame, in world space.
    engine::Vec3 EndPoint() const;

    void ShootTarget(const engine::Vec3& targetPoint, float expandTime, float straighteningTime, bool useDelay);
    void ShootMovingTarget(engine::SceneObject& target, const engine::Vec3& offset, float expandTime,
                           float straighteningTime, bool useDelay);
    void ShootFail(const engine::Vec3& direction, float distance, float expandTime, float straighteningTime,
                   bool useDelay);
    void Decrease();
    void Disable();

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    static constexpr float kMinLength = 1;       ///< m; nearer targets get no line
    static constexpr float kRetractTime = 0.2f;  ///< s
    static constexpr int kLinePoints = 14;
    static constexpr float kCoilRadius = 0.35f;  ///< m of the coil while the line flies out
    static constexpr float kCoilTurns = 3;
    void Draw();
    engine::Ref<engine::LineRenderer> m_line;

    RopeLineState m_state = RopeLineState::Idle;
    engine::Vec3 m_target{0};
    engine::Ref<engine::SceneObject> m_moving;
    engine::Vec3 m_offset{0};
    float m_expandTime = 0.2f, m_elapsed = 0;
    bool m_retractAfter = false;
    float m_extent = 0;  ///< 0..1 of the way out
};

/// Something that does its own thing when the rope pulls it (a lever, a crate that falls open).
class IRopeActivable {
public:
    virtual ~IRopeActivable() = default;
    virtual void Activate(engine::SceneObject& puller) = 0;
};

}  // namespace Game
