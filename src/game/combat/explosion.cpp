/*
 * Turns one Init call into a complete blast: the effect is emitted, the colliders in range are
 * handled in turn, and the object goes back to its pool. For each collider ExplosionProcess writes
 * the nearest point, direction, force and damage into the current fields; the helpers read them
 * from there, so they depend on that loop having filled them. Loose props are swapped for dynamic
 * bodies, while hit entities take damage once and may then be thrown. Blocker layers between the
 * centre and the target stop both.
 */
#include "game/combat/explosion.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/hit_effects.h"
#include "game/core/pool_manager.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/human.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
constexpr float kMinDirection = 1e-5f;
constexpr float kMinTorque = 1e-10f;
constexpr float kMinVehicleLift = 0.3f;  ///< of the push that throws a vehicle up, at the least
}  // namespace

void Explosion::Init(engine::Ref<HitEntity> initiator, const std::vector<engine::SceneObject*>& ignored) {
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const std::vector<engine::SceneObject*>& ignored) {
    // Set before the call below, since the whole blast runs inside it.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange,
                     const std::vector<engine::SceneObject*>& ignored) {
    explosionInitiator = initiator;
    currentMaxDamage = MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    try {
        if (auto* sfx = ExplosionSFX::Instance()) sfx->Emit(Owner().Position(), ExplosionFxPrefab);
    } catch (const std::exception&) {
        // A broken look must not cancel the blast.
        engine::Log::Error("{} _ {}", Owner().Name(), ExplosionFxPrefab ? ExplosionFxPrefab.Name() : "");
    }
    ExplosionProcess(ignored);
    // Returned last because the blast reads its position from this object; a caller should treat
    // it as spent once Init returns.
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

bool Explosion::Ignored(const engine::Collider& c, const std::vector<engine::SceneObject*>& ignored) {
    for (const engine::SceneObject* o : ignored)
        if (o && c.Owner().IsChildOf(*o)) return true;
    return false;
}

void Explosion::ExplosionProcess(const std::vector<engine::SceneObject*>& ignored) {
    explodedEntities.reserve(kHitCapacity);
    const engine::Vec3 centre = Owner().Position();
    // A range of 0 would divide by zero: nothing is in reach then.
    if (ExplosionRange <= 0) return;
    engine::Physics::OverlapSphere(centre, ExplosionRange, m_overlaps, AffectedLayerMask);
    for (engine::Collider* c : m_overlaps) {
        if (!c || Ignored(*c, ignored)) continue;
        // The nearest point of the bounding box counts, not the body's middle. An overlapping
        // collider has some part within range, and its box is at least as near, so the factor
        // below does not drop under 0.
        currentTargetPos = c->WorldBounds().ClosestPoint(centre);
        const engine::Vec3 d = currentTargetPos - centre;
        currentDistance = glm::length(d);
        // A centre inside the bounds gives no direction: a zero vector replaces the division by a
        // near-zero length, while force and damage stay at practically full strength.
        currentDirection = currentDistance < kMinDirection ? engine::Vec3{0} : d / currentDistance;
        // Linear fall-off: at 4 m of a 10 m range the factor is 0.6, so 100 damage becomes 60 and
        // a force of 1000 becomes 600.
        const float factor = 1 - currentDistance / ExplosionRange;
        currentForce = MaxForce * factor;
        currentDamage = currentMaxDamage * factor;

        engine::SceneObject& o = c->Owner();
        // Props are checked first, so a collider with both kinds of parent is only swapped and
        // takes no hit.
        if (auto* pdo = o.GetInParent<GlobalComponent::PseudoDynamicObject>()) {
            if (!TargetIsBlocked()) pdo->ReplaceOnDynamic(currentDirection * currentForce * ForceMultipliers.PDO, {});
        } else if (auto* entity = o.GetInParent<HitEntity>()) {
            ExplodeHitEntity(entity, c->AttachedRigidbody());
        }
    }
    explodedEntities.clear();
}

bool Explosion::TargetIsBlocked() const {
    return engine::Physics::Linecast(Owner().Position(), currentTargetPos, ExplosionBlockerLayerMask,
                                     engine::QueryTriggers::Ignore);
}

void Explosion::ExplodeHitEntity(HitEntity* entity, engine::Rigidbody* body) {
    if (!entity || !entity->Enabled()) return;
    // Several colliders may belong to one entity. It is listed only after an unblocked hit, so a
    // covered limb does not shield one in view; the first collider in view sets the damage.
    for (auto& e : explodedEntities)
        if (e.TryGet() == entity) return;
    if (TargetIsBlocked()) return;
    entity->OnHit(DamageType, explosionInitiator, currentDamage, currentTargetPos, currentDirection, 0);
    explodedEntities.emplace_back(entity);
    if (!ChangeHumanOnRagdoll) return;
    // State is read after the hit, which may just have killed the target. The extra 1 upward gives
    // a push even at the centre, where the direction is zero.
    if (auto* human = dynamic_cast<Human*>(entity)) {
        if (!human->IsDead() && !human->RDExpInvul())
            human->ReplaceOnRagdoll(
                true, currentDirection * currentForce * ForceMultipliers.human + engine::Vec3{0, 1, 0}, false);
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(entity)) {
        // A dead NPC has already swapped its body; a live one is thrown down as a ragdoll.
        if (!npc->IsDead() && npc->Ragdollable)
            npc->ReplaceOnRagdoll(true,
                                  currentDirection * currentForce * ForceMultipliers.human + engine::Vec3{0, 1, 0});
    } else if (auto* ragdoll = dynamic_cast<RagdollStatus*>(entity)) {
        ExplodeRigidbody(body, ForceMultipliers.ragdoll);
        // A struck ragdoll stays down.
        if (auto* wake = ragdoll->wakeUper.TryGet()) wake->SetRagdollWakeUpStatus(false);
    } else if (auto* vehicle = dynamic_cast<Vehicle::VehicleStatus*>(entity)) {
        // A wreck has already left the body, which is back in its pool.
        if (!vehicle->IsDead()) ExplodeVehicle(*vehicle, body);
    }
}

void Explosion::ExplodeVehicle(Vehicle::VehicleStatus& vehicle, engine::Rigidbody* body) {
    auto* drivable = vehicle.Owner().GetInParent<Vehicle::DrivableVehicle>();
    if (engine::Rigidbody* main = drivable ? drivable->MainRigidbody() : nullptr) body = main;
    if (!body) return;
    const bool tank = drivable && drivable->GetVehicleType() == Vehicle::VehicleType::Tank;
    const float m = tank ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
    // Thrown up by a random share, and rolled away from the blast: over the top when it came from below.
    const float lift = engine::Random::Shared().Range(kMinVehicleLift, 1.0f);
    const float roll = currentDirection.y >= 0 ? -1.0f : 1.0f;
    // For a car level with the blast, a force of 600, a multiplier of 2 and a lift of 0.5 give
    // 1200 away from it and 600 up.
    const engine::Vec3 force = m * currentForce * (currentDirection + engine::Axis::Up * lift);
    // Scaled by mass, unlike the force: heavy vehicles are thrown less but still roll. Straight
    // above the blast the cross product is zero and there is no roll.
    const engine::Vec3 torque = m * currentForce * roll * glm::cross(currentDirection, engine::Axis::Up) * body->Mass();
    Push(body, force, torque);
}

void Explosion::ExplodeRigidbody(engine::Rigidbody* body, float multiplier) {
    Push(body, currentDirection * currentForce * multiplier, engine::Vec3{0});
}

void Explosion::Push(engine::Rigidbody* body, const engine::Vec3& force, const engine::Vec3& torque) {
    if (!body || TargetIsBlocked() || body->Mass() < MinMassToBeExploded) return;
    body->AddForce(force, engine::ForceMode::Impulse);
    // The dot product is the squared length, so the limit corresponds to a torque of 1e-5.
    if (glm::dot(torque, torque) >= kMinTorque) body->AddTorque(torque, engine::ForceMode::Impulse);
}

}  // namespace Game
