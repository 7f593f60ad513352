/*
 * Plans paths either at once in SetDestination or over several frames through Replan; both end in
 * SetPath, which reads the corners and sets when the next plan is due. The physics step takes in a
 * finished search, renews a due plan and drops corners as the body reaches them. Routines choose
 * the goals, one at a time, and share m_stoppingDistance and the destination fields. Trigger
 * callbacks keep the lists of sensed colliders, from which IsDirectionFree derives the free
 * sectors; a blocked way to the steering target starts ObstacleRoutine, which hands back to
 * following or roaming when it ends.
 */
#include "game/npc/arena/navigate_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/sector_manager.h"

namespace Brekko::AI {

namespace {
constexpr float kFollowCheckPeriod = 0.1f;  ///< s between checks of a followed target
constexpr float kFollowSameSpot = 0.05f;    ///< m
constexpr int kRoamingDraws = 10;
constexpr float kDistanceSpread = 8;  ///< the roaming range over the distance draw's deviation
constexpr float kStepAside = 1;       ///< m to the point picked in a free sector
}  // namespace

// The reserve is needed, not just a saving: ReadCorners grows the array by doubling its capacity,
// and doubling 0 would loop for ever.
NavigateAgent::NavigateAgent() : m_currentCoroutine(*this) { m_corners.reserve(FirstCornerCapacity); }

// Remembers the configured distance, because the follow and obstacle routines overwrite
// m_stoppingDistance and OnEnable has to put it back.
void NavigateAgent::OnCreate() { defaultStoppingDistance = m_stoppingDistance; }

void NavigateAgent::OnEnable() {
    m_stoppingDistance = defaultStoppingDistance;
    m_currentCoroutine.Continue();
}

void NavigateAgent::OnDisable() {
    CancelReplan();
    m_currentCoroutine.Stop();
}

// ---------------------------------------------------------------- planning

const engine::NavQueryFilter& NavigateAgent::QueryFilter() {
    // Built on first use and then reused. The setters clear the flag, so a direct write to
    // m_areaMask or m_agentType after that does not reach the queries.
    if (!m_hasQueryFilter) {
        m_queryFilter = {};
        m_queryFilter.agentTypeID = m_agentType;
        m_queryFilter.areaMask = m_areaMask;
        m_hasQueryFilter = true;
    }
    return m_queryFilter;
}

void NavigateAgent::SetAreaMask(int mask) {
    if (mask == m_areaMask) return;
    const int old = m_areaMask;
    m_areaMask = mask;
    // Cleared before the event, so a listener that plans at once already searches with the new
    // mask. The current path is not re-planned here.
    m_hasQueryFilter = false;
    OnAreaMaskUpdate.Raise(old, mask);
}

void NavigateAgent::SetAgentTypeID(int type) {
    if (type == m_agentType) return;
    const int old = m_agentType;
    m_agentType = type;
    m_hasQueryFilter = false;
    OnAgentTypeUpdate.Raise(old, type);
}

void NavigateAgent::SetDestination(const engine::Vec3& point) {
    // A queued search that finished later would replace the path planned here with one to an older
    // goal.
    CancelReplan();
    const engine::Vec3 from = Owner().Position();
    if (!engine::NavMesh::CalculatePath(from, point, QueryFilter(), m_path)) {
        engine::NavHit hit;
        if (engine::NavMesh::SamplePosition(point, hit, SampleRadius, QueryFilter()))
            engine::NavMesh::CalculatePath(from, hit.position, QueryFilter(), m_path);
    }
    // The point as asked is kept, not the sampled one, so later plans try the real goal again and
    // FollowCheck compares the target with where it stood.
    m_destinationPosition = point;
    m_hasDestination = true;
    SetPath(m_path);
}

void NavigateAgent::Replan(const engine::Vec3& point) {
    // One search at a time: a newer goal is dropped while one is pending, and a later check asks
    // again with the position of that moment.
    if (m_replanning) return;
    // A near plan is cheap and must follow a close target at once; only far ones wait their turn in the queue.
    if (!IsFarPlan()) return SetDestination(point);
    m_replanning = true;
    m_replanSampled = false;
    m_replanPoint = point;
    // A search that cannot even start goes straight to the sampled goal, without waiting for a
    // failed poll.
    if (!m_replan.Start(Owner().Position(), point, QueryFilter())) ReplanToSample();
    PollReplan();
}

void NavigateAgent::ReplanToSample() {
    // As SetDestination does: a goal off the mesh is taken at the nearest mesh point round it.
    m_replanSampled = true;
    engine::NavHit hit;
    if (engine::NavMesh::SamplePosition(m_replanPoint, hit, SampleRadius, QueryFilter()))
        m_replan.Start(Owner().Position(), hit.position, QueryFilter());
}

void NavigateAgent::PollReplan() {
    if (!m_replanning) return;
    engine::NavPath path;
    const engine::NavPathRequestState state = m_replan.Poll(path);
    if (state == engine::NavPathRequestState::Pending) return;
    // Only the first failure leads to a sampled goal. m_replanSampled is then set, so the call
    // below recurses once at most, and a second failure is taken as the result.
    if (state == engine::NavPathRequestState::Failed && !m_replanSampled) {
        ReplanToSample();
        return PollReplan();
    }
    m_replanning = false;
    m_path = std::move(path);
    m_destinationPosition = m_replanPoint;
    m_hasDestination = true;
    SetPath(m_path);
}

void NavigateAgent::CancelReplan() {
    m_replan.Cancel();
    m_replanning = false;
}

bool NavigateAgent::SetPath(const engine::NavPath& path) {
    // SetDestination and PollReplan pass m_path itself, which needs no copy; a path from outside
    // is copied in.
    if (&path != &m_path) m_path = path;
    ReadCorners();
    // Holds the time the next plan is due, not that of the last one: set at 12.0 s, a complete 18
    // m path is due again at 12.2 and one short of its goal at 13.0. The corners must be read
    // first, as IsFarPlan measures them.
    lastRecalculateTime = engine::Time::GameTime() + (IsFarPlan() ? FarRecalculateTime : m_RecalculateTime);
    return true;
}

bool NavigateAgent::IsFarPlan() const {
    // Without corners the remaining distance is infinite, so an agent that has no path, or has
    // just used one up, counts as far too.
    return m_path.status != engine::NavPathStatus::Complete || RemainingDistance() > FarPlanDistance;
}

bool NavigateAgent::IsAsleep() const {
    // Without a sector manager the agent is never asleep.
    auto* sectors = Game::GlobalComponent::SectorManager::TryInstance();
    return sectors && !sectors->IsInActiveSector(Owner().Position());
}

void NavigateAgent::ReadCorners() {
    // Doubles the array until every corner fits.
    for (;;) {
        // The size follows the capacity, so the whole array can be filled. With 10 places and 25
        // corners it grows to 20, then 40, and the third read fits; entries past m_cornersCount
        // are padding.
        m_corners.resize(m_corners.capacity());
        const int n = m_path.GetCornersNonAlloc(m_corners.data(), static_cast<int>(m_corners.size()));
        if (n < static_cast<int>(m_path.corners.size())) {
            m_corners.reserve(m_corners.capacity() * 2);
            continue;
        }
        m_cornersCount = n;
        // The mesh lies a little above the ground it was baked from; measured from the agent's feet, the path
        // keeps its slopes but not that lift, or a corner would never come within the stopping distance.
        if (n > 0) {
            // Corner 0 at height 2.08 over feet at 2.00 gives a lift of 0.08, so a corner at 3.08
            // becomes 3.00. m_path keeps the unshifted heights.
            const float lift = m_corners[0].y - Owner().Position().y;
            for (int i = 0; i < n; ++i) m_corners[size_t(i)].y -= lift;
        }
        return;
    }
}

int NavigateAgent::GetCornersNonAlloc(std::vector<engine::Vec3>& out) const {
    // The caller's vector is not resized: its size is the limit, and an empty one receives
    // nothing.
    const int n = std::min(m_cornersCount, static_cast<int>(out.size()));
    std::copy_n(m_corners.begin(), n, out.begin());
    return n;
}

bool NavigateAgent::NextSteeringTarget() {
    if (m_cornersCount > 2) {
        // Corner 0 stands for the agent, so the corner reached is number 1: {A, B, C} becomes {A,
        // C, 0} with a count of 2. The added zero keeps the array's size.
        m_corners.erase(m_corners.begin() + 1);
        m_corners.push_back(engine::Vec3{0});
        --m_cornersCount;
        return true;
    }
    // The last corner was reached. A count of 0 is what HasReachedDestination reads as arrival.
    m_path.corners.clear();
    m_cornersCount = 0;
    return false;
}

void NavigateAgent::PhysicsStep() {
    // Polled first, so that a finished search is steered by in this same step and sets the next
    // due time before that is tested.
    PollReplan();
    if (m_hasDestination && engine::Time::GameTime() > lastRecalculateTime && !IsAsleep()) Replan(Destination());
    if (m_cornersCount == 0) return;
    // The path's start moves with the body, so RemainingDistance measures from where the agent is
    // now.
    m_corners[0] = Owner().Position();
    // At most one corner is passed in a step; the event is raised when the last one is.
    if (SteeringDistance() < m_stoppingDistance && !NextSteeringTarget()) OnPathWillPass.Raise();
}

engine::Vec3 NavigateAgent::SteeringTarget() const { return m_cornersCount >= 2 ? m_corners[1] : Owner().Position(); }

float NavigateAgent::SteeringDistance() {
    m_steeringDistance = glm::length(SteeringTarget() - Owner().Position());
    return m_steeringDistance;
}

float NavigateAgent::RemainingDistance() const {
    // Infinity keeps a missing path from looking like an arrival at distance 0.
    if (m_cornersCount < 2 || m_path.status == engine::NavPathStatus::Invalid)
        return std::numeric_limits<float>::infinity();
    float sum = 0;
    // Measured along the corners: from (0, 0, 0) by (3, 0, 0) to (3, 0, 4) it is 7, not the
    // straight 5.
    for (int i = 1; i < m_cornersCount; ++i) sum += glm::length(m_corners[size_t(i)] - m_corners[size_t(i - 1)]);
    return sum;
}

bool NavigateAgent::HasReachedDestination() const {
    // No corners counts as arrived, which also lets a new agent pick its first roaming point at
    // once.
    if (m_cornersCount == 0) return true;
    const float remaining = RemainingDistance();
    if (std::isfinite(remaining) && m_path.status == engine::NavPathStatus::Complete && remaining <= m_stoppingDistance)
        return true;
    return remaining == 0;
}

engine::Vec3 NavigateAgent::Destination() const {
    // A live target wins over the stored point, so a due plan heads for where the target is now.
    if (auto* target = m_destinationTarget.TryGet()) return target->Position();
    return m_hasDestination ? m_destinationPosition : Owner().Position();
}

// The path is kept; the next physics step moves its first corner to the new place.
void NavigateAgent::Warp(const engine::Vec3& point) { Owner().SetPosition(point); }

// ---------------------------------------------------------------- routines

EnumeratorCreater NavigateAgent::Maker(RoutineId id) {
    // Equality goes by owner and id and ignores the function, so a maker built on the spot can be
    // compared with the current one.
    switch (id) {
        case FollowRoutineId:
            return {this, id, [this] { return FollowRoutine(); }};
        case RoamingRoutineId:
            return {this, id, [this] { return RoamingRoutine(); }};
        case ObstacleRoutineId:
            return {this, id, [this] { return ObstacleRoutine(); }};
    }
    return {};
}

void NavigateAgent::RunRoutine(RoutineId id) {
    m_currentCoroutine.SetCoroutine(Maker(id), Owner().ActiveInHierarchy());
}

void NavigateAgent::FollowTarget(engine::SceneObject* target, float radius, std::function<engine::Vec3()> velocity) {
    m_destinationTarget = target;
    _targetVelocity = engine::Vec3{0};
    _targetVelocityFunction =
        velocity ? std::move(velocity) : std::function<engine::Vec3()>([this] { return _targetVelocity; });
    _radiusFollow = std::max(0.0f, radius);
    if (!Owner().ActiveInHierarchy()) return;
    if (target) {
        m_hasDestination = true;
        // If following is already running this changes nothing, and the routine picks up the new
        // target on its next step.
        RunRoutine(FollowRoutineId);
        return;
    }
    // Both are needed to end planning: the flag stops the physics step's renewals, and the cancel
    // drops a search already queued. Only a follow routine is reset, so roaming or stepping aside
    // goes on.
    m_hasDestination = false;
    CancelReplan();
    if (m_currentCoroutine.CurrentCreater() == Maker(FollowRoutineId)) m_currentCoroutine.Reset();
}

engine::SceneObject* NavigateAgent::Target() const { return m_destinationTarget.TryGet(); }

void NavigateAgent::SetWalkPath() { RunRoutine(RoamingRoutineId); }

void NavigateAgent::Stop() { m_currentCoroutine.Stop(); }

void NavigateAgent::FollowCheck(float& timer, bool periodic) {
    timer = 0;
    auto* target = m_destinationTarget.TryGet();
    if (!target) return;
    const engine::Vec3 at = target->Position();
    if (glm::length(at - m_destinationPosition) <= kFollowSameSpot ||
        glm::length(at - Owner().Position()) > m_stoppingDistance) {
        // The opening check plans at once, so the routine need not wait in the queue for its first
        // path.
        if (periodic)
            Replan(at);
        else
            SetDestination(at);
    }
}

engine::Routine NavigateAgent::FollowRoutine() {
    m_stoppingDistance = _radiusFollow;
    float timer = 0;
    auto* first = m_destinationTarget.TryGet();
    engine::Vec3 remembered = first ? first->Position() : Owner().Position();
    FollowCheck(timer, false);
    for (;;) {
        co_await engine::NextPhysicsStep();
        // Looked up again after every wait, since the target may have been destroyed or exchanged
        // meanwhile.
        auto* target = m_destinationTarget.TryGet();
        if (!target) {
            // A destroyed target counts as none.
            m_hasDestination = false;
            co_return;
        }
        _targetVelocity = target->Position() - remembered;
        remembered = target->Position();
        timer += engine::Time::FixedDeltaTime();
        // A far plan waits for its own time; a near one follows the target's every move.
        const bool due = !IsFarPlan() || engine::Time::GameTime() > lastRecalculateTime;
        if (timer >= kFollowCheckPeriod && due && !IsAsleep()) FollowCheck(timer, true);
    }
}

void NavigateAgent::PickRoamingTarget() {
    const float angle = NormalRandom::Range(angleGausParam, kRoamingDraws) + DiractionAngle;
    distanceGausParam.LeftBord = MinDistanceWalkTarget;
    distanceGausParam.RightBord = MaxDistanceWalkTarget;
    distanceGausParam.Mean = MaxDistanceWalkTarget;
    // With the default range of 2 to 10 m the deviation is (10 - 2) / 8 = 1 round a mean of 10,
    // which favours long steps.
    distanceGausParam.Deviation = (MaxDistanceWalkTarget - MinDistanceWalkTarget) / kDistanceSpread;
    const float distance = NormalRandom::Range(distanceGausParam, kRoamingDraws);
    // Angle 0 is the agent's own +z and a quarter turn its +x: a distance of 4 gives (0, 0, 4) and
    // (4, 0, 0). The rotation then turns this into world axes.
    const engine::Vec3 local{std::sin(angle) * distance, 0, std::cos(angle) * distance};
    const engine::Vec3 point = Owner().Position() + Owner().Rotation() * local;
    engine::NavHit hit;
    // With no mesh in reach the old path stays, and an agent that has arrived draws again next
    // frame.
    if (engine::NavMesh::SamplePosition(point, hit, MaxDistanceWalkTarget, QueryFilter())) SetDestination(hit.position);
}

engine::Routine NavigateAgent::RoamingRoutine() {
    for (;;) {
        if (HasReachedDestination() || forcedUpdate) {
            angleGausParam = defaultAngleGausParam;
            PickRoamingTarget();
            forcedUpdate = false;
            // The added angle bends one pick only; the next is drawn round the agent's heading
            // again.
            DiractionAngle = 0;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine NavigateAgent::ObstacleRoutine() {
    const float remembered = m_stoppingDistance;
    m_stoppingDistance = ObstacleStoppingDistance;
    float elapsed = 0;
    for (;;) {
        PruneObstacles();
        if (!freeCollisionBorders.empty()) {
            auto& random = engine::Random::Shared();
            const auto& sector =
                freeCollisionBorders[size_t(random.Range(0, static_cast<int>(freeCollisionBorders.size())))];
            const float left = sector->Left->AngleNorm;
            const float right = sector->Right->AngleNorm;
            // A sector may run through 180: from 150 to -150 the width is (-150 + 360) - 150 = 60.
            // Equal sides give the full 360.
            const float width = (right > left ? right : right + 360) - left;
            const float u = std::min(random.Range(0.0f, width), std::nextafter(width, 0.0f));
            const float theta = glm::radians(left + u / 2);
            // atan2(z, x) measures toward +z, so the free direction is (cos, 0, +sin).
            SetDestination(Owner().Position() + engine::Vec3{std::cos(theta), 0, std::sin(theta)} * kStepAside);
            while (elapsed < ObstaclePreventionTime && !HasReachedDestination()) {
                co_await engine::NextPhysicsStep();
                elapsed += engine::Time::FixedDeltaTime();
            }
            // Time over the limit counts toward the next step aside: 0.22 s leaves 0.02. Arriving
            // early starts again from 0.
            elapsed = elapsed > ObstaclePreventionTime ? elapsed - ObstaclePreventionTime : 0;
        } else {
            // Boxed in: keep the destination and look again next step; give up after the prevention time.
            elapsed += engine::Time::FixedDeltaTime();
        }
        co_await engine::NextPhysicsStep();
        // Colliders may have gone during the wait, and the tests below must not count them.
        PruneObstacles();
        const bool boxedInTooLong =
            freeCollisionBorders.empty() && (elapsed >= ObstaclePreventionTime || collisionCollisers.empty());
        if (dynamicColliders.empty() || HasReachedDestination() || boxedInTooLong) {
            // Restored before the switch, so that it cannot overwrite the radius FollowRoutine
            // sets for itself. RunRoutine replaces this very routine, which therefore ends at
            // once.
            m_stoppingDistance = remembered;
            RunRoutine(m_destinationTarget ? FollowRoutineId : RoamingRoutineId);
            co_return;
        }
        // Called for its side effect of refreshing the free sectors; the answer is not used.
        if (freeCollisionBorders.empty()) IsDirectionFree(SteeringTarget() - Owner().Position());
    }
}

// ---------------------------------------------------------------- obstacles

bool NavigateAgent::InMask(const engine::Collider& c) const { return dynamicObstacleMask.Contains(c.Owner().Layer()); }

bool NavigateAgent::Listed(const std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider& c) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.TryGet() == &c; });
}

void NavigateAgent::AddOnce(std::vector<engine::Ref<engine::Collider>>& list, engine::Collider& c) {
    if (!Listed(list, c)) list.emplace_back(c);
}

void NavigateAgent::RemoveFrom(std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider& c) {
    std::erase_if(list, [&](const auto& r) { return r.TryGet() == &c; });
}

void NavigateAgent::PruneObstacles() {
    auto gone = [](const engine::Ref<engine::Collider>& r) {
        auto* c = r.TryGet();
        return !c || !c->IsActiveAndEnabled();
    };
    std::erase_if(dynamicColliders, gone);
    // ignoreColliders is left alone, so an ignored collider that is switched off and on again
    // stays ignored.
    std::erase_if(collisionCollisers, gone);
}

bool NavigateAgent::IsOwnPart(const engine::Collider& c) const {
    const auto* body = c.AttachedRigidbody();
    // Without the null test, an agent with no body would take every collider without one for its
    // own part.
    return body && body == Owner().GetInParent<engine::Rigidbody>();
}

void NavigateAgent::OnTriggerEnter(engine::Collider& other) {
    // The agent's own body is no obstacle, though a trigger riding a body still feels that body's parts.
    if (!Enabled() || m_ignoreDynamicObstacle || other.IsTrigger() || !InMask(other) || IsOwnPart(other)) return;
    // dynamicColliders holds all that is sensed, collisionCollisers only what is not ignored.
    // Keeping both lets an ignored collider block again while it is still inside.
    AddOnce(dynamicColliders, other);
    if (!Listed(ignoreColliders, other)) AddOnce(collisionCollisers, other);
}

void NavigateAgent::OnTriggerStay(engine::Collider&) {
    // A step aside under way finishes by itself; restarting it here would lose its timing.
    if (m_currentCoroutine.CurrentCreater() == Maker(ObstacleRoutineId) || collisionCollisers.empty()) return;
    if (!IsDirectionFree(SteeringTarget() - Owner().Position())) RunRoutine(ObstacleRoutineId);
}

void NavigateAgent::OnTriggerExit(engine::Collider& other) {
    // The ignore flag is not tested as on entry: it may have been set since, and the collider must
    // still leave the lists.
    if (!InMask(other)) return;
    RemoveFrom(collisionCollisers, other);
    RemoveFrom(dynamicColliders, other);
}

bool NavigateAgent::IsDirectionFree(const engine::Vec3& direction) {
    // Pruning comes first, as the loop below hands on bare pointers and must not meet a destroyed
    // collider.
    PruneObstacles();
    if (engine::Time::GameTime() > collisionBordersUpdateTime) {
        std::vector<engine::Collider*> colliders;
        for (const auto& r : collisionCollisers) colliders.push_back(r.TryGet());
        freeCollisionBorders = ColliderUtility::Inverse(ColliderUtility::GetBorderInfo(colliders, Owner().Position()));
        collisionBordersUpdateTime = engine::Time::GameTime() + engine::Time::FixedDeltaTime();
    }
    // Tested after the refresh, so the stored sectors are brought up to date even for a zero
    // direction, which has no angle to test.
    if (glm::length(direction) == 0 || collisionCollisers.empty()) {
        collisionBordersNotContains = true;
        return true;
    }
    collisionBordersNotContains =
        ColliderUtility::Contains(freeCollisionBorders, ColliderUtility::GroundAngle(direction));
    return collisionBordersNotContains;
}

void NavigateAgent::AddIgnoreCollider(engine::Collider& collider) {
    AddOnce(ignoreColliders, collider);
    // It stays in dynamicColliders, where RemoveIgnoreCollider looks for it.
    RemoveFrom(collisionCollisers, collider);
}

void NavigateAgent::AddIgnoreColliders(const std::vector<engine::Collider*>& colliders) {
    for (auto* c : colliders)
        if (c && !c->IsTrigger()) AddIgnoreCollider(*c);
}

void NavigateAgent::RemoveIgnoreCollider(engine::Collider& collider) {
    RemoveFrom(ignoreColliders, collider);
    // Only a collider still inside the volume blocks again; one outside is listed when it next
    // enters.
    if (Listed(dynamicColliders, collider) && !Listed(collisionCollisers, collider))
        collisionCollisers.emplace_back(collider);
}

void NavigateAgent::RemoveIgnoreColliders(const std::vector<engine::Collider*>& colliders) {
    for (auto* c : colliders)
        if (c) RemoveIgnoreCollider(*c);
}

}  // namespace Brekko::AI
