/*
 * Trades the entity's own object for a ragdoll and back. A contact is turned into damage first; if
 * the entity survives, it may be knocked down, and if it dies, OnDie makes or takes over the body.
 * Both ways meet in ReplaceOnRagdoll, which copies pose and speed onto the pooled body and hides
 * the owner. A body that can wake reports its end through OnWakeUperDone, where m_dying decides
 * whether it stays as a corpse or returns to the pool. m_currentRagdoll marks that a body is out
 * and blocks a second one, so it has to be cleared when that body goes back.
 */
#include "game/npc/arena/ragdollable_hit_entity.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/contact.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/human.h"
#include "game/player/player_die_manager.h"
#include "game/player/ragdoll_wake_uper.h"

namespace Brekko::Entity {

using Game::GlobalComponent::PoolManager;

namespace {
constexpr float kTinyLength = 1e-5f;
constexpr const char* kBigDynamicLayer = "BigDynamic";

// A length of 1e-5 or less gives zero, so a contact with no relative speed has no direction and
// cannot count as a blow from behind.
engine::Vec3 NormalizedOrZero(const engine::Vec3& v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : engine::Vec3{0};
}
}  // namespace

int RagdollableHitEntity::BigDynamicLayerNumber() {
    static int number = -1;
    // Looked up again on each call for as long as the index is negative, then kept for all
    // entities.
    if (number < 0) number = engine::Layers::Index(kBigDynamicLayer);
    return number;
}

void RagdollableHitEntity::Init() { HitEntity::Initialization(true); }

// Only forgets the body and does not return it, so a corpse with a delayed return can outlast this
// use of the entity.
void RagdollableHitEntity::DeInit() {
    m_currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp) {
    engine::Animator* dropped = nullptr;
    ReplaceOnRagdoll(canWakeUp, dropped);
}

engine::SceneObject* RagdollableHitEntity::GetRagdollHips() const {
    auto* ragdoll = m_currentRagdoll.TryGet();
    return ragdoll ? ragdoll->GetBoneTransform(engine::HumanBone::Hips) : nullptr;
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp, engine::Animator*& initedRagdoll) {
    initedRagdoll = nullptr;
    auto* pool = PoolManager::TryInstance();
    if (!m_Ragdoll || m_currentRagdoll || !pool) return;

    const engine::Template* chosen = &m_Ragdoll;
    // Only a death may pick a body by the last damage type; a knock-down uses m_Ragdoll.
    if (!canWakeUp)
        if (auto* die = Game::PlayerDieManager::Instance())
            if (const auto& special = die->GetSpecificRagdoll(LastDamageType)) chosen = &special;

    engine::SceneObject& ragdoll = pool->GetFromPool(*chosen);
    m_currentRagdoll = ragdoll.Get<engine::Animator>();
    if (!m_currentRagdoll) throw std::runtime_error("Current ragdoll for object " + Owner().Name() + " not inited!");
    // Lets the entity drop its reference when the pool takes the body back, whoever asked for the
    // return.
    pool->AddBeforeReturnEvent(&ragdoll, *this, &RagdollableHitEntity::OnRagdollReturned);

    ragdoll.SetPose(Owner().Position(), Owner().Rotation());
    ragdollStartVelocity = LastHitVector;
    // The cap is written back to LastDamage itself. A last damage of 50 becomes 30 and scales the
    // hit vector by 30 / 5 = 6; a damage of 15 scales it by 3.
    if (LastDamage > VelocityTreshold) LastDamage = VelocityTreshold;
    ragdollStartVelocity *= LastDamage / VelocityReduction;

    // The bones are placed while the body is inactive, so it becomes active in the copied pose.
    // The owner is hidden only after its model has been read.
    ragdoll.SetActive(false);
    if (auto* model = m_RootModel.TryGet()) CopyTransformRecurse(*model, ragdoll);
    ragdoll.SetActive(true);
    ragdoll.SetParent(nullptr);

    initedRagdoll = m_currentRagdoll.TryGet();
    Owner().SetActive(false);

    if (!canWakeUp) {
        KeepDeadBody(ragdoll);
        return;
    }
    if (RagdollWakeUper) BindWakeUper(ragdoll);
}

// Serves both a fresh death and a knocked-down body whose owner dies while it lies there.
void RagdollableHitEntity::KeepDeadBody(engine::SceneObject& ragdoll) {
    if (auto* hips = GetRagdollHips()) Game::RagdollWakeUper::SetupRagdollMark(*hips);
    if (m_RagdollDestroyTime > 0)
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPoolWithDelay(&ragdoll, m_RagdollDestroyTime);
}

void RagdollableHitEntity::BindWakeUper(engine::SceneObject& ragdoll) {
    // A wake-up component carried by the ragdoll is preferred; one is made from the template only
    // when none is found, at the hips or else at the root.
    currentWakeUper = ragdoll.GetInChildren<Game::RagdollWakeUper>(true);
    if (!currentWakeUper) {
        // Made, not pooled: the wake-up component disposes of its own object when it hands the body back.
        engine::SceneObject* hips = GetRagdollHips();
        auto& made = engine::Instantiate(RagdollWakeUper, hips ? hips : &ragdoll);
        made.SetLocalPosition(engine::Vec3{0});
        made.SetLocalRotation(engine::kIdentity);
        currentWakeUper = made.Get<Game::RagdollWakeUper>();
    }
    auto* wake = currentWakeUper.TryGet();
    if (!wake) return;
    // Subscribed before Init, so that an end reported during Init is heard as well.
    wake->OnDeInit.Add(*this, &RagdollableHitEntity::OnWakeUperDone);
    wake->Init(Owner(), Health.Max, Health.Current, Defence, Faction);
}

// Unsubscribes and clears the component first, so a later knock-down binds a new one without a
// leftover handler.
void RagdollableHitEntity::OnWakeUperDone() {
    if (auto* wake = currentWakeUper.TryGet()) wake->OnDeInit.Remove(*this, &RagdollableHitEntity::OnWakeUperDone);
    currentWakeUper = nullptr;
    auto* ragdoll = m_currentRagdoll.TryGet();
    if (!ragdoll) return;
    if (m_dying) {
        KeepDeadBody(ragdoll->Owner());
        return;
    }
    // Stood up: the entity is active again and the body goes back to its pool.
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&ragdoll->Owner());
    // OnRagdollReturned has to have cleared m_currentRagdoll by now: OnDie makes a corpse only
    // when no body is set.
    if (!Dead && Health.Current <= 0) Die();
}

void RagdollableHitEntity::OnRagdollReturned(engine::SceneObject& ragdoll) {
    // An old body going back must not take the body of a later knock-down with it.
    if (m_currentRagdoll && &m_currentRagdoll->Owner() == &ragdoll) m_currentRagdoll = nullptr;
}

// Walks the ragdoll's tree and matches bones by name; a bone without a namesake in the model is
// skipped together with its children. World poses are set parent first, because moving a parent
// afterwards would carry its children along.
void RagdollableHitEntity::CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll) {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    if (auto* body = ragdoll.Get<engine::Rigidbody>()) body->SetVelocity(ragdollStartVelocity);
    for (auto* child : ragdoll.Children())
        if (auto* namesake = model.Find(child->Name())) CopyTransformRecurse(*namesake, *child);
}

// With no body out, a corpse is made. With a body that could still wake, the wake-up is ended and
// that same body becomes the corpse. A body without a wake-up component is left as it is. The
// owner goes to the pool last, after its pose has been used.
void RagdollableHitEntity::OnDie() {
    if (!m_currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (auto* wake = currentWakeUper.TryGet()) {
        // Set only around this call, so that OnWakeUperDone keeps the body instead of pooling it.
        m_dying = true;
        wake->DeInitRagdoll(true, false, false);
        m_dying = false;
    }
    HitEntity::OnDie();
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

Game::HitEntity* RagdollableHitEntity::FindCollisionDriver(const engine::Contact& contact) const {
    return Game::Human::CollisionDriver(contact);
}

void RagdollableHitEntity::OnCollisionSpecific(const engine::Contact&) {
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void RagdollableHitEntity::OnContactBegin(const engine::Contact& contact) {
    if (contact.points.empty()) return;
    const engine::ContactPoint& first = contact.points.front();
    // The speed along the normal is the base damage. At 8 m/s it stays below the threshold of 10
    // and is ignored; from an object on the BigDynamic layer it becomes 24, and 48 if it also
    // counts as a blow from behind.
    float damage = glm::dot(contact.relativeVelocity, first.normal);
    const auto* other = contact.object.TryGet();
    if (other && other->Layer() == BigDynamicLayerNumber()) damage *= OnBigDynamicCollisionForceCounter;
    // A cosine of 0.2 is about 78 degrees, so the relative velocity may lie well off the forward
    // axis and still count.
    if (glm::dot(Owner().Forward(), NormalizedOrZero(contact.relativeVelocity)) > BackCollisionCosine)
        damage *= OnBackCollisionRelativeForceCouter;
    if (std::abs(damage) < OnCollisionKnockingTreshold) return;
    // The closing speed hurts whichever way it is signed: a separating contact must not heal.
    OnHit(Game::DamageType::Collision, FindCollisionDriver(contact), std::abs(damage) * OnCollisionDamageCounter,
          first.point, NormalizedOrZero(first.normal), 0);
    // A hit that killed it has already made its body and pooled it.
    if (!Dead) OnCollisionSpecific(contact);
}

}  // namespace Brekko::Entity
