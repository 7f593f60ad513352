#pragma once
// The hit entity of a city NPC. Set up afresh at every hand-out, before the NPC root, so that the quiet controller
// subscribing to its events never hears a listener of the body's previous life. Turns hard contacts and sudden
// speed into damage or a knock-down, and hands the whole NPC back to its pool when it dies.
#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/core/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/player/hit_entity.h"

namespace engine {
struct Contact;
}

namespace Game {

class BaseNPC;
class CharacterWaterSensor;
class RagdollWakeUper;

class BaseStatusNPC : public HitEntity, public GlobalComponent::IInitable {
public:
    static constexpr float AlarmShoutRange = 20;                      ///< m
    static constexpr float OnBackCollisionRelativeForceCouter = 2;    ///< struck from the front half
    static constexpr float OnBigDynamicCollisionForceCounter = 1.8f;  ///< struck by a vehicle
    static constexpr float OnCollisionKnockingTreshold = 12;          ///< m/s along the contact normal
    static constexpr float MinVelocityToFall = 8;                     ///< m/s
    static constexpr float CheckSpeedTime = 2;                        ///< s after enabling before speed counts

    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(engine::Ref<HitEntity> disturber);
    /// Alarms the area round a hit with an owner, then takes the hit.
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    virtual void DropPickup();
    /// A knock-down by a contact (or by speed, with none); nothing for a body that cannot fall.
    virtual void OnCollisionSpecific(const engine::Contact* /*collision*/) {}
    /// The damage a contact deals: zero below the threshold. Always the contact's magnitude, so that bodies
    /// moving apart never heal.
    float CollisionDamage(const engine::Contact& collision) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& collision) override;
    void OnDie() override;

private:
    void VelocityCheck();

    GlobalComponent::SlowUpdateProc m_slowUpdateProc;
    bool isTransformer = false;  ///< carries a robot-car transformer
    engine::Vec3 m_lastPosition{0};
    float m_checkSpeedTimer = CheckSpeedTime;  ///< s
};

/// A humanoid NPC's status: hits by the player are crimes, it drowns, and a knock-down or death swaps the animated
/// body for a pooled ragdoll.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr const char* HipsPath = "metarig/hips";
    static constexpr float kMaxRagdollDamage = 30;  ///< damage above this adds no more speed to the body
    static constexpr float kRagdollSpeedDivider = 5;

    engine::Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;
    engine::Template Ragdoll;
    float RagdollDestroyTime = 0;  ///< s a dead body stays; 0 or less keeps it
    engine::Template RagdollWakeUper;
    bool IsTransformer = false;
    float LastWaterHeight = 0;

    void Init() override;
    void DeInit() override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;
    void OnCollisionSpecific(const engine::Contact* collision) override;

    engine::SceneObject* ReplaceOnRagdoll(bool canWakeUp);
    engine::SceneObject* ReplaceOnRagdoll(bool canWakeUp, const engine::Vec3& force);
    /// The super kick's form: the body can get up while health is left.
    engine::SceneObject* ReplaceOnRagdollWithHealth(float health);
    virtual engine::SceneObject* ReplaceOnRagdollFull(bool canWakeUp);
    engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.TryGet(); }
    Game::RagdollWakeUper* CurrentWakeUper() const { return currentWakeUper.TryGet(); }
    engine::SceneObject* GetRagdollHips() const;

protected:
    void OnDie() override;

private:
    void CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll);
    void OnWakeUperDone();
    void OnRagdollReturned(engine::SceneObject& ragdoll);

    engine::Ref<engine::SceneObject> currentRagdoll;
    engine::Ref<Game::RagdollWakeUper> currentWakeUper;
    engine::Vec3 ragdollStartVelocity{0};
    bool m_dying = false;  ///< the death is under way: a corpse handed back stays
};

}  // namespace Game
