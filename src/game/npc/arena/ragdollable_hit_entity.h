#pragma once
// The hit entity of an arena enemy whose body is swapped for a pooled ragdoll when a hard collision knocks it
// down or when it dies. A knocked-down body gets a wake-up component that stands it up again; a dead one stays
// for a set time and goes back to its pool. Hard collisions also hurt it.
#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/core/initable.h"
#include "game/player/hit_entity.h"

namespace engine {
class Animator;
struct Contact;
class SceneObject;
}  // namespace engine

namespace Game {
class RagdollWakeUper;
}

namespace Brekko::Entity {

class RagdollableHitEntity : public Game::HitEntity, public Game::GlobalComponent::IInitable {
public:
    static constexpr float VelocityTreshold = 30;  ///< the largest damage that speeds a new ragdoll
    static constexpr float VelocityReduction = 5;  ///< damage per m/s given to a new ragdoll
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionKnockingTreshold = 10;
    static constexpr float OnCollisionDamageCounter = 1;
    static constexpr float BackCollisionCosine = 0.2f;  ///< struck from behind above this

    bool Ragdollable = true;                       ///< whether a hard collision knocks it down
    engine::Ref<engine::SceneObject> m_RootModel;  ///< its pose is copied onto the ragdoll
    engine::Template m_Ragdoll;                    ///< a pooled template whose root holds an animator
    float m_RagdollDestroyTime = 0;                ///< s a dead body stays; 0 or less keeps it
    engine::Template RagdollWakeUper;              ///< used when the ragdoll carries none of its own

    engine::Animator* CurrentRagdoll() const { return m_currentRagdoll.TryGet(); }
    float RagdollDestroyTime() const { return m_RagdollDestroyTime; }
    static int BigDynamicLayerNumber();

    void Init() override;
    void DeInit() override;
    void ReplaceOnRagdoll(bool canWakeUp);
    /// Swaps the body for a ragdoll; canWakeUp false leaves a dead body. Throws when the pooled object has no
    /// animator.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Animator*& initedRagdoll);
    engine::SceneObject* GetRagdollHips() const;
    /// The driver of the vehicle that struck it, or null.
    Game::HitEntity* FindCollisionDriver(const engine::Contact& contact) const;
    virtual void OnCollisionSpecific(const engine::Contact& contact);

protected:
    void OnDie() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll);
    void OnRagdollReturned(engine::SceneObject& ragdoll);
    void BindWakeUper(engine::SceneObject& ragdoll);
    void OnWakeUperDone();
    void KeepDeadBody(engine::SceneObject& ragdoll);

    engine::Ref<engine::Animator> m_currentRagdoll;
    engine::Ref<Game::RagdollWakeUper> currentWakeUper;
    engine::Vec3 ragdollStartVelocity{0};
    bool m_dying = false;  ///< the bound body is being made the dead body
};

}  // namespace Brekko::Entity
