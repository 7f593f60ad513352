/*
 * Feeds two sources of harm into one hit entity: contacts, and horizontal speed sampled by a slow
 * update. A contact becomes damage in CollisionDamage, passes through OnHit, and leads to
 * OnCollisionSpecific only if the NPC survives. Excess speed goes straight to OnCollisionSpecific,
 * without a contact and without damage. OnHit alarms the neighbourhood before the damage is
 * applied, and OnDie drops pickups before the object goes back to its pool, since both need the
 * NPC's position.
 */
#include "game/npc/base_status_npc.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/core/start_up.h"
#include "game/items/pick_up_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/entity_manager.h"
#include "game/player/human.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
constexpr float kFrontHalf = 0.2f;        ///< dot of forward and the closing direction above which the blow is in front
constexpr float kPickupChanceScale = 50;  ///< a stat of this many points drops every time
}  // namespace

void BaseStatusNPC::OnCreate() {
    m_slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { VelocityCheck(); }, 1);
}

void BaseStatusNPC::Init() {
    DiedEventClear();
    Initialization();
}

// Restarts the wait and the reference position, so that the jump from the pool to a new place is
// not measured as speed.
void BaseStatusNPC::OnEnable() {
    m_checkSpeedTimer = CheckSpeedTime;
    m_lastPosition = Owner().Position();
}

void BaseStatusNPC::PhysicsStep() { m_slowUpdateProc.ProceedOnFixedUpdate(); }

void BaseStatusNPC::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                          const engine::Vec3& hitVector, float defenceReduction) {
    // Raised first because the hit may kill the NPC and send it back to the pool. A hit without an
    // owner alarms nobody.
    if (owner) EntityManager::Instance().OverallAlarm(owner, this, Owner().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(engine::Ref<HitEntity> disturber) {
    if (auto* npc = Owner().Get<BaseNPC>()) npc->OnAlarm(disturber);
}

// A speed of 7 m/s along the normal is below 12 and gives 0. From an object on the BigDynamic
// layer it becomes 7 * 1.8 = 12.6 and counts in full; the threshold is not subtracted.
float BaseStatusNPC::CollisionDamage(const engine::Contact& collision) const {
    if (collision.points.empty()) return 0;
    float d = glm::dot(collision.relativeVelocity, collision.points.front().normal);
    if (const auto* other = collision.collider.TryGet(); other && other->Owner().Layer() == GameLayers::BigDynamic)
        d *= OnBigDynamicCollisionForceCounter;
    const float speed = glm::length(collision.relativeVelocity);
    // The speed test comes first because a contact at rest would divide by zero.
    if (speed > 0 && glm::dot(Owner().Forward(), collision.relativeVelocity / speed) > kFrontHalf)
        d *= OnBackCollisionRelativeForceCouter;
    return std::abs(d) >= OnCollisionKnockingTreshold ? std::abs(d) : 0;
}

void BaseStatusNPC::OnContactBegin(const engine::Contact& collision) {
    const float damage = CollisionDamage(collision);
    // Zero also stands for a contact without points, so points.front() below has an element to
    // return.
    if (damage <= 0) return;
    const auto& first = collision.points.front();
    // A vehicle's driver answers for running someone down: the crime, the alarm and the kill are his.
    OnHit(DamageType::Collision, Human::CollisionDriver(collision), damage, first.point, glm::normalize(first.normal),
          0);
    // A hit that killed has already handed the NPC back: no second body at the pool's origin.
    if (!Dead) OnCollisionSpecific(&collision);
}

void BaseStatusNPC::VelocityCheck() {
    const engine::Vec3 previous = engine::Flat(m_lastPosition);
    // Updated during the wait too, so the first measured speed covers one period and not the whole
    // wait.
    m_lastPosition = Owner().Position();
    if (m_checkSpeedTimer > 0) {
        m_checkSpeedTimer -= m_slowUpdateProc.DeltaTime();
        return;
    }
    const float elapsed = m_slowUpdateProc.DeltaTime();
    // Moving 9 m in 1 s gives 9 m/s and knocks the NPC down; exactly 8 does not.
    if (elapsed > 0 && glm::length(engine::Flat(m_lastPosition) - previous) / elapsed > MinVelocityToFall)
        OnCollisionSpecific(nullptr);
}

void BaseStatusNPC::OnDie() {
    // Once Dead is set, a second call neither drops pickups nor returns the object to the pool
    // again.
    if (Dead) return;
    HitEntity::OnDie();
    DropPickup();
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

void BaseStatusNPC::DropPickup() {
    auto* pickups = PickUps::PickUpManager::TryInstance();
    if (!pickups) return;
    // With no player both chances stay 0, and a draw from 0 to 1 cannot exceed 1 - 0, so neither
    // health nor armour drops.
    float health = 0, armour = 0;
    if (auto* manager = PlayerManager::Instance.TryGet())
        if (const Player* player = manager->Player.TryGet()) {
            health = player->stats.GetPlayerStat(StatsList::HealthPickupChance);
            armour = player->stats.GetPlayerStat(StatsList::BodyArmorPickupChance);
        }
    auto& random = engine::Random::Shared();
    // Two separate draws, so one death can drop both health and armour.
    const float r1 = random.Range(0.0f, 1.0f);
    const float r2 = random.Range(0.0f, 1.0f);
    const engine::Vec3 at = Owner().Position();
    // Money or energy takes no draw: one of them is generated at each death.
    const auto* game = GlobalComponent::GameManager::Instance();
    if (isTransformer && game && game->IsTransformersGame)
        pickups->GenerateEnergyOnPoint(at + Owner().Right());
    else
        pickups->GenerateMoneyOnPoint(at + Owner().Right());
    // A stat of 10 needs a draw above 1 - 10 / 50 = 0.8, a chance of one in five. The drops land
    // on different sides of the body, so they do not overlap at one point.
    if (r1 > 1 - health / kPickupChanceScale)
        pickups->GenerateHealthPackOnPoint(at + Owner().Forward(), PickUps::HealthPackType::Large);
    if (r2 > 1 - armour / kPickupChanceScale) pickups->GenerateBodyArmorOnPoint(at - Owner().Forward());
}

}  // namespace Game
