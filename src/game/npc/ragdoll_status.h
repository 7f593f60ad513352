#pragma once
// The damage side of a knocked-down body: it takes hits for the body it stands for, hands them on through one
// receiver per main bone, floats the body in water, and decides each second whether the body lies still enough to
// get up.
#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/player/hit_entity.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class Player;
class RagdollWakeUper;
class RagdollDamageReciever;

class RagdollStatus : public HitEntity {
public:
    static constexpr std::array<std::string_view, 7> SourcedBonesNames{"hips",        "head",   "chest", "upper_arm.L",
                                                                       "upper_arm.R", "shin.L", "shin.R"};
    static constexpr float HeadDamageMultiplier = 5;
    static constexpr float DefaultDamageMultiplier = 1;
    static constexpr float ToSpecificBodyForceCounter = 1.5f;  ///< the struck bone's share of a push
    static constexpr const char* HeadName = "head";
    static constexpr const char* ChestName = "chest";

    engine::Ref<RagdollWakeUper> wakeUper;
    engine::Template BoneSource;     ///< what rides the chest while the body lies
    float canNotWakeUpSpeed = 0.3f;  ///< m/s of any bone that keeps the body down

    void Init(float maxHp, float currentHp, const Game::Defence& defence, engine::SceneObject& ragdollRoot,
              Game::Faction faction);
    void CheckWakeUpAbility();
    void DeInit();
    void ApplyForce(engine::Rigidbody& hitPart, const engine::Vec3& force);
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;
    engine::SceneObject* MainRootObject() const { return mainRootObject.TryGet(); }
    const std::vector<engine::Ref<RagdollDamageReciever>>& DamageRecievers() const { return damageRecievers; }

protected:
    void OnDie() override;
    /// The hero lying knocked down still wears his armour and carries his health kits.
    bool AbsorbedByArmour(DamageType type, float damage) override;
    bool UsedHealthKit(DamageType type) override;

private:
    Game::Player* StandsForPlayer() const;
    engine::Routine WakeCheck();
    bool AnyBoneMoving() const;
    void AddReceivers();
    std::vector<engine::Ref<engine::Rigidbody>> m_bodies;
    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
    engine::Ref<engine::SceneObject> mainRootObject;
    engine::RoutineHandle m_check;
};

/// One main bone of a ragdoll: takes its hits and hard contacts and hands them to the ragdoll's status.
class RagdollDamageReciever : public HitEntity {
public:
    static constexpr float OnCollisionKnockingTreshold = 6;  ///< m/s along the contact normal
    static constexpr float MaxVelocityCounter = 15;          ///< damage above this pushes no harder
    static constexpr float AppliedForceReducer = 20;

    engine::Ref<RagdollStatus> RdStatus;
    engine::Ref<engine::SceneObject> RecieverSensor;
    engine::Ref<engine::SceneObject> rootParent;
    float DamageMultiplier = 1;

    float Magnitude();
    engine::Rigidbody* BodyPartRigidbody();
    void DeInit();
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;

protected:
    void OnDie() override {}
    void OnContactBegin(const engine::Contact& collision) override;

private:
    engine::Ref<engine::Rigidbody> rigidBody;
};

/// Floats a body at the water's surface until the player no longer sees it.
class RagdollDrowning : public engine::Component {
public:
    static constexpr float FloatingForce = 1100;  ///< N a metre under the surface
    static constexpr float ClampVelocity = 0.5f;  ///< m/s of drift along the surface

    void Init(engine::SceneObject& hips, float waterHeight);

protected:
    void PhysicsStep() override;
    void OnDisable() override { isInit = false; }

private:
    float waterHight = 0;
    engine::Ref<engine::Rigidbody> hips;
    bool isInit = false;
};

/// Marks the hips of a dead body.
class RagdollMark : public engine::Component {};

}  // namespace Game
