#pragma once
// The arena NPC's path follower on the navigation mesh. It does not move the body: it plans, keeps the path's
// corners and moves its steering target on as corners are reached, and runs one of three routines: follow a
// target, roam to random points ahead, or step aside from obstacles its trigger volume senses.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_types.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "game/npc/arena/collider_utility.h"
#include "game/npc/arena/coroutine_setuper.h"
#include "game/npc/arena/normal_random.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Brekko::AI {

class NavigateAgent : public engine::Component {
public:
    static constexpr float ObstaclePreventionTime = 0.2f;    ///< s spent on one step aside
    static constexpr float ObstacleStoppingDistance = 0.3f;  ///< m
    static constexpr float minStopingDistance = 0.06f;       ///< m
    static constexpr float SampleRadius = 10;                ///< m searched round an off-mesh destination
    /// A plan longer than this, or one that falls short of its goal, is renewed only every FarRecalculateTime:
    /// far off the way changes little in a fraction of a second, and a goal out of reach searches the whole mesh.
    static constexpr float FarPlanDistance = 30;    ///< m
    static constexpr float FarRecalculateTime = 1;  ///< s
    static constexpr int FirstCornerCapacity = 10;

    int m_agentType = 0;
    int m_areaMask = engine::kNavAllAreas;
    float m_angularSpeed = 70;         ///< degrees/s; for callers, not used for motion here
    float m_stoppingDistance = 0.1f;   ///< m
    float MaxDistanceWalkTarget = 10;  ///< m: longest roaming step
    float MinDistanceWalkTarget = 2;   ///< m: shortest roaming step
    engine::LayerMask dynamicObstacleMask;
    float m_RecalculateTime = 0.2f;  ///< s between re-plans
    float _maxSpeed = 0;             ///< for callers, not used for motion here
    NormalRandom::GausParam defaultAngleGausParam{glm::pi<float>() / 2, 0, -glm::pi<float>(), glm::pi<float>()};
    bool forcedUpdate = false;  ///< a new roaming target at the next roaming step
    float DiractionAngle = 0;   ///< radians added to the next roaming angle

    engine::Event<bool> RunStateSwitch;
    engine::Event<int, int> OnAreaMaskUpdate;   ///< old, new
    engine::Event<int, int> OnAgentTypeUpdate;  ///< old, new
    engine::Event<> OnPathWillPass;

    NavigateAgent();

    void SetDestination(const engine::Vec3& point);
    bool SetPath(const engine::NavPath& path);
    void RecalculatePath() { SetDestination(Destination()); }
    /// Follows the target, re-planning as it moves; none stops following.
    void FollowTarget(engine::SceneObject* target, float radius = 0, std::function<engine::Vec3()> velocity = {});
    engine::SceneObject* Target() const;
    void SetTarget(engine::SceneObject* target) { FollowTarget(target); }
    /// Roams: random steps ahead, one after each arrival.
    void SetWalkPath();
    /// Stops the running routine, which enabling continues.
    void Stop();
    bool NextSteeringTarget();
    int GetCornersNonAlloc(std::vector<engine::Vec3>& out) const;

    void AddIgnoreCollider(engine::Collider& collider);
    void AddIgnoreColliders(const std::vector<engine::Collider*>& colliders);
    void RemoveIgnoreCollider(engine::Collider& collider);
    void RemoveIgnoreColliders(const std::vector<engine::Collider*>& colliders);
    void Warp(const engine::Vec3& point);
    void OnNavMesh(const engine::Vec3&) {}

    engine::NavPathStatus PathStatus() const { return m_path.status; }
    const engine::NavPath& Path() const { return m_path; }
    int AreaMask() const { return m_areaMask; }
    void SetAreaMask(int mask);
    int AgentTypeID() const { return m_agentType; }
    void SetAgentTypeID(int type);
    const engine::NavQueryFilter& QueryFilter();
    engine::Vec3 SteeringTarget() const;
    float SteeringDistance();
    float RemainingDistance() const;
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float d) { m_stoppingDistance = d; }
    bool IgnoreDynamiceObstacle() const { return m_ignoreDynamicObstacle; }
    void SetIgnoreDynamiceObstacle(bool ignore) { m_ignoreDynamicObstacle = ignore; }
    float AngularSpeed() const { return m_angularSpeed; }
    float MaxSpeed() const { return _maxSpeed; }
    float RadiusFollow() const { return _radiusFollow; }
    void SetRadiusFollow(float r) { _radiusFollow = std::max(0.0f, r); }
    bool HasPath() const { return m_cornersCount > 1; }
    bool HasReachedDestination() const;
    int CornersCount() const { return m_cornersCount; }
    bool IsOnNavMesh() const { return true; }
    bool HasDestination() const { return m_hasDestination; }
    /// The followed target's position, else the destination point; the agent's own position without one.
    engine::Vec3 Destination() const;
    const CoroutineSetuper& CurrentCoroutine() const { return m_currentCoroutine; }

    /// Outside the active sectors nothing round the agent runs: it plans nothing until its sector wakes.
    bool IsAsleep() const;
    /// The last plan was long or fell short of its goal, so the next one waits FarRecalculateTime.
    bool IsFarPlan() const;

    /// Whether the direction is free of sensed obstacles; recomputes the free sectors once a step.
    bool IsDirectionFree(const engine::Vec3& direction);
    const ColliderUtility::Borders& FreeCollisionBorders() const { return freeCollisionBorders; }
    int SensedObstacleCount() const { return static_cast<int>(collisionCollisers.size()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    enum RoutineId { FollowRoutineId, RoamingRoutineId, ObstacleRoutineId };

    engine::Routine FollowRoutine();
    engine::Routine RoamingRoutine();
    engine::Routine ObstacleRoutine();
    EnumeratorCreater Maker(RoutineId id);
    void RunRoutine(RoutineId id);
    void PickRoamingTarget();
    void FollowCheck(float& timer, bool periodic);
    /// A periodic re-plan: after a far plan it is searched over frames while the agent keeps to the path it has.
    void Replan(const engine::Vec3& point);
    void ReplanToSample();
    void PollReplan();
    void CancelReplan();
    void ReadCorners();
    bool InMask(const engine::Collider& c) const;
    bool IsOwnPart(const engine::Collider& c) const;
    /// Drops colliders that were destroyed or switched off inside the volume, which raise no exit.
    void PruneObstacles();
    static void AddOnce(std::vector<engine::Ref<engine::Collider>>& list, engine::Collider& c);
    static void RemoveFrom(std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider& c);
    static bool Listed(const std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider& c);

    float defaultStoppingDistance = 0.1f;
    double lastRecalculateTime = 0;
    int m_cornersCount = 0;
    std::vector<engine::Vec3> m_corners;
    engine::NavPath m_path;
    engine::NavPathRequest m_replan;
    bool m_replanning = false;
    bool m_replanSampled = false;  ///< the goal was off the mesh and a point near it is searched instead
    engine::Vec3 m_replanPoint{0};
    bool m_hasQueryFilter = false;
    engine::NavQueryFilter m_queryFilter;
    float m_remainingDistance = -1;
    float m_steeringDistance = -1;
    bool m_hasDestination = false;
    engine::Vec3 m_destinationPosition{0};
    engine::Ref<engine::SceneObject> m_destinationTarget;
    CoroutineSetuper m_currentCoroutine;
    NormalRandom::GausParam angleGausParam = defaultAngleGausParam;
    NormalRandom::GausParam distanceGausParam;
    std::vector<engine::Ref<engine::Collider>> ignoreColliders;
    std::vector<engine::Ref<engine::Collider>> dynamicColliders;
    std::vector<engine::Ref<engine::Collider>> collisionCollisers;
    double collisionBordersUpdateTime = -1;
    ColliderUtility::Borders freeCollisionBorders;
    bool collisionBordersNotContains = false;
    float _radiusFollow = 0;
    std::function<engine::Vec3()> _targetVelocityFunction;
    engine::Vec3 _targetVelocity{0};
    bool m_ignoreDynamicObstacle = false;
};

}  // namespace Brekko::AI
