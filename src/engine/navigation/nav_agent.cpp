#include "engine/navigation/nav_agent.h"

#include <limits>

#include "engine/navigation/nav_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
constexpr float kCornerReach = 0.1f;     ///< m, horizontally, at which a corner counts as passed
constexpr float kOnMeshDistance = 1.0f;  ///< m from the surface at which the agent is on the mesh
constexpr float kWarpDistance = 2.0f;    ///< m a warp may move to find the surface
constexpr float kBrakeSeconds = 0.5f;    ///< of travel at full speed over which auto-braking slows down
constexpr float kCrawl = 0.1f;           ///< of full speed at least, so braking still arrives
constexpr float kSightSlack = 0.5f;      ///< m short of a corner at which a ray on the mesh still reaches it

float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

void NavAgent::OnEnable() {
    NavigationSystem::Get().Add(*this);
    m_velocity = Vec3{0};
}

void NavAgent::OnDisable() {
    ResetPath();
    if (auto* s = NavigationSystem::TryGet()) s->Remove(*this);
}

NavQueryFilter NavAgent::Filter() const {
    NavQueryFilter f;
    f.agentTypeID = AgentTypeID;
    f.areaMask = AreaMask;
    return f;
}

bool NavAgent::CalculatePath(const Vec3& target, NavPath& path) const {
    if (!IsActiveAndEnabled()) {
        path.Clear();
        return false;
    }
    return NavigationSystem::Get().CalculatePath(Owner().Position(), target, Filter(), path);
}

bool NavAgent::SetDestination(const Vec3& target) {
    if (!IsActiveAndEnabled()) return false;
    NavPath path;
    if (!CalculatePath(target, path)) return false;
    m_destination = target;
    m_hasDestination = true;
    m_replans = true;
    m_path = std::move(path);
    m_corner = 1;
    m_sinceReplan = 0;
    return true;
}

bool NavAgent::SetPath(const NavPath& path) {
    if (!IsActiveAndEnabled() || path.status == NavPathStatus::Invalid || path.corners.empty()) return false;
    m_path = path;
    m_corner = 1;
    m_destination = path.corners.back();
    m_hasDestination = true;
    m_replans = false;
    m_sinceReplan = 0;
    return true;
}

void NavAgent::ResetPath() {
    m_path.Clear();
    m_corner = 1;
    m_hasDestination = false;
    m_velocity = Vec3{0};
}

bool NavAgent::Warp(const Vec3& position) {
    if (!IsActiveAndEnabled()) return false;
    NavHit hit;
    if (!NavigationSystem::Get().SamplePosition(position, hit, kWarpDistance, Filter())) return false;
    Owner().SetPosition(hit.position);
    ResetPath();
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    if (!IsActiveAndEnabled()) return false;
    NavHit hit;
    return NavigationSystem::Get().SamplePosition(Owner().Position(), hit, kOnMeshDistance, Filter());
}

Vec3 NavAgent::Destination() const { return m_hasDestination ? m_destination : Owner().Position(); }

Vec3 NavAgent::SteeringTarget() const {
    if (!HasPath()) return Owner().Position();
    return m_path.corners[std::min(m_corner, m_path.corners.size() - 1)];
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return m_hasDestination ? std::numeric_limits<float>::infinity() : 0.0f;
    Vec3 at = Owner().Position();
    float sum = 0;
    for (size_t i = m_corner; i < m_path.corners.size(); ++i) {
        sum += Distance(at, m_path.corners[i]);
        at = m_path.corners[i];
    }
    return sum;
}

Vec3 NavAgent::DesiredVelocity() const {
    if (!HasPath() || IsStopped) return Vec3{0};
    const float remaining = RemainingDistance();
    if (remaining <= StoppingDistance) return Vec3{0};
    Vec3 dir = Normalized(SteeringTarget() - Owner().Position());
    float speed = Speed;
    const float brake = Speed * kBrakeSeconds;
    if (AutoBraking && brake > 0 && remaining - StoppingDistance < brake)
        speed *= std::max(kCrawl, (remaining - StoppingDistance) / brake);
    return dir * speed;
}

bool NavAgent::SamplePathPosition(int areaMask, float maxDistance, NavHit& hit) const {
    hit = NavHit{};
    Vec3 at = Owner().Position();
    hit.position = at;
    if (!HasPath()) return true;
    float travelled = 0;
    for (size_t i = m_corner; i < m_path.corners.size(); ++i) {
        const int area = i - 1 < m_path.areas.size() ? m_path.areas[i - 1] : kNavWalkableArea;
        const int bit = NavAreas::Mask(area);
        hit.mask = bit;
        if (!(areaMask & bit)) {
            hit.position = at;
            hit.distance = travelled;
            hit.hit = true;
            return true;
        }
        const Vec3 next = m_path.corners[i];
        const float leg = Distance(at, next);
        if (travelled + leg >= maxDistance) {
            hit.position = at + (next - at) * ((maxDistance - travelled) / std::max(leg, 1e-6f));
            hit.distance = maxDistance;
            return false;
        }
        travelled += leg;
        at = next;
    }
    hit.position = at;
    hit.distance = travelled;
    hit.hit = true;
    return true;
}

void NavAgent::Tick(float seconds) {
    if (!m_hasDestination) {
        m_velocity = Vec3{0};
        return;
    }
    m_sinceReplan += seconds;
    if (m_replans && m_sinceReplan >= ReplanPeriod) Replan();
    AdvanceCorners();
    if (UpdatePosition) Move(seconds);
}

void NavAgent::Replan() {
    m_sinceReplan = 0;
    NavPath path;
    // A failed plan (the agent stepped off the mesh) keeps the old path to steer back by.
    if (NavigationSystem::Get().CalculatePath(Owner().Position(), m_destination, Filter(), path)) {
        m_path = std::move(path);
        m_corner = 1;
    }
}

bool NavAgent::InSight(const Vec3& from, const Vec3& to) const {
    NavHit hit;
    // Corners lie on the mesh's edge, so a ray to one may stop at that very edge.
    return !NavigationSystem::Get().Raycast(from, to, hit, Filter()) || Flat(hit.position, to) < kSightSlack;
}

void NavAgent::AdvanceCorners() {
    if (!HasPath()) return;
    const Vec3 p = Owner().Position();
    m_path.corners[0] = p;
    // A corner is passed when the agent is on it, or already beyond it on the way to the next one.
    while (m_corner + 1 < m_path.corners.size()) {
        const Vec3& corner = m_path.corners[m_corner];
        const Vec3& after = m_path.corners[m_corner + 1];
        const bool on = Flat(p, corner) < std::max(kCornerReach, Radius * 0.5f);
        const bool beyond =
            glm::dot(Vec2(p.x - corner.x, p.z - corner.z), Vec2(after.x - corner.x, after.z - corner.z)) > 0;
        if (!on && !beyond) break;
        // Beside a corner round a wall's end along the next leg is not past it while the wall still stands between
        // the agent and the next corner: skipped, it would steer straight into the wall, for good.
        if (!on && !InSight(p, after)) break;
        ++m_corner;
    }
}

void NavAgent::Move(float seconds) {
    if (seconds <= 0) return;
    m_velocity = MoveTowards(m_velocity, DesiredVelocity(), Acceleration * seconds);
    SceneObject& o = Owner();
    Vec3 next = o.Position() + m_velocity * seconds;
    NavHit hit;
    if (NavigationSystem::Get().SamplePosition(next, hit, kOnMeshDistance, Filter())) next = hit.position;
    o.SetPosition(next);
    Vec3 flat{m_velocity.x, 0, m_velocity.z};
    if (UpdateRotation && SqrMagnitude(flat) > 1e-6f)
        o.SetRotation(RotateTowards(o.Rotation(), LookRotation(flat), AngularSpeed * seconds));
}

}  // namespace engine
