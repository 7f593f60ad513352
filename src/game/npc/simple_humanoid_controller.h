#pragma once
// The quiet controllers. The simple one keeps its NPC at a move point, turning toward it and walking there by the
// animator's root motion; the pedestrian walks the sidewalk graph lane by lane. Both hand the NPC to the combat
// brain the moment it is hit.
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "game/core/slow_update_proc.h"
#include "game/npc/base_npc.h"
#include "game/traffic/road_point.h"

namespace Game {

class DummyNPCSensor;

class SimpleHumanoidController : public BaseControllerNPC {
public:
    static constexpr const char* kWalkParameter = "Walk";

    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;  ///< m
    float RotateSpeed = 1;       ///< turn rate at small errors; slower as the error grows
    engine::Ref<DummyNPCSensor> ObstacleSensor;
    engine::Vec3 MovePoint{0};

    void SetMovePoint(const engine::Vec3& point) { MovePoint = point; }
    bool IsMoving() const { return m_isMoving; }

    void Init(BaseNPC& npc) override;
    void DeInit() override;

protected:
    void FrameStep() override;
    void BecomeSmartOnHit(engine::Ref<HitEntity> disturber);
    /// The feeler in front, clear when there is none.
    bool PathClear() const;
    /// Moving while the point is farther than the stopping distance and the way is clear.
    void UpdateMoving();

private:
    void TurnToward(engine::SceneObject& body, float seconds) const;
    bool m_isMoving = false;
};

class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;     ///< s standing before turning back
    static constexpr float kTickPeriod = 0.5f;  ///< s

    void InitPedestrianPath(const Traffic::RoadPoint* from, const Traffic::RoadPoint* to, int line);
    void Init(BaseNPC& npc) override;
    void DeInit() override;

    const Traffic::RoadPoint* CurrentFromPoint() const { return m_currentFromPoint; }
    const Traffic::RoadPoint* CurrentToPoint() const { return m_currentToPoint; }
    int CurrentLine() const { return m_currentLine; }

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    void RecalcMovePoint();
    void PedestrianTick();
    /// Onto the sidewalk point nearest to where it stands, once the traffic has its points.
    void JoinNearestSidewalk();

    GlobalComponent::SlowUpdateProc m_slowUpdateProc;
    // Points of the traffic manager's sidewalk graph, which lives as long as the level.
    const Traffic::RoadPoint* m_currentFromPoint = nullptr;
    const Traffic::RoadPoint* m_currentToPoint = nullptr;
    int m_currentLine = 1;
    float m_stayingTime = 0;  ///< s
    engine::Random m_random;
};

}  // namespace Game
