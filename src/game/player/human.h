#pragma once
// A damageable humanoid body: ragdoll knock-down, swimming and drowning, step pace, the per-step attack state and
// counted immunities against being knocked over.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "game/player/attack_state.h"
#include "game/player/hit_entity.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace Game {

class AnimationController;
class RagdollWakeUper;
class SurfaceSensor;

class Human : public HitEntity {
public:
    static constexpr int OnBackCollisionRelativeForceCouter = 2;
    static constexpr int OnBigDynamicCollisionForceCounter = 3;
    static constexpr int OnCollisionDamageCounter = 1;
    static constexpr float VelocityReduction = 5;
    static constexpr float VelocityTreshold = 35;
    static constexpr float AlarmShoutRange = 20;
    static constexpr float MinVelocityToFall = 22;  ///< m/s of horizontal speed that knocks a body over
    static constexpr float CheckSpeedTime = 2;      ///< s of grace after enabling
    static constexpr float lowInputMultiplier = 4;
    static constexpr float MinPlayerHealthToHealthPack = 50;
    static constexpr float SpeedCheckPeriod = 1;  ///< s

    engine::Ref<engine::AudioSource> AudioSource;  ///< step and splash player; taken from the object or added
    std::vector<std::shared_ptr<engine::AudioClip>> footsteps;     ///< played in order
    std::vector<std::shared_ptr<engine::AudioClip>> SwimSplashes;  ///< instead of steps while in water
    bool IsSwiming = false;
    bool IsDrowning = false;
    float SwimOffset = -1.6f;                         ///< m below the water surface while swimming
    float SwimLerpMult = 5;                           ///< 1/s swim height blending
    float DamagePerDrow = 10;                         ///< per second
    engine::Ref<engine::ParticleSystem> WaterEffect;  ///< the splash round a wading body; the player moves it
    engine::Template RagdollWakeUper;                 ///< without it the body is never knocked over by collisions
    engine::Template Ragdoll;                         ///< the body's own ragdoll; the shared player ragdoll otherwise
    float DestroyTime = 0;                            ///< s a dead body's ragdoll stays; 0 keeps it
    int LayerNumber = 12;                             ///< layer given to every ragdoll part
    engine::Ref<engine::SceneObject> rootModel;
    bool IsTransformer = false;
    float OnCollisionKnockingTreshold = 10;
    engine::Ref<AnimationController> animController;
    /// Raised when the body becomes a ragdoll, with its wake-up component (none when it cannot get up).
    engine::Event<engine::Ref<Game::RagdollWakeUper>> OnRagdoll;

    // Counted immunities: each holder sets true once and false once.
    bool RDCollInvul() const { return m_rdCollInvulCount > 0; }
    void SetRDCollInvul(bool hold) { Count(m_rdCollInvulCount, hold); }
    bool RDExpInvul() const { return m_rdExpInvulCount > 0; }
    void SetRDExpInvul(bool hold) { Count(m_rdExpInvulCount, hold); }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDFullInvul(bool hold) {
        SetRDCollInvul(hold);
        SetRDExpInvul(hold);
    }
    bool Remote() const { return m_remote; }
    void SetRemote(bool remote) { m_remote = remote; }

    engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.TryGet(); }
    /// A dead body's ragdoll is cleared at this game time.
    void DestroyRagdollTimeAt(double gameTime) { DestroyRagdollTime = gameTime; }
    const engine::Template& specificRagdoll() const { return m_specificRagdoll; }
    void SetSpecificRagdoll(const engine::Template& t) { m_specificRagdoll = t; }
    engine::Rigidbody* MainRigidbody();
    SurfaceSensor* Sensor() const;

    void Initialization(bool setUpHealth = true) override;
    void InitializationWithoutHPAndAnimator() { ScriptsInitialization(); }
    void SetRootModel(engine::SceneObject& model) { rootModel = model; }
    virtual void Init();
    virtual void DeInit() { ClearCurrentRagdoll(); }
    void ClearCurrentRagdoll();

    engine::SceneObject* GetHips();
    engine::SceneObject* GetMetarig();
    static engine::SceneObject* GetHipsTransform(engine::SceneObject& model);
    engine::SceneObject* GetRagdollHips() const;
    /// Poses `ragdoll` like `model`, bone by bone by name, and gives its bodies the hit's velocity.
    void CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll);

    /// The refilled attack state of this step.
    AttackState& UpdateAttackState(bool attack);
    AttackState& CurrentAttackState() { return attackState; }

    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    void ReplaceOnRagdoll(bool canWakeUp, const engine::Vec3& forceVector, bool isDrowning);
    virtual engine::SceneObject* ReplaceOnRagdollFull(bool canWakeUp, bool isDrowning);

    void Drowning(float waterHeight, float drowningDamageMult) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    /// The step pace of the move amounts: 0 for no sound, else the clip pace factor.
    static float StepPace(float forwardAmount, float strafeAmount);
    /// The driver of the vehicle a collision came from, if any: he answers for whom it runs down.
    static HitEntity* CollisionDriver(const engine::Contact& contact);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnDie() override;

    virtual void Swim();
    virtual void Footsteps();
    virtual void OnDieSpecific();
    virtual void DropPickup() {}
    virtual void OnCollisionSpecific(const engine::Contact& contact);
    virtual void VelocityCheck();
    /// The knock-down impact of a collision, before the threshold.
    float CollisionImpact(const engine::Contact& contact) const;

    engine::Ref<engine::SceneObject> currentRagdoll;
    double DestroyRagdollTime = 0;
    engine::Vec3 velocityDamage{0};
    float checkSpeedTimer = 0;
    engine::Vec3 lastPosition{0};
    AttackState attackState;

private:
    static void Count(int& count, bool hold) { count = hold ? count + 1 : std::max(0, count - 1); }
    void ScriptsInitialization();
    void AudioInitialize();
    float timeToClipEnd = 0;
    size_t footstepIndex = 0, SplashIndex = 0;
    void AdvanceSpeedCheck();

    int m_rdCollInvulCount = 0;
    int m_rdExpInvulCount = 0;
    bool m_remote = false;
    engine::Template m_specificRagdoll;
    bool m_specificFromPool = false;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::SceneObject> metarig, hips;
    float m_speedCheckLeft = 0;
    double m_lastSpeedCheckTime = 0;
};

}  // namespace Game
