#pragma once
// Moves and animates an NPC's body while its combat brain runs: the brain gives a world move vector, a look point
// and the frame's attack state; this turns the body, keeps it on the ground, sets its velocity and feeds the
// animator, whose root motion carries the body.
#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/player/attack_state.h"
#include "game/player/hit_entity.h"
#include "game/player/locomotion_types.h"

#include "engine/physics/collider.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class BaseNPC;
class HitEntity;
class SmartHumanoidController;

class SmartHumanoidAnimationController : public engine::Component,
                                         public engine::RootMotionHandler,
                                         public engine::IKHandler {
public:
    struct Input {
        engine::Vec3 CamMove{0};    ///< world move vector; its length is the speed factor
        engine::Vec3 InputMove{0};  ///< x strafe, y forward, read while aiming
        engine::Vec3 LookPos{0};
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::AttackState AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5;  ///< m/s
    static constexpr float AirSpeed = 6;                        ///< m/s at full input in the air
    static constexpr float AirControl = 2;
    static constexpr float AnimSpeedMultiplier = 1;
    static constexpr float kLaunchSpeed = 2.5f;      ///< m/s up above which the ground state is kept
    static constexpr float kGroundRayRaise = 0.1f;   ///< m
    static constexpr float kGroundRayLength = 0.5f;  ///< m
    static constexpr float kStepAheadRay = 0.4f;     ///< m
    static constexpr float kDampTime = 0.1f;         ///< s
    static constexpr float kInCarTime = 6.8f;        ///< s the body stays put while leaving a vehicle

    engine::Ref<engine::SceneObject> LookTarget;
    bool cannotMove = false;
    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100;  ///< degrees
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< degrees/s
    float MovingTurnSpeed = 360;      ///< degrees/s
    float MoveSpeedMultiplier = 1;
    engine::LayerMask GroundLayerMask;
    float GroundStickyEffect = 1;  ///< m/s
    engine::PhysicsMaterial ZeroFrictionMaterial{0, 0, 0, engine::MaterialCombine::Minimum};
    engine::PhysicsMaterial HighFrictionMaterial{1, 1, 0, engine::MaterialCombine::Maximum};
    float GravityMultiplier = 2;
    Game::LookAtWeights LookAtWeights{1, 0.2f, 1, 0, 0.5f};
    std::function<void(float)> OnFallImpactCallback;  ///< the landing speed
    engine::Template SmashPrefab;

    bool CantMove() const { return cannotMove; }
    bool OnGround() const { return onGround; }
    float TurnAmount() const { return turnAmount; }
    float ForwardAmount() const { return forwardAmount; }

    void Init(BaseNPC& npc);
    void DeInit();
    void Move(const Input& move);
    void StartInCar(int vehicleType, bool force, bool driverDead);
    void Smash(HitEntity& owner, std::vector<engine::SceneObject*> ignored);
    bool HasRobotInFront() const;

    void OnAnimatorMove(engine::Animator& animator) override;
    void OnAnimatorIK(engine::Animator& animator, int layer) override;

protected:
    void OnCreate() override;

private:
    void ConvertInput();
    void TurnTowardLookPoint();
    void ApplyExtraTurn(float seconds);
    void GroundCheck(float seconds);
    bool WallAhead() const;  ///< the short ray along the body's forward axis meets ground or an obstacle
    void SetFriction();
    void HandleVelocities(float seconds);
    void UpdateAnimator(float seconds);
    engine::Routine MoveStatusAfter(float seconds);

    engine::Ref<engine::Animator> controlledAnimator;
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::SceneObject> rootTransform;
    engine::PhysicsMaterial authoredMaterial;  ///< the main collider's own, given back on detach
    Input input;
    engine::Vec3 velocity{0};
    engine::Vec3 lookPos{0};
    float turnAmount = 0, forwardAmount = 0, strafeAmount = 0;
    bool onGround = true;
    bool isRobot = false;
    std::vector<engine::RaycastHit> groundHits;
};

/// A trigger in front of or beside the body that tells the brain which way it is blocked.
class SmartHumanoidCollisionTrigger : public engine::Component {
public:
    enum class HumanoidSensorType : int32_t { Front = 0, Right = 1, Left = 2 };

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    engine::Ref<SmartHumanoidController> HumanoidController;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace Game
