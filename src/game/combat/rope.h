#pragma once
// The rope line from the hero's hand, only a picture: a shot grows as a thin spiral toward the target, straightens,
// then stays attached as a straight line that follows the target or, for a miss, fades away. The line is drawn in
// the rope object's own space, whose forward axis points at the target.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace Game::RopeNamespace {

/// A point round the rope's forward axis: radius, angle (radians) and distance along the axis.
class CPoint {
public:
    CPoint(float r, float phi, float z) : r(r), phi(phi), m_z(z) {}
    float r = 0;
    float phi = 0;
    float z() const { return m_z; }
    float x() const;
    float y() const;
    engine::Vec3 ToVector3() const { return {x(), y(), m_z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, m_z}; }

private:
    float m_z = 0;
};

/// The spiral a shot grows along: one turn every ten points, its radius shrinking to nothing at its end.
class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}
    float phiSpeed, maxR, maxL, dz;
    float curR = 0, curPhi = 0, curZ = 0;
    std::vector<CPoint> list;
    std::vector<engine::Vec3> points;

    std::vector<engine::Vec3> CreateCurve(float distance);
    std::vector<engine::Vec3> straighteningPoints(float progress) const;
};

enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

class Rope : public engine::Component {
public:
    static constexpr float kMinShotDistance = 1;     ///< m; nearer fixed points draw nothing
    static constexpr float kPhiSpeed = 0.62831855f;  ///< radians a point: a turn every ten
    static constexpr float kMaxR = 0.1f;
    static constexpr float kMaxL = 20;  ///< m of spiral; beyond it the rope runs straight
    static constexpr float kDz = 0.1f;  ///< m between points

    engine::Ref<engine::SceneObject> HookPlaceholder;
    State state = State::disabled;
    float increasingTime = 0.5f;      ///< s
    float straighteningTime = 0.5f;   ///< s
    float dragDecreasingTime = 0.1f;  ///< s
    float startTime = 0;
    bool failShoot = false;
    engine::Vec3 staticTarget{0};
    engine::Ref<engine::SceneObject> movingTarget;
    engine::Vec3 offset{0};
    float t = 0;

    bool RopeEnabled() const;
    void ShootTarget(const engine::Vec3& targetPoint, float increaseTime, float straightenTime, bool useDelay);
    void ShootMovingTarget(engine::SceneObject& target, const engine::Vec3& offset, float increaseTime,
                           float straightenTime, bool useDelay);
    void ShootFail(const engine::Vec3& direction, float maxDistance, float increaseTime, float straightenTime,
                   bool useDelay);
    void Decrease();
    void Disable();
    /// The visible share of the line from the hook, 0 to 1.
    void SetRopeExpandProgress(float progress);

protected:
    void OnStart() override;
    void FrameStep() override;

private:
    engine::Vec3 Target() const;
    void FollowHook();
    void Begin(float increaseTime, float straightenTime);
    float Now() const;
    void Show(std::vector<engine::Vec3> points);

    engine::Ref<engine::LineRenderer> lr;
    std::shared_ptr<engine::Material> mat;
    std::unique_ptr<RopePointsMaker> maker;
    std::vector<engine::Vec3> m_points;  ///< the whole line; the progress shows a leading part of it
    float m_progress = 1;
};

/// Something that does its own thing when the rope pulls it (a lever, a crate that falls open).
class IRopeActivable {
public:
    virtual ~IRopeActivable() = default;
    virtual void Activate(engine::SceneObject& puller) = 0;
};

}  // namespace Game::RopeNamespace
