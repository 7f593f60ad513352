/*
 * Flies pooled projectiles and turns their contact into an impact hit and a pooled explosion. An
 * Init readies the object, then PhysicsStep and OnContactBegin drive it until onHit, which
 * detonates and calls DeInit to put it back in the pool. The same object is launched again later,
 * so DeInit clears the flight state and each launch has to go through an Init. BallisticProjectile
 * leaves its motion to the rigidbody and only looks ahead for what a fast step would miss.
 * HomingProjectile places itself along straight legs, unless it was launched unguided.
 */
#include "game/combat/projectile.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/core/pool_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"

namespace Game {

namespace {
using GlobalComponent::PoolManager;

// Looks only on the collider's own object. Null for scenery, or when the collider is already gone.
HitEntity* EntityOf(const engine::Contact& contact) {
    const engine::Collider* c = contact.collider.TryGet();
    return c ? c->Owner().Get<HitEntity>() : nullptr;
}

// A pooled body would otherwise start its next flight with the speed and spin of the last one.
// Kinematic bodies are left alone, as velocity does not drive them.
void Still(engine::Rigidbody* body) {
    if (!body || body->IsKinematic()) return;
    body->SetVelocity(engine::Vec3{0});
    body->SetAngularVelocity(engine::Vec3{0});
}

float Distance(const engine::Vec3& a, const engine::Vec3& b) { return glm::length(b - a); }
}  // namespace

// --- Projectile

void Projectile::ShowTrail(bool on) {
    if (auto* t = Trail.TryGet()) t->SetActive(on);
}

void Projectile::StrikeContact(const engine::Contact& contact, engine::Ref<HitEntity> owner, DamageType type,
                               float reduction) const {
    HitEntity* victim = EntityOf(contact);
    if (!victim) return;
    // A contact may come without points: the hit is then placed at the projectile itself with a
    // zero normal. Otherwise the first point stands for the whole contact.
    const engine::Vec3 point = contact.points.empty() ? Owner().Position() : contact.points.front().point;
    const engine::Vec3 normal = contact.points.empty() ? engine::Vec3{0} : contact.points.front().normal;
    victim->OnHit(type, owner, ProjectileDamage, point, normal, reduction);
}

bool Projectile::SweepAhead(const engine::Rigidbody& body, float radius, engine::RaycastHit& hit) const {
    const engine::Vec3 v = body.Velocity();
    // The path of one physics step: 60 m/s at a step of 0.02 s gives 1.2 m.
    const float reach = glm::length(v) * engine::Time::FixedDeltaTime();
    // A step no longer than the radius cannot jump over a body, so ordinary contacts are enough.
    // This also keeps a resting body, with reach 0, away from the division by its speed below.
    if (reach <= radius) return false;
    // The mask holds the layers this projectile's own layer collides with, so the sweep finds
    // nothing that physics would let it pass through.
    return engine::Physics::SphereCast(Owner().Position(), radius, v / glm::length(v), hit, reach,
                                       engine::Physics::CollisionMask(Owner().Layer()), engine::QueryTriggers::Ignore);
}

// With ownForce the blast keeps the force set on the explosion itself and the force argument is
// not read. Without a pool or a prefab there is no blast, and the caller still retires the
// projectile.
void Projectile::Detonate(engine::Ref<HitEntity> owner, float damage, float force, bool ownForce) {
    auto* pool = PoolManager::TryInstance();
    if (!pool || !ExplosionPrefab) return;
    auto& blast = pool->GetFromPool<Explosion>(ExplosionPrefab, Owner().Position());
    if (ownForce)
        blast.Init(owner, damage, ExplosionRange);
    else
        blast.Init(owner, damage, ExplosionRange, force);
}

void Projectile::ReturnToPool() {
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

// --- BallisticProjectile

void BallisticProjectile::Init(engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // Here -1 means keep: (120, -1) sets the blast to 120 and leaves the impact damage as it was.
    // A value written here stays on the pooled object for later launches that pass -1.
    if (explosionMaxDamage != -1) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1) ProjectileDamage = projectileDamage;
    // The final values start from the base ones at each launch, so the player's multipliers do not
    // pile up on reuse: 80 at 1.5 gives 120 every time, never 180.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto* player = dynamic_cast<const Player*>(projectileOwner.TryGet())) {
        finalExplosionDamage *= player->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (!rigidBody) rigidBody = Get<engine::Rigidbody>();
    ShowTrail(true);
    if (DetachedTrail) AttachSmoke();
    // From here on PhysicsStep and OnContactBegin react; until then both leave at once.
    m_flying = true;
}

void BallisticProjectile::AttachSmoke() {
    auto* pool = PoolManager::TryInstance();
    if (!pool) return;
    engine::SceneObject& smoke = pool->GetFromPool(DetachedTrail, Owner().Position(), Owner().Rotation());
    smoke.SetParent(&Owner(), false);
    smoke.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    if (auto* p = smoke.Get<engine::ParticleSystem>()) p->Play();
    m_smoke = &smoke;
    // Tied to the projectile's return rather than to its burst, so a DeInit without a blast frees
    // the smoke too. It must be off the projectile before that goes into the pool.
    pool->AddBeforeReturnEvent(&Owner(), *this, &BallisticProjectile::ReleaseSmoke);
}

void BallisticProjectile::ReleaseSmoke(engine::SceneObject&) {
    engine::SceneObject* smoke = m_smoke.TryGet();
    m_smoke = {};
    auto* pool = PoolManager::TryInstance();
    if (!smoke || !pool) return;
    // The smoke stays in the air where it was and fades after the projectile is gone.
    smoke->SetParent(nullptr, true);
    if (auto* p = smoke->Get<engine::ParticleSystem>()) p->Stop();
    // Stop only ends the emission. Whatever still hangs in the air after the delay, 2.5 s by
    // default, is cleared just before the smoke is pooled, so its next use does not begin with old
    // puffs.
    pool->AddBeforeReturnEvent(smoke, *smoke, [](engine::SceneObject& s) {
        if (auto* p = s.Get<engine::ParticleSystem>()) p->Clear();
    });
    pool->ReturnToPoolWithDelay(smoke, DetachedTrailLifeTime);
}

void BallisticProjectile::PhysicsStep() {
    // A fast round would step past a body between two solves: what lies on this step's flight is its contact.
    const engine::Rigidbody* body = rigidBody.TryGet();
    const auto* sphere = Get<engine::SphereCollider>();
    engine::RaycastHit hit;
    // SweepAhead comes last because it needs the body and the sphere, and hit may be read only
    // when it returned true.
    if (!m_flying || !body || !sphere || !SweepAhead(*body, sphere->Radius(), hit)) return;
    // Scenery takes no hit, but the round bursts on it all the same.
    if (const engine::SceneObject* o = hit.Object())
        if (auto* victim = o->Get<HitEntity>())
            victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, hit.point, hit.normal, DefenceIgnorance);
    // The centre is set one radius off the surface: with radius 0.2 on flat ground at height 0 it
    // rests at 0.2. This has to come before onHit, because the blast starts at the projectile's
    // position.
    Owner().SetPosition(hit.point + hit.normal * sphere->Radius());
    onHit();
}

void BallisticProjectile::OnContactBegin(const engine::Contact& contact) {
    // After a burst found by the sweep, physics may still report a contact; the cleared flag keeps
    // it from causing a second hit and blast.
    if (!m_flying) return;
    if (!Owner().ActiveInHierarchy()) return;

    StrikeContact(contact, currentOwner, HitDamageType, DefenceIgnorance);
    onHit();
}

// The blast goes first: DeInit forgets the owner and gives the object away, and Detonate needs
// both the owner and the position.
void BallisticProjectile::onHit() {
    Detonate(currentOwner, finalExplosionDamage, finalExplosionForce, false);
    DeInit();
}

void BallisticProjectile::DeInit() {
    m_flying = false;
    ShowTrail(false);
    Still(rigidBody.TryGet());
    currentOwner = {};
    // Comes last, as the return runs ReleaseSmoke and leaves the object free for another launch.
    ReturnToPool();
}

// --- HomingProjectile

void HomingProjectile::Arm(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                           DamageType type, float reduction) {
    currentOwner = owner;
    HitDamageType = type;
    DefenceIgnorance = reduction;
    if (explosionMaxDamage != -1) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1) ProjectileDamage = projectileDamage;
    if (!rigidbody) rigidbody = Get<engine::Rigidbody>();
    if (!sphereCollider) sphereCollider = Get<engine::SphereCollider>();
    ShowTrail(true);
    const engine::SceneObject& o = Owner();
    startPosition = o.Position();
    // The offset is turned into the projectile's frame at launch, so the default (0, 0, 2) lies 2
    // m straight ahead. It is worked out once, and later turns do not move it.
    currentTargetPos = startPosition + o.Right() * FirstPoint.x + o.Up() * FirstPoint.y + o.Forward() * FirstPoint.z;
    homingToFirstPos = true;
    homingToTarget = false;
    isSimple = false;
    // Metres covered on the current leg, counted from startPosition; the two are reset together at
    // the start of each leg.
    homingStep = 0;
}

void HomingProjectile::Init(const engine::Vec3& position, engine::Ref<HitEntity> projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    Arm(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    endPosition = position;
    // One of the two flags is set and the other cleared, because PhysicsStep tests haveTarget
    // first and a leftover would send the missile to the wrong goal.
    havePosition = true;
    haveTarget = false;
}

void HomingProjectile::Init(engine::Ref<HitEntity> target, engine::Ref<HitEntity> projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    Arm(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    currentTarget = target;
    haveTarget = true;
    havePosition = false;
    // Taken already at launch, so a target destroyed during the first leg still leaves a point to
    // fly to.
    if (const HitEntity* t = target.TryGet()) m_lastTargetAim = t->Owner().Position() + t->NPCShootVectorOffset();
}

void HomingProjectile::Init(engine::Ref<HitEntity> projectileOwner, float, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    startPosition = Owner().Position();
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    ProjectileDamage = projectileDamage;
    if (!rigidbody) rigidbody = Get<engine::Rigidbody>();
    if (!sphereCollider) sphereCollider = Get<engine::SphereCollider>();
    ShowTrail(true);
    currentTargetPos = startPosition + FirstPoint;
    homingStep = 0;
    // isSimple makes PhysicsStep skip both legs: the body carries the missile and only its
    // distance from the launch is watched.
    havePosition = homingToFirstPos = isSimple = true;
}

// Without its collider the missile touches nothing. It is switched on once clear of the launcher
// and off again on the way to the pool.
void HomingProjectile::SetArmed(bool on) {
    if (auto* s = sphereCollider.TryGet()) s->SetEnabled(on);
}

engine::Vec3 HomingProjectile::TargetAim() {
    // A target destroyed in flight leaves its last aim point to fly on to.
    if (const HitEntity* t = currentTarget.TryGet())
        m_lastTargetAim = t->Owner().Position() + t->NPCShootVectorOffset();
    return m_lastTargetAim;
}

// Places the missile by its share of the whole leg, measured anew each call so that a moving aim
// bends the path. With 5 m covered it stands a quarter of the way to an aim 20 m from the start,
// and a fifth if that aim moves out to 25 m.
void HomingProjectile::AdvanceLeg(const engine::Vec3& aim, float step) {
    homingStep += step * Speed;
    const float length = Distance(startPosition, aim);
    // The clamp stops the missile on the aim instead of beyond it. A leg of no length counts as
    // done, which avoids dividing by zero, and the turn below is skipped for want of a direction.
    const float t = length > 0 ? engine::Clamp01(homingStep / length) : 1;
    Owner().SetPosition(startPosition + (aim - startPosition) * t);
    if (length > 0) Owner().LookAt(aim);
}

void HomingProjectile::PhysicsStep() {
    const float step = engine::Time::DeltaTime();
    if (isSimple) {
        if (Distance(startPosition, Owner().Position()) >= kArmDistance) SetArmed(true);
        return;
    }
    if (homingToFirstPos) {
        AdvanceLeg(currentTargetPos, step);
        // At the default speed of 10 the 2 m to the first point take about 0.2 s. The second leg
        // then starts from the place actually reached, and only now can the missile touch
        // anything.
        if (Distance(Owner().Position(), currentTargetPos) <= kFirstPointReach) {
            homingToFirstPos = false;
            homingToTarget = true;
            startPosition = Owner().Position();
            homingStep = 0;
            SetArmed(true);
        }
    }
    // No return after the first leg ends, so the same step already begins the second.
    if (!homingToTarget) return;
    if (haveTarget) {
        AdvanceLeg(TargetAim(), step);
    } else if (havePosition) {
        AdvanceLeg(endPosition, step);
        // A fixed point ends the leg once it is reached. A leg onto a target has no such end and
        // follows until something is touched.
        if (Distance(Owner().Position(), endPosition) <= kEndReach) havePosition = false;
    }
}

void HomingProjectile::OnContactBegin(const engine::Contact& contact) {
    // A contact reported after the object went back to the pool is ignored.
    if (!Owner().ActiveInHierarchy()) return;
    StrikeContact(contact, currentOwner, DamageType::Explosion, 0);
    onHit();
}

void HomingProjectile::onHit() {
    // The last argument leaves the force to the explosion, so the 0 does not mean a blast without
    // push.
    Detonate(currentOwner, ExplosionDamage, 0, true);
    DeInit();
}

void HomingProjectile::DeInit() {
    ShowTrail(false);
    Still(rigidbody.TryGet());
    SetArmed(false);
    ReturnToPool();
    currentOwner = {};
    currentTarget = {};
    homingToFirstPos = homingToTarget = haveTarget = havePosition = isSimple = false;
}

}  // namespace Game
