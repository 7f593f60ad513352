/*
 * Draws a rope shot as a line that changes shape over time. A shot call sets the target and the
 * rope's pose, then Begin builds the spiral once and starts the clock; FrameStep moves the state
 * on from growing to straightening, and then to a held line or a fade. The stages share startTime,
 * the stored whole line and the visible share, and each running stage first puts the rope back at
 * the hook, facing the target.
 */
#include "game/combat/rope.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Game::RopeNamespace {

float CPoint::x() const { return r * std::cos(phi); }
float CPoint::y() const { return r * std::sin(phi); }

std::vector<engine::Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float a = std::min(distance, maxL);
    // Only the first maxL metres spiral. At a distance of 30 that is 200 points up to 20 m, with a
    // radius starting near 0.1 and shrinking by about 0.0005 a point, then one straight stretch to
    // the last point at 30.
    const float k = std::tan(maxR / maxL);
    const int n = static_cast<int>(a / dz);
    list.clear();
    curR = curPhi = curZ = 0;
    list.emplace_back(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        curPhi += phiSpeed;
        curZ += dz;
        curR = curR >= 0 ? k * (a - curZ) : 0;
        list.emplace_back(curR, curPhi, curZ);
    }
    list.emplace_back(0, 0, distance);
    points.clear();
    for (const CPoint& p : list) points.push_back(p.ToVector3());
    return points;
}

std::vector<engine::Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<engine::Vec3> out;
    out.reserve(list.size());
    // Angle and distance stay as CreateCurve left them in list, and only the radius shrinks: a
    // progress of 0.25 keeps three quarters of it, and 1 puts each point on the axis.
    for (const CPoint& p : list) out.push_back(p.decreaseR(progress).ToVector3());
    return out;
}

namespace {
/// The line from its first point up to `share` of its length, the last point cut where that length ends.
std::vector<engine::Vec3> LeadingPart(const std::vector<engine::Vec3>& points, float share) {
    if (points.size() < 2 || share >= 1) return points;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // For points at 0, 4 and 10 along a line and a share of 0.5, 5 m are left to draw. The first
    // step uses up 4, and the second is cut at a sixth of its 6 m, ending the line at 5.
    float left = total * share;
    std::vector<engine::Vec3> out{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const float step = glm::length(points[i] - points[i - 1]);
        if (step >= left) {
            // Two equal points make a step of zero, which must not become a divisor.
            out.push_back(points[i - 1] + (points[i] - points[i - 1]) * (step > 0 ? left / step : 0.0f));
            break;
        }
        left -= step;
        out.push_back(points[i]);
    }
    return out;
}
}  // namespace

bool Rope::RopeEnabled() const {
    const auto* line = lr.TryGet();
    return line && line->Enabled();
}

float Rope::Now() const { return static_cast<float>(engine::Time::GameTime()); }

void Rope::OnStart() {
    state = State::disabled;
    if (!HookPlaceholder) HookPlaceholder = &Owner();
    lr = Get<engine::LineRenderer>();
    maker = std::make_unique<RopePointsMaker>(kPhiSpeed, kMaxR, kMaxL, kDz);
    if (auto* line = lr.TryGet()) {
        line->UseWorldSpace = false;
        mat = line->SharedMaterial();
        line->SetEnabled(false);
    }
}

engine::Vec3 Rope::Target() const {
    // The offset is added in world axes, so turning the target object does not swing the rope's
    // end.
    if (const engine::SceneObject* m = movingTarget.TryGet()) return m->Position() + offset;
    return staticTarget;
}

void Rope::FollowHook() {
    if (const engine::SceneObject* hook = HookPlaceholder.TryGet(); hook && hook != &Owner())
        Owner().SetPosition(hook->Position());
    // Measured after the move to the hook, so the rotation fits the new position. A target on top
    // of the rope gives no direction to face, and the old rotation stays.
    const engine::Vec3 to = Target() - Owner().Position();
    if (glm::length(to) > 1e-5f) Owner().SetRotation(engine::LookRotation(to));
}

void Rope::Begin(float increaseTime, float straightenTime) {
    increasingTime = increaseTime;
    straighteningTime = straightenTime;
    if (!maker) maker = std::make_unique<RopePointsMaker>(kPhiSpeed, kMaxR, kMaxL, kDz);
    // The length is taken from the rope's present position, so callers must place the rope and set
    // its target first. Progress goes to zero before the line is enabled, which keeps a
    // full-length line from flashing up.
    Show(maker->CreateCurve(glm::length(Target() - Owner().Position())));
    SetRopeExpandProgress(0);
    startTime = Now();
    state = State::increasing;
    if (auto* line = lr.TryGet()) line->SetEnabled(true);
}

void Rope::ShootTarget(const engine::Vec3& targetPoint, float increaseTime, float straightenTime, bool) {
    movingTarget = {};
    staticTarget = targetPoint;
    FollowHook();
    if (glm::length(targetPoint - Owner().Position()) <= kMinShotDistance) return;
    failShoot = false;
    Begin(increaseTime, straightenTime);
}

void Rope::ShootMovingTarget(engine::SceneObject& target, const engine::Vec3& targetOffset, float increaseTime,
                             float straightenTime, bool) {
    movingTarget = &target;
    offset = targetOffset;
    FollowHook();
    failShoot = false;
    Begin(increaseTime, straightenTime);
}

void Rope::ShootFail(const engine::Vec3& direction, float maxDistance, float increaseTime, float straightenTime, bool) {
    failShoot = true;
    if (const engine::SceneObject* hook = HookPlaceholder.TryGet(); hook && hook != &Owner())
        Owner().SetPosition(hook->Position());
    Owner().SetRotation(engine::LookRotation(direction));
    // The target rides on the rope itself, so the miss keeps pointing the way it was shot.
    movingTarget = &Owner();
    offset = engine::Normalized(direction) * maxDistance;
    Begin(increaseTime, straightenTime);
}

void Rope::Decrease() {
    // The fade measures its time from startTime, so the clock restarts here.
    startTime = Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (auto* line = lr.TryGet()) line->SetEnabled(false);
}

void Rope::SetRopeExpandProgress(float progress) {
    m_progress = engine::Clamp01(progress);
    if (mat) mat->SetFloat("_Progress", m_progress);
    // The argument is a copy of m_points, so Show can move it back into the same member.
    Show(m_points);
}

void Rope::Show(std::vector<engine::Vec3> points) {
    m_points = std::move(points);
    auto* line = lr.TryGet();
    if (!line) return;
    line->SetPositions(LeadingPart(m_points, m_progress));
}

void Rope::FrameStep() {
    const float now = Now();
    switch (state) {
        case State::increasing:
            FollowHook();
            t = increasingTime > 0 ? engine::Clamp01((now - startTime) / increasingTime) : 1;
            SetRopeExpandProgress(t);
            if (t >= 1) state = State::straightening;
            break;
        case State::straightening:
            FollowHook();
            // Both opening stages count from the same startTime. With 0.5 s each and a start at
            // 10, the time 10.75 gives 0.5 here, half the spiral's radius. A duration of zero
            // finishes at once instead of dividing.
            t = straighteningTime > 0 ? engine::Clamp01((now - startTime - increasingTime) / straighteningTime) : 1;
            if (maker) Show(maker->straighteningPoints(t));
            if (t >= 1) {
                // Straight now: two points, from the hook to the target in the rope's own space.
                const engine::Vec3 end = Owner().InverseTransformPoint(Target());
                Show({engine::Vec3{0}, end});
                if (failShoot) {
                    // A miss fades from here, as a whole line.
                    startTime = now;
                    state = State::dragDecreasing;
                } else {
                    state = State::decreasing;
                }
            }
            break;
        case State::decreasing:
            FollowHook();
            // Rebuilt at each step because the target may move. No timer ends this state: it lasts
            // until Decrease, Disable or a new shot.
            Show({engine::Vec3{0}, Owner().InverseTransformPoint(Target())});
            break;
        case State::dragDecreasing:
            FollowHook();
            t = dragDecreasingTime > 0 ? engine::Clamp01((now - startTime) / dragDecreasingTime) : 1;
            // The far end draws back toward the hook: a quarter of the way through the fade, an 8
            // m line shows its first 6 m.
            SetRopeExpandProgress(1 - t);
            if (t >= 1) Disable();
            break;
        case State::disabled:
        case State::fail:
            break;
    }
}

}  // namespace Game::RopeNamespace
