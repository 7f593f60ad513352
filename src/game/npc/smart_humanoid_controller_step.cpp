// The combat brain's frame: the attack request from this frame's attack state, then the movement input.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"
#include "game/npc/strafe_side.h"

namespace Game {

namespace {
constexpr float kShortest = 0.00001f;    ///< shorter vectors have no direction
constexpr float kTurnOnlySpeed = 0.01f;  ///< the NPC only turns toward its target

engine::Vec3 NormalizedOrZero(const engine::Vec3& v) {
    const float length = glm::length(v);
    return length < kShortest ? engine::Vec3{0} : v / length;
}
}  // namespace

void SmartHumanoidController::FrameStep() {
    if (!IsInited()) return;
    const auto* animation = AnimationController.TryGet();
    if (!animation || animation->CantMove()) return;
    // Held at the root, and written only when something moved it: a write marks every sensor below as moved.
    if (Owner().LocalPosition() != engine::Vec3{0} || Owner().LocalRotation() != engine::kIdentity)
        Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    AttackStep();
    if (!IsInited()) return;
    MovementStep(engine::Time::DeltaTime());
}

void SmartHumanoidController::AttackStep() {
    auto* weapons = WeaponController.TryGet();
    if (!weapons) return;
    currentAttackState = weapons->UpdateAttackState(attackEnemy);
    const double now = engine::Time::GameTime();
    if (!currentAttackState.Aim && previousAim) {
        lastAimTime = now;
        smoothAim = true;
    }
    previousAim = currentAttackState.Aim;
    if (smoothAim) {
        if (now < lastAimTime + AimDelay)
            currentAttackState.Aim = true;
        else
            smoothAim = false;
    }
    if (currentAttackState.RangedAttackState == RangedAttackState::ShootInFriendly) {
        // The side is picked when the step starts and turned once when the side it steps to fills: a mate who
        // stays in the line keeps the timer running, so a step into a wall went on for good, and crewmates
        // brushing one side and then the other sent him left and right by turns on the spot.
        if (strafeTimer <= 0) {
            strafeSide = StrafeSideFor(*weapons);
            strafeTurned = false;
        } else if (!strafeTurned && StrafesIntoABlock(strafeSide, {frontBlocked, rightBlocked, leftBlocked})) {
            strafeSide = -strafeSide;
            strafeTurned = true;
        }
        strafeTimer = StrafeTime;
    }
    if (weapons->CurrentWeapon() && weapons->CurrentArchetype() == WeaponArchetype::Ranged &&
        !weapons->CheckCurrentWeaponAmmoExist() && weapons->ActivateWeaponByType(WeaponArchetype::Melee)) {
        previousAim = false;
        attackDistance = MeleeAttackDistance;
    }
    if (currentAttackState.CanAttack) {
        weapons->Attack(enemyTarget);
        if (DebugLog)
            if (auto* target = enemyTarget.TryGet()) engine::Log::Info("Attack: {}", target->Owner().Name());
    }
}

engine::Vec3 SmartHumanoidController::SmoothVelocityVector(const engine::Vec3& direction) {
    velocityFilter.AddSample({direction.x, direction.z});
    const engine::Vec2 value = velocityFilter.GetValue();
    return NormalizedOrZero({value.x, 0, value.y});
}

engine::Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(engine::Vec3 v, bool resetEvade,
                                                                            float evadeTime, float seconds) {
    const auto* root = rootTransform.TryGet();
    return sideStep.Apply(v, {frontBlocked, rightBlocked, leftBlocked}, root ? root->Right() : Owner().Right(),
                          resetEvade, evadeTime, seconds);
}

float SmartHumanoidController::StrafeSideFor(const SmartHumanoidWeaponController& weapons) const {
    const auto* root = rootTransform.TryGet();
    const auto* gun = dynamic_cast<const RangedWeapon*>(weapons.CurrentWeapon());
    const HitEntity* friendInLine = gun ? gun->FriendInSight() : nullptr;
    const engine::Vec3 friendAt = friendInLine ? friendInLine->Owner().Position() : engine::Vec3{0};
    const engine::SceneObject& body = root ? *root : Owner();
    return StrafeSideAwayFrom(body.Position(), body.Right(), friendInLine ? &friendAt : nullptr,
                              {frontBlocked, rightBlocked, leftBlocked});
}

engine::Vec3 SmartHumanoidController::StrafeInput() const { return {strafeSide * kStrafeAmount, 0, 0}; }

void SmartHumanoidController::MovementStep(float seconds) {
    auto* root = rootTransform.TryGet();
    auto* animation = AnimationController.TryGet();
    if (!root || !animation) return;
    const engine::Vec3 up{0, 1, 0};
    const engine::Vec3 position = root->Position();
    engine::Vec3 moveVector{0};
    engine::Vec3 inputVector{0};
    engine::Vec3 lookPoint = position + root->Forward() + up * TargetHeightOffset;
    auto* agent = NavMeshAgent.TryGet();
    HitEntity* target = enemyTarget.TryGet();

    if (moveToDestination) {
        if (agent) agent->IsStopped = false;
        if (agent && agent->HasPath()) {
            engine::Vec3 direction = SmoothVelocityVector(NormalizedOrZero(agent->SteeringTarget() - position));
            if (!attackEnemy) direction = CalculateMoveVectorWithObstaclesAvoid(direction, true, EvadeTime, seconds);
            moveVector = direction;
            inputVector.y = moveSpeed;
            lookPoint = position + moveVector + up * TargetHeightOffset;
        }
        if (currentActionState == ActionState::RunOut && target) {
            engine::Vec3 away =
                SmoothVelocityVector(NormalizedOrZero(engine::Flat(position - target->Owner().Position())));
            away = CalculateMoveVectorWithObstaclesAvoid(away, true, RunOutEvadeTime, seconds);
            moveVector = away;
            inputVector.y = moveSpeed;
            lookPoint = position + moveVector + up * TargetHeightOffset;
        }
    } else {
        // Stopped, not cleared: a lost target is followed along the last path. An agent already stopped is not
        // looked up on the mesh again.
        if (agent && !agent->IsStopped && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->IsStopped = true;
        lookPoint = enemyTargetPosition + up * TargetHeightOffset;
        if (target) {
            moveVector = NormalizedOrZero(engine::Flat(enemyTargetPosition - position));
            moveSpeed = kTurnOnlySpeed;
        }
    }
    if (strafeTimer > 0) {
        moveVector = NormalizedOrZero(engine::Flat(enemyTargetPosition - position));
        inputVector.x = StrafeInput().x;
        strafeTimer -= seconds;
    }
    smoothedSpeed += (inputVector.y - smoothedSpeed) * std::min(1.0f, std::max(0.0f, LerpMult * seconds));

    input.CamMove = moveVector * moveSpeed;
    input.InputMove = {inputVector.x, smoothedSpeed, inputVector.z};
    input.LookPos = lookPoint;
    input.SmoothAimRotation = input.AimTurn = true;
    input.AttackState = currentAttackState;
    animation->Move(input);
    frontBlocked = rightBlocked = leftBlocked = false;
}

}  // namespace Game
