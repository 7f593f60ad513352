#pragma once
// The hero: reads the player's input once per physics step, spends and refills stamina, chooses a move state,
// asks the camera for matching sets, handles swimming, drowning and landings, and hands one record per step to
// the locomotion.
#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/input/input_filter.h"
#include "game/player/human.h"
#include "game/player/locomotion_types.h"
#include "game/player/stats_manager.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class NavAgent;
class Rigidbody;
}  // namespace engine

namespace Game {

class CharacterSensor;
class Weapon;
class DontGoThroughThings;
class DriverStatus;
namespace Vehicle {
class DrivableVehicle;
}

class Player : public Human {
public:
    static constexpr float FallVelocityTreshhold = 10;  ///< m/s down before a landing hurts
    static constexpr float MoveToCarTimeout = 10;
    static constexpr float BlocketMoveToCarSpeed = 7;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< s
    static constexpr float RangeToStop = 15;
    static constexpr float DistanceForDoor = 0.5f;
    static constexpr float FallDamageDivisor = 75;
    static constexpr float LowStaminaShare = 0.15f;
    static constexpr float FlyToggleInterval = 0.3f;  ///< s between super-fly toggles while Fly is held

    enum class MoveState : int32_t { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    struct Inputs {
        bool crouch = false;
        engine::Vec2 moveInput{0};
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
        bool walk = false;
        bool aim = false;
        bool fire = false;
    };

    StatsManager stats;
    bool WalkByDefault = false;
    float StaminaPerSprint = 0.4f;     ///< per second sprinting on foot
    float StaminaPerFlySprint = 0.4f;  ///< per second sprinting in flight
    float StaminaPerSwim = 0.4f;       ///< per second swimming
    float StaminaPerJump = 5;
    float StaminaRefillDelay = StaminaRefillDelayTimeout;
    bool UseSuperLandingExplosion = false;
    engine::Template LandingExplosionPrefab;
    engine::Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;  ///< m/s of a superhero landing
    engine::Vec3 TriggerSpeedMults{0, 1, 0};
    // --- vehicles
    bool MoveToCar = false;                                             ///< the walk to a vehicle's door runs
    engine::Ref<engine::SceneObject> CarToMove;                         ///< the entry point walked to
    engine::Ref<engine::NavAgent> agent;                                ///< on only during the walk
    engine::LayerMask BlockedLayerMask = engine::LayerMask::Nothing();  ///< layers that block a door
    float MoveToCarTimer = 0;                                           ///< s of the current walk
    Character::Input::InputFilter velocityFilter{10, 1};
    engine::Ref<CharacterSensor> characterSensor;
    engine::Template DriverStatusPrefab;                  ///< what enemies shoot at while he is seated
    engine::Ref<DriverStatus> InitiatedDriverStatus;      ///< the one out now, or none
    engine::Ref<engine::SceneObject> driverStatusObject;  ///< its object
    using PlayerGetInOutVehicle = std::function<void(bool)>;
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;           ///< true on entering, false on leaving; assigned
    std::vector<std::shared_ptr<engine::AudioClip>> FlySounds;  ///< the wind of super-fly
    engine::Ref<engine::AudioSource> StaminaAduioSource;        ///< the low-stamina warning, looped
    engine::Event<> PlayerDisableEvent;
    engine::Event<> PlayerEnableEvent;
    engine::Event<> LandingExplosionEvent;    ///< a superhero landing's blast, for the explosions to answer
    static constexpr int OnFootControls = 0;  ///< the character controls' sub-panel on foot
    static constexpr int FlyingControls = 1;  ///< and in super-fly

    // --- queries
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    MoveState CurrentMoveState() const { return state; }
    engine::Vec3 LookVector() const;
    const engine::Vec3& LookPos() const { return lookPos; }
    const Inputs& CurrentInputs() const { return inputs; }

    // --- set-up and stats
    void Initialization(bool setUpHealth = true) override;
    void UpdateStats();
    void UpdateOnFallImpact();
    void ChangeStaminaForJump();
    void ResetMoveState();
    void AddHealth(float amount);
    void ResetRotation();
    void AbortMoveToCar() { MoveToCar = false; }
    engine::Vec3 SmoothVelocityVector(const engine::Vec3& v);
    /// The walk to the door; returns the step's move.
    engine::Vec3 MoveToCarFunction(const engine::Vec2& moveInput, const engine::Vec3& currentMove);
    void GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash);
    /// The hit box enemies shoot at while he is seated; its hits reach him. Without a template he stands for it.
    void ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);
    void DelayedDriverStatusActivator();
    void EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(const engine::Vec3& offset, Vehicle::DrivableVehicle& vehicle);
    /// A jump out of a moving vehicle is landing: the body, its collider and its vehicle sense come back after.
    bool JumpingOut() const { return jumpingOut; }
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Vehicle::DrivableVehicle* vehicle);
    void LostCurrentWeapon();
    /// One stack of the ammunition the gun in hand takes; nothing with no gun in hand.
    void AddAmmoForCurrentWeapon();
    bool HoldsGun() const;
    /// Whether `weapon` is the one in his hands.
    bool CheckIsPlayerWeapon(const Weapon& weapon) const;
    void BakeRootModelOnPose(engine::SceneObject& pose);

    // --- water
    bool CheckSwiming();
    bool CheckDrowning();

    // --- landings
    void OnFallImpact(const engine::Vec3& velocity);
    void OnFallImpactSuperhero(const engine::Vec3& velocity);

    // --- death and resurrection
    void Resurrect() override;
    void ResetRagdoll();
    /// Places the hero without the tunnelling guard taking the jump for a pass through walls.
    void Teleport(const engine::Vec3& position, const engine::Quat& rotation);

    // --- called by the ragdoll side
    void OnBecameRagdoll(bool canWakeUp);
    void OnGotUp();

    /// The step's input; the touch controls and keys fill it through the named buttons.
    virtual void ReadInputs();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnDie() override;
    void OnDieSpecific() override;
    void Swim() override;
    void Footsteps() override;
    void OnCollisionSpecific(const engine::Contact& contact) override;
    void VelocityCheck() override;
    engine::SceneObject* ReplaceOnRagdollFull(bool canWakeUp, bool isDrowning) override;
    friend class RagdollStatus;  // the body he lies as wears his armour and carries his kits
    bool AbsorbedByArmour(DamageType type, float damage) override;
    bool UsedHealthKit(DamageType type) override;

    Inputs inputs;

private:
    /// The one the game plays now, not a stand-in body of a switch.
    bool IsCurrentPlayer() const;
    void ProceedStamina();
    /// The splash plays at the water's surface under him while he is in the water or skims it in flight.
    void Splash();
    void StopSplash();
    void WarnOfLowStamina(bool low);
    void ComputeMove();
    void ChooseMoveState(const AttackState& attack, bool aimRequest);
    void OnMoveStateChanged(MoveState previous, const AttackState& attack);
    void FollowNearWalls();
    void LandingExplosion();
    void SwitchBodyForVehicle(bool seated);
    engine::Routine JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                            bool revertYRotateOnFinish);

    engine::Vec3 lookPos{0};
    engine::Vec3 move{0};
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    double moveStateSwitchTime = -1000;
    bool nearWalls = false;
    bool jumpingOut = false;
    bool m_subscribedJump = false;  ///< the jump's stamina cost is subscribed once for the body's life
    bool m_captured = false;        ///< the body's own capsule and drag were read once
    bool FlyingSound = false;       ///< a fly sound is playing
    LocomotionInput charInput;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::RoutineHandle jumpOut;  ///< runs on the controller; a resurrection stops it with his own routines
};

}  // namespace Game
