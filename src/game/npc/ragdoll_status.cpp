/*
 * Turns hits, collisions and drowning of a knocked-down body into losses on one shared health, and
 * passes losses and death on to the entity it stands for. Init gathers the bodies and equips the
 * main bones with receivers; a receiver scales a hit, hands it to the status and then pushes the
 * bones. The status finds the standing entity through its wake component, which also hears when
 * the body has come to rest. Receivers copy the faction and root at Init, and DeInit removes them.
 * Floating is a separate component that steers the hips in each physics step.
 */
#include "game/npc/ragdoll_status.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"

namespace Game {

namespace {
constexpr float kShortest = 0.00001f;

bool IsSourcedBone(std::string_view name) {
    return std::find(RagdollStatus::SourcedBonesNames.begin(), RagdollStatus::SourcedBonesNames.end(), name) !=
           RagdollStatus::SourcedBonesNames.end();
}

bool OwnerIsPlayer(const HitEntity* owner) { return dynamic_cast<const Player*>(owner) != nullptr; }
}  // namespace

// Faction, root and m_bodies must be set before AddReceivers runs at the end, because it walks
// m_bodies and copies the other two into each receiver.
void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& defence, engine::SceneObject& ragdollRoot,
                         Game::Faction faction) {
    mainRootObject = ragdollRoot;
    EntityManager::Instance().RegisterLivingRagdoll(*this);
    wakeUper = Owner().Get<RagdollWakeUper>();
    HitEntity::Initialization(false);
    Health.Setup(currentHp, maxHp);
    Defence = Game::Defence();
    Defence.Set(defence);
    Dead = false;
    Faction = faction;
    canNotWakeUpSpeed = 0.3f;
    m_bodies.clear();
    for (auto* body : ragdollRoot.GetAllInChildren<engine::Rigidbody>(true)) m_bodies.emplace_back(body);
    if (auto* sensor = ragdollRoot.GetInChildren<CharacterWaterSensor>(true)) sensor->Init(*this);
    AddReceivers();
}

// Gives a receiver to each body whose object bears one of the sourced names; other bones still
// count for movement and pushes through m_bodies. A receiver already on the bone is used again, so
// a bone doesn't collect two.
void RagdollStatus::AddReceivers() {
    damageRecievers.clear();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    for (const auto& ref : m_bodies) {
        engine::Rigidbody* body = ref.TryGet();
        if (!body || !IsSourcedBone(body->Owner().Name())) continue;
        engine::SceneObject& bone = body->Owner();
        auto* receiver = bone.Get<RagdollDamageReciever>();
        if (!receiver) receiver = &bone.Add<RagdollDamageReciever>();
        damageRecievers.emplace_back(receiver);
        receiver->RdStatus = *this;
        receiver->Faction = Faction;
        receiver->SetNPCShootVectorOffset(engine::Vec3{0});
        receiver->rootParent = mainRootObject;
        // A hit of 10 costs 50 health on the head and 10 on another bone, before defence.
        receiver->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (bone.Name() != ChestName || !BoneSource) continue;
        // Without a chest object the remaining bones get no receiver.
        if (!pool) return;
        // The pooled object is made a child of the chest with a zero local pose, so it follows the
        // bone; the receiver remembers it so that its DeInit can give it back.
        auto& source = pool->GetFromPool(BoneSource, bone.Position(), bone.Rotation());
        source.SetParent(&bone);
        source.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
        receiver->RecieverSensor = source;
    }
}

// A running check is stopped first, so repeated calls start the one-second wait afresh and never
// leave two checks side by side.
void RagdollStatus::CheckWakeUpAbility() {
    if (!Owner().ActiveInHierarchy()) return;
    if (m_check) StopRoutine(m_check);
    m_check = StartRoutine(WakeCheck());
}

bool RagdollStatus::AnyBoneMoving() const {
    for (const auto& b : m_bodies)
        if (b && glm::length(b->Velocity()) > canNotWakeUpSpeed) return true;
    return false;
}

// Looks once a second, the first time a second after the start. While a bone is faster than
// canNotWakeUpSpeed it calls TryWakeup and waits again; the first look that finds them all slow
// enough ends the loop and sets the wake-up status. The wake component is looked up anew after
// each wait, since it may have gone in between.
engine::Routine RagdollStatus::WakeCheck() {
    co_await engine::Seconds(1);
    for (;;) {
        if (!AnyBoneMoving()) break;
        if (auto* w = wakeUper.TryGet()) w->TryWakeup();
        co_await engine::Seconds(1);
    }
    if (auto* w = wakeUper.TryGet()) w->SetRagdollWakeUpStatus(true);
}

// Pushes all the bodies, the struck one 1.5 times as hard, so the ragdoll moves as a whole yet
// gives most where it was hit.
void RagdollStatus::ApplyForce(engine::Rigidbody& hitPart, const engine::Vec3& force) {
    for (const auto& b : m_bodies)
        if (auto* body = b.TryGet())
            body->AddForce(body == &hitPart ? force * ToSpecificBodyForceCounter : force,
                           engine::ForceMode::VelocityChange);
}

void RagdollStatus::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                          const engine::Vec3& hitVector, float defenceReduction) {
    auto* wake = wakeUper.TryGet();
    // The flag is copied before the base handling, so the origin already has it if this hit turns
    // out to be lethal.
    if (HitEntity* origin = wake ? wake->OriginHitEntity() : nullptr) origin->KilledByAbillity = KilledByAbillity;
    // The loss is measured rather than taken from the damage argument: health going from 50 to 30
    // reports 20, whatever was asked for. The wake component is fetched again after the hit,
    // because a death on the way may put the ragdoll away.
    const float before = Health.Current;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A health kit that saved him has healed this body too: nothing was lost.
    if (auto* w = wakeUper.TryGet()) w->OnHealthChange(std::max(0.0f, before - Health.Current));
}

// Null when there is no wake component, no origin, or an origin that is not the player; armour and
// health kits then count as not used.
Player* RagdollStatus::StandsForPlayer() const {
    const auto* wake = wakeUper.TryGet();
    return wake ? dynamic_cast<Player*>(wake->OriginHitEntity()) : nullptr;
}

bool RagdollStatus::AbsorbedByArmour(DamageType type, float damage) {
    Player* player = StandsForPlayer();
    return player && player->AbsorbedByArmour(type, damage);
}

bool RagdollStatus::UsedHealthKit(DamageType type) {
    Player* player = StandsForPlayer();
    return player && player->UsedHealthKit(type);
}

void RagdollStatus::OnDie() {
    if (Dead) return;
    auto* wake = wakeUper.TryGet();
    HitEntity* origin = wake ? wake->OriginHitEntity() : nullptr;
    // With nobody behind the body the base class handles the death, and Dead is still false when
    // it is called.
    if (!origin) {
        HitEntity::OnDie();
        return;
    }
    // Set before the origin dies, so a call that comes back here during that death stops at the
    // first check.
    Dead = true;
    origin->KilledByAbillity = KilledByAbillity;
    // Killing the body kills the one it stands for, by the ragdoll's last hitter: experience and crimes follow. The
    // player too, who would otherwise lie and get up with no health left; his death puts the body away itself.
    origin->Die(LastHitOwner);
    if (OwnerIsPlayer(origin)) return;
    if (auto* w = wakeUper.TryGet()) w->DeInitRagdoll(true, true, false);
}

// Drowning kills outright, whatever the height or the multiplier.
void RagdollStatus::Drowning(float waterHeight, float) {
    if (Dead) return;
    OnDie();
    (void)waterHeight;
    // The bones are taken from the hierarchy, not from m_bodies, which DeInit empties and the
    // death above may have let go.
    if (auto* root = mainRootObject.TryGet())
        for (auto* body : root->GetAllInChildren<engine::Rigidbody>(true)) body->SetVelocity(engine::Vec3{0});
}

void RagdollStatus::DeInit() {
    if (m_check) StopRoutine(m_check);
    for (const auto& r : damageRecievers)
        if (auto* receiver = r.TryGet()) {
            // The receiver gives its pooled object back before it is destroyed, as its reference
            // is what finds that object.
            receiver->DeInit();
            engine::Engine::Current().Destroy(*receiver);
        }
    damageRecievers.clear();
    m_bodies.clear();
    EntityManager::Instance().UnregisterRagdoll(*this);
}

// ---------------------------------------------------------------- bones

engine::Rigidbody* RagdollDamageReciever::BodyPartRigidbody() {
    if (!rigidBody) rigidBody = Owner().Get<engine::Rigidbody>();
    return rigidBody.TryGet();
}

float RagdollDamageReciever::Magnitude() {
    auto* body = BodyPartRigidbody();
    return body ? glm::length(body->Velocity()) : 0;
}

// The reference is cleared afterwards, so a second call returns nothing twice.
void RagdollDamageReciever::DeInit() {
    if (auto* sensor = RecieverSensor.TryGet())
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(sensor);
    RecieverSensor = {};
}

void RagdollDamageReciever::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage,
                                  const engine::Vec3& hitPos, const engine::Vec3& hitVector, float defenceReduction) {
    RagdollStatus* status = RdStatus.TryGet();
    if (!status) return;
    // Held before the hit: a lethal one forgets the bodies, yet this ragdoll is still pushed.
    engine::Rigidbody* body = BodyPartRigidbody();
    // The bone's multiplier applies to the health loss alone; the push below uses the unscaled
    // damage, so a head shot doesn't throw the body five times as far.
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (body) {
        const float length = glm::length(hitVector);
        const engine::Vec3 direction = length < kShortest ? engine::Vec3{0} : hitVector / length;
        // Damage of 30 is capped at 15 and gives 15 / 20 = 0.75, or 1.125 for the struck bone;
        // damage of 10 gives 0.5. A hit vector too short to have a direction pushes nothing.
        const engine::Vec3 force = direction * std::min(damage, MaxVelocityCounter) / AppliedForceReducer;
        if (auto* root = rootParent.TryGet())
            for (auto* part : root->GetAllInChildren<engine::Rigidbody>(true))
                part->AddForce(part == body ? force * RagdollStatus::ToSpecificBodyForceCounter : force,
                               engine::ForceMode::VelocityChange);
    }
    SpecifficEffect(hitPos);
}

// Contacts with the ragdoll's own parts are dropped, and scenery counts only while the wake
// component's state is Ragdolled.
void RagdollDamageReciever::OnContactBegin(const engine::Contact& collision) {
    RagdollStatus* status = RdStatus.TryGet();
    if (!status || collision.points.empty()) return;
    const engine::SceneObject* other = collision.object.TryGet();
    if (!other) return;
    if (const auto* root = rootParent.TryGet(); root && other->IsChildOf(*root)) return;
    const int layer = other->Layer();
    const bool scenery = layer == GameLayers::Terrain || layer == GameLayers::SimpleStaticObject ||
                         layer == GameLayers::ComplexStaticObject;
    if (scenery) {
        const auto* wake = status->wakeUper.TryGet();
        if (!wake || wake->CurrentState != RagdollState::Ragdolled) return;
    }
    const auto& first = collision.points.front();
    // The speed along the normal is both the test and the damage: 8 m/s straight into a wall costs
    // 8, while a fast slide with 5 m/s into it costs nothing.
    const float d = std::abs(glm::dot(collision.relativeVelocity, first.normal));
    if (d < OnCollisionKnockingTreshold) return;
    if (status->Faction == Faction::Player && layer == GameLayers::Character) return;
    const float n = glm::length(first.normal);
    // Goes to the status directly, past this receiver's OnHit, so a collision gets neither the
    // bone's multiplier nor a push.
    status->OnHit(DamageType::Collision, nullptr, d, first.point, n > 0 ? first.normal / n : engine::Vec3{0}, 0);
}

// ---------------------------------------------------------------- floating

void RagdollDrowning::Init(engine::SceneObject& hipsObject, float waterHeight) {
    isInit = true;
    waterHight = waterHeight;
    hips = hipsObject.Get<engine::Rigidbody>();
    if (auto* body = hips.TryGet()) body->SetVelocity(engine::Vec3{0});
}

void RagdollDrowning::PhysicsStep() {
    auto* body = hips.TryGet();
    if (!isInit || !body) return;
    auto* manager = PlayerManager::Instance.TryGet();
    // Once out of the player's sight the whole root goes back to the pool. isInit is cleared
    // first, so no later step floats it until Init runs again.
    if (manager && !manager->OnPlayerSignline(Owner())) {
        isInit = false;
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner().Root());
        return;
    }
    const engine::Vec3 at = body->Position();
    // The force grows with depth: 0.5 m under gives 550 upwards, and above the surface it turns
    // downwards.
    body->AddForce({0, FloatingForce * (waterHight - at.y), 0});
    engine::Vec3 v = body->Velocity();
    v.x = engine::Clamp(v.x, -ClampVelocity, ClampVelocity);
    v.z = engine::Clamp(v.z, -ClampVelocity, ClampVelocity);
    body->SetVelocity(v);
    engine::Vec3 w = body->AngularVelocity();
    w.y = 0;
    body->SetAngularVelocity(w);
    // Closes a share of the remaining height: a step of 0.02 s and a gap of 1 m lift the hips 2
    // cm. The clamp to 0..1 keeps a long step from overshooting the surface.
    const float t = std::min(1.0f, std::max(0.0f, engine::Time::DeltaTime()));
    body->MovePosition({at.x, at.y + (waterHight - at.y) * t, at.z});
}

}  // namespace Game
