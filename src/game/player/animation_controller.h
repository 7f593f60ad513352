#pragma once
// Moves a humanoid's rigid body and drives its animator from one input record per physics step: ground, air,
// jumps and landings, the rope, super-fly, gliding, wall climbing and vaults. Speed on the ground comes only from
// the clips' root motion.
#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "game/player/locomotion_types.h"
#include "game/player/obstacle.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Game {

class ShootinIKHandler;

class ClimbingSensors;
class SuperPowerHandler;
class HumanoidStatusNPC;
namespace RopeNamespace {
class Rope;
}
namespace Vehicle {
class DrivableVehicle;
}
class Player;
class SurfaceSensor;

enum class RopeShootState : int32_t { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

class AnimationController : public engine::Component, public engine::RootMotionHandler, public engine::IKHandler {
public:
    static constexpr float MaxmaxHeightObstacle = 3;  ///< m, vault search distance and height
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr int BaseLayer = 0;
    static constexpr float Half = 0.5f;

    // --- ground and air
    float jumpPower = 12;  ///< m/s up
    float airSpeed = 6;    ///< m/s across at full stick
    float airControl = 2;  ///< 1/s
    float gravityMultiplier = 1;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float moveToSprintMultiplier = 0.8f;
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float maxFallSpeed = 110;   ///< m/s
    float jumpToFallSpeed = 3;  ///< m/s down at which a jump becomes a fall
    AdvancedSettings advancedSettings;
    engine::Ref<engine::SceneObject> characterModel;
    engine::Ref<SurfaceSensor> surfaceSensor;
    engine::Ref<engine::Animator> mainAnimator;
    bool debugLog = false;
    float climbingSpeed = 2;
    engine::Vec3 verticalCapsule{0, 1, 0};
    engine::Vec3 horizontalCapsule{0, 0.55f, 0};

    // --- animator
    bool useIkLook = true;
    engine::Ref<engine::SceneObject> lookTarget;
    float meleeWeaponAttackSpeedMultipler = 1;
    engine::Ref<ShootinIKHandler> handsIK;  ///< the left hand on a gun's fore-grip, in the same IK pass
    engine::Template smashPrefab;           ///< the ground smash effect; without it blows stay punches
    engine::Vec3 smashOffset{0, 0, 1};      ///< m in body axes (right, up, forward)
    float turnAnimMult = 1;
    float superFlyDefaultSpeed = 10;
    float superFlyDefaultSprintSpeed = 30;

    // --- rope
    bool useRope = false;
    bool useRopeWhileFlying = false;
    std::vector<engine::Ref<engine::SceneObject>> shootRopeButtons;
    engine::Ref<engine::SceneObject> sprintButton;
    engine::LayerMask wallsLayerMask;
    engine::LayerMask dragLayerMask;
    engine::LayerMask doNotShootThroughThisLayerMask;
    float maxRopeXzDistance = 100;  ///< m across
    float ropeStartForce = 1000;    ///< N s
    float ropeForce = 800;          ///< N
    engine::Vec3 targetOffset{0, 1, 0};
    float flyStartDelay = 0.4f;             ///< s
    float dragDelay = 0.5f;                 ///< s
    engine::Ref<RopeNamespace::Rope> rope;  ///< the line from the hand
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;  ///< m/s up of a dragged body
    float cooldownTime = 1;                ///< s between shots
    float staminaCost = 0;

    // --- super-fly, glide, walls
    bool useSuperFly = false;
    std::vector<engine::Ref<engine::SceneObject>> flyInputs;
    float flyInputsCd = 1;  ///< s
    engine::Ref<engine::SceneObject> JetPackModel;
    engine::Event<> startSuperFlyEvent;
    engine::Event<> stopSuperFlyEvent;
    float superFlySpeed = 10, superFlyBackwardsSpeed = 5, superFlyStrafeSpeed = 5, superFlySprintSpeed = 30;
    float maxAngleNearTheGround = 5;  ///< deg
    float flyRotationLerpMult = 10;
    bool keepFlyingAfterRagdoll = true;
    bool rdCollInvulOnFly = false;
    bool rdExpInvulOnFly = false;
    float maxHigh = 100;              ///< m, flight ceiling
    float overHighDamagePerTic = 25;  ///< per second above it
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float fallToGlideSpeed = 10;  ///< m/s down
    float minHeightForGlide = 5;  ///< m free below
    bool enableClimbWalls = false;
    float climbingForwardSpeed = 3;   ///< m/s into the wall
    float jumpOffTheWallForce = 500;  ///< N s
    float climbDotParameter = 0.5f;
    bool UseSuperheroLandings = false;

    // --- vaults
    engine::LayerMask obstaclesLayerMask = engine::LayerMask::Everything();

    using OnFallImpact = std::function<void(const engine::Vec3&)>;
    OnFallImpact OnFallImpactCallback;
    engine::Event<> JumpEvent;

    /// Declares on a graph every parameter the locomotion writes, with its kind.
    static void DeclareParameters(engine::AnimatorGraph& graph);

    // --- set-up and the step
    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void Move(const LocomotionInput& record);
    void Reset();
    void ResetDrag();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void SetAnimator(engine::Animator& animator);
    void UpdatePlayerStats();

    // --- queries
    const engine::Vec3& Velocity() const { return velocity; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    AnimState CurAnimState() const { return animState; }
    bool AnimOnGround() const { return animOnGround; }
    void SetAnimOnGround(bool v) { animOnGround = v; }
    engine::Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(const engine::Vec2& v) {
        moveSpeedMultiplier = v.x;
        animSpeedMultiplier = v.y;
    }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsSuperFlying() const { return isSuperFlying; }
    bool IsGliding() const { return gliding; }
    bool IsAming() const { return isAiming; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool HasWall() const { return hasWall; }
    void SetHasWall(bool wall);
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool IsPlayer() const { return isPlayer; }
    RopeShootState RopeState() const { return ropeState; }
    engine::Vec3 TargetDirection() const;
    float TargetDistance() const;
    bool IsClimbAngle(const engine::Vec3& normal) const;
    const Obstacle& LastObstacle() const { return obstacle; }

    // --- super-fly switches (the fly item)
    void SetUseSuperFly(bool on) { useSuperFly = on; }
    void SetCollisionInvulStatus(bool on);
    void SetExplosionInvulStatus(bool on);
    void ResetCollisionNormal();
    void SetUseRope(bool on);

    // --- vehicles: the get-in and get-out moves; the seat and the walk are the player's
    void GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void SetGetInTrigger(Vehicle::DrivableVehicle& vehicle);
    void ExitAnimStart();
    void ExitAnimEnd();
    /// An entry ends whatever get-out was still running: its scheduled end must not act on the new seat.
    void CancelGetOut();
    void StartInCar(int vehicleType, bool force, bool driverDead);
    bool IsGettingInOrOut() const { return isGetinOutState; }
    /// The seat posing may run; raised by the get-in clips, lowered by the posing's end.
    bool TweakStart() const { return tweakStart; }
    void SetTweakStart(bool on) { tweakStart = on; }

    // --- clip events
    void StartTweak() { tweakStart = true; }
    void ClimbStart();
    void ClimbEnd();
    void Smash();

    // --- animator callbacks
    void OnAnimatorMove(engine::Animator& animator) override;
    void OnAnimatorIK(engine::Animator& animator, int layer) override;

protected:
    void OnStart() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

private:
    friend class LocomotionTestAccess;

    // core (locomotion core)
    void ComponentInitialize();
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void AnimOnGroundCheck();
    void StickToGround();
    bool ShouldStickToTheGround() const;
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    bool CanJump() const;
    bool IsSwimming() const;
    float StepTime() const;

    // animator (animator driving and root motion)
    void GenerateAnimatorHashes();
    void SetUpAnimator();
    void UpdateAnimator();
    void UpdateMeleeParameters();
    bool HasRobotInFront() const;

    // flight (super-fly, glide and walls)
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void SwitchFlyButtons();
    void AutoResetButtonsState();
    void SuperFlyMovement(const engine::Vec3& look);
    void SetGliding(bool on);
    bool EnoughHeightForGlide();
    void WallClimbCheck();
    void CheckClimbSensors();
    void JumpOffTheWall();
    void FaceWall(const engine::Contact& contact);
    void ReleaseFlyImmunities();

    // rope
    void HandleRopeStage();
    void UpdateRopeButtons();
    void ShootRope();
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void RopeFlyCancel();
    void Drag();
    void Push(engine::Rigidbody& body, float directionFactor, float upFactor, const engine::Vec3& offset);
    /// A roped person: knocked down, yanked in, and set against the hero.
    void DragPerson(HumanoidStatusNPC& npc);
    float DragStrength() const;
    void RopeCollision(const engine::Contact& contact);

    // vehicles
    void ExitAnimEndDelay(float delay);
    void CancelExitAnimEndCall();
    /// Seconds of the first clip layer 0 plays now; the step time when it plays none.
    float FirstClipLength() const;

    // vaults
    void CheckForObstacles();
    void ObstacleMotion();
    bool VaultClipPlaying() const;

    LocomotionInput input;
    AttackState m_noAttack;  ///< stands in for a caller that passes none
    engine::Vec3 velocity{0};
    float forwardAmount = 0, turnAmount = 0, strafeAmount = 0;
    engine::Vec3 lookPos{0};
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;
    bool animOnGround = true;
    double lastAirTime = 0;
    float originalHeight = 0;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::Rigidbody> rbody;
    float defaultDrag = 0;
    engine::Vec3 prevFallVelocity{0};
    int fuCounts = 0;
    bool prevGroundState = true;
    double lastGroundStateChangeTime = -25;
    bool previousIsAnimOnGround = true;
    engine::Ref<Player> player;
    bool isPlayer = false;
    bool m_initialised = false;
    bool m_loggedNoCapsule = false;
    bool isGetinOutState = false;        ///< a get-in or get-out is running
    engine::CallId exitAnimEndCall = 0;  ///< the get-out's scheduled end, while one is due
    bool tweakStart = false;

    // animator ids
    int forwardHash = 0, turnHash = 0, crouchHash = 0, onGroundHash = 0, jumpHash = 0, jumpLegHash = 0, strafeHash = 0,
        strafeDirHash = 0, sprintHash = 0, resetHash = 0, dieHash = 0, climbLowHash = 0, climbMediumHash = 0,
        climbHighHash = 0, doMeleeHash = 0, meleeHash = 0, rangedWeaponTypeHash = 0, rangedWeaponShootHash = 0,
        rangedWeaponRechargeHash = 0, getInVehicleHash = 0, getOutVehicleHash = 0, jumpOutVehicleHash = 0,
        forceGetVehicleHash = 0, meleeWeaponTypeHash = 0, isMovingHash = 0, meleeWeaponAttackSpeedHash = 0,
        startInCarHash = 0, deadInCarHash = 0, vehicleTypeHash = 0, characterLeftFromVehicleHash = 0, nearWallHash = 0,
        isOnWaterHash = 0, shootRopeFlyHash = 0, shootRopeDragHash = 0, useSuperheroLandingsHash = 0, flyingHash = 0,
        ropeFailHash = 0, glidingHash = 0, isFlyingHash = 0, groundedSpeedMultiplierHash = 0;
    bool meleePerformed = false;
    bool isAiming = false;

    // flight state
    bool isSuperFlying = false;
    double flyInputsCDstart = -1000;
    engine::Vec3 collisionNormal{0};
    bool flyNearWalls = false;
    bool resetNearWalls = false;
    bool gliding = false;
    bool flyCameraEnabled = false;
    bool hasWall = false;
    engine::Ref<ClimbingSensors> climbingSensors;
    engine::Ref<SuperPowerHandler> superPowerHandler;  ///< the scene's power buttons, none without
    engine::Vec3 wallNormal{0};
    bool tweening = false;
    bool reverseTurn = false;
    bool m_collHeld = false, m_expHeld = false;  ///< immunities this flight holds on the player
    std::vector<engine::RaycastHit> m_hits;

    // rope state
    RopeShootState ropeState = RopeShootState::Default;
    bool ropeIsActive = false;
    engine::RaycastHit target;
    double startTime = 0;
    double cooldownStartTime = -1000;
    engine::Vec3 movingTargetOffset{0};
    float activateTimer = 0;

    // vault state
    Obstacle obstacle;
    engine::Vec3 obstacleVelocity{0};
    bool climbTrigger = false;
    int climbTriggerHash = 0;
    float climbVelocity = 1;
    bool startClimbEvent = false;
    bool vaultClipEntered = false;  ///< the animator has reached this vault's clip
};

}  // namespace Game
