#pragma once
// The combat brain of a city NPC. It keeps three lists of possible targets (those who hit it, those its sensor
// sees, and vehicles and drivers), picks the nearest suitable one twice a second and then, by the NPC's action
// type, chases and attacks it or runs from it. With nobody left it walks to where the target was last seen,
// searches a moment and, when armed to, hands the NPC back to its quiet controller.
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_types.h"
#include "engine/scene/layers.h"
#include "game/core/slow_update_proc.h"
#include "game/input/input_filter.h"
#include "game/npc/base_npc.h"
#include "game/npc/side_step.h"
#include "game/npc/smart_humanoid_animation_controller.h"
#include "game/npc/specific_npc_links.h"
#include "game/player/attack_state.h"

namespace engine {
class Collider;
class NavAgent;
}  // namespace engine

namespace Game {

class BaseStatusNPC;
class NPCSensor;
class SmartHumanoidWeaponController;

class SmartHumanoidController : public BaseControllerNPC {
public:
    enum class ActionState : int32_t { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };

    static constexpr float TargetHeightOffset = 1.4f;  ///< m: the look height
    static constexpr float LerpMult = 2;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1;            ///< m
    static constexpr float AimDelay = 2;                      ///< s the aim is held after the last aiming frame
    static constexpr float StrafeTime = 1;                    ///< s of side-stepping after a shot refused for a friend
    static constexpr float BackToTargetSearchingTime = 0.5f;  ///< s
    static constexpr float BackToDummyTime = 3;               ///< s of searching before the quiet controller
    static constexpr float EvadeTime = 1;                     ///< s
    static constexpr float RunOutEvadeTime = 5;               ///< s
    static constexpr float AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;  ///< s
    static constexpr float FlyingCheckHigh = 1;      ///< m
    static constexpr float kFleeHealthShare = 0.3f;  ///< of the maximum at or below which a Neutral NPC flees
    static constexpr float kSearchRadius = 1;        ///< m round itself a searching NPC wanders
    static constexpr float kStrafeAmount = 1;        ///< sideways input while side-stepping

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;      ///< s
    float RangeAttackDistance = 15;    ///< m
    float MeleeWeaponDistance = 2;     ///< m: nearer than this the melee weapon is preferred
    float MeleeAttackDistance = 3.4f;  ///< m
    bool IsManiac = false;             ///< attacks every non-friendly entity it sees
    bool VehiclesAsTargets = false;
    engine::Ref<SmartHumanoidAnimationController> AnimationController;
    engine::Ref<SmartHumanoidWeaponController> WeaponController;
    engine::Ref<engine::Collider> AutoAimTrigger;
    engine::Ref<engine::NavAgent> NavMeshAgent;
    engine::Ref<NPCSensor> Sensor;  ///< its sight, which looks round at each decision tick
    bool frontBlocked = false, rightBlocked = false, leftBlocked = false;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    void AddTarget(engine::Ref<HitEntity> entity, bool toSecondary);
    void AddPersonalTarget(engine::Ref<HitEntity> entity);
    void RemoveTarget(engine::Ref<HitEntity> entity, bool fromSighnLine);
    void InitBackToDummyLogic();
    void UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType type);
    float FollowDistance() const { return attackDistance - 2; }

    ActionState CurrentActionState() const { return currentActionState; }
    HitEntity* EnemyTarget() const { return enemyTarget.TryGet(); }
    float AttackDistance() const { return attackDistance; }
    bool AttackEnemy() const { return attackEnemy; }
    bool MoveToDestination() const { return moveToDestination; }
    float MoveSpeed() const { return moveSpeed; }
    bool ChangeOnDummy() const { return changeOnDummy; }
    const std::vector<engine::Ref<HitEntity>>& PersonalTargets() const { return personalTargets; }
    const std::vector<engine::Ref<HitEntity>>& SightTargets() const { return targetInSightSensor; }
    const std::vector<engine::Ref<HitEntity>>& SecondaryTargets() const { return secondaryTargetInSightSensor; }
    const SmartHumanoidAnimationController::Input& LastInput() const { return input; }
    /// The decision tick, run by the 0.5 s ticker; open for a test that drives time itself.
    void SlowUpdate();

protected:
    void OnCreate() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    using TargetList = std::vector<engine::Ref<HitEntity>>;
    // Targets and decisions.
    bool IsFriendly(const HitEntity& entity) const;
    bool PersonalFilter(const HitEntity* entity) const;
    bool SightFilter(const HitEntity* entity) const;
    HitEntity* FindNearesEnemyTarget(float& range);
    HitEntity* PickFrom(TargetList& list, bool personal, bool secondary, float& range);
    void RemoveEverywhere(const HitEntity* entity);
    float RangeToPoint(const engine::Vec3& point) const;
    float RangeToTarget(const HitEntity& target) const;
    void UpdateEnemyState(float range);
    engine::Vec3 TargetGroundPoint(const HitEntity& target);
    void RunAwayFromTarget(HitEntity& target);
    void SearchForTarget();
    void UpdateEnemyLostState();
    bool TargetInSightLine(const HitEntity& target) const;
    void SwitchOnComfortWeapon(float distance);
    bool InActiveSector() const;
    void Talk(TalkingObject::PhraseType type);
    void OnPersonalHit(engine::Ref<HitEntity> attacker);
    void OnHitWhileSearching(engine::Ref<HitEntity> attacker);
    void DropGunOnDeath();
    // Per frame.
    void AttackStep();
    void MovementStep(float seconds);
    engine::Vec3 SmoothVelocityVector(const engine::Vec3& direction);
    engine::Vec3 CalculateMoveVectorWithObstaclesAvoid(engine::Vec3 v, bool resetEvade, float evadeTime, float seconds);
    engine::Vec3 StrafeInput() const;
    float StrafeSideFor(const SmartHumanoidWeaponController& weapons) const;

    engine::Ref<BaseStatusNPC> currentStatus;
    engine::Ref<engine::SceneObject> rootTransform;
    TargetList personalTargets, targetInSightSensor, secondaryTargetInSightSensor;
    TargetList personalTargetsToAttack, targetsToAttack, secondaryTargetsToAttack;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    engine::Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;  ///< m²
    Character::Input::InputFilter velocityFilter{10, 1};
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    SmartHumanoidAnimationController::Input input;
    double startRunTime = 0;
    engine::Vec3 enemyTargetPosition{0};
    float attackDistance = 3.4f;  ///< m
    bool previousAim = false;
    double lastAimTime = 0;
    bool smoothAim = false;
    AttackState currentAttackState;
    float strafeTimer = 0;      ///< s
    bool strafeTurned = false;  ///< the step under way has turned once from a filled side
    float strafeSide = 1;       ///< +1 right, -1 left, picked when the side-step starts, away from the friend in line
    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    double SearchingStartTime = 0;
    SideStep sideStep;
    engine::LayerMask bigDynamicLM, smallDynamicLM;
    engine::NavPath path;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    engine::Vec3 targetGroundProjectionPosition{0};
    double targetUpdateTime = -1;
};

}  // namespace Game
