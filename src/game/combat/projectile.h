#pragma once
// Rockets, grenades and missiles: pooled bodies that strike what they touch and then set off a pooled blast.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/player/damage_types.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SphereCollider;
struct Contact;
struct RaycastHit;
}  // namespace engine

namespace Game {

class HitEntity;

class Projectile : public engine::Component {
public:
    engine::Template ExplosionPrefab;
    engine::Ref<engine::SceneObject> Trail;  ///< shown while flying
    float ExplosionRange = 5;                ///< m
    float ExplosionDamage = 80;              ///< at the blast's centre
    float ExplosionForce = 800;              ///< at the blast's centre
    float ProjectileDamage = 0;              ///< of the impact itself
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    /// Detonates and goes back to the pool.
    virtual void onHit() = 0;
    void Init(engine::Ref<HitEntity> projectileOwner) { Init(projectileOwner, 0, -1, DamageType::Explosion, 0); }
    /// -1 for a damage keeps the value authored on this projectile.
    virtual void Init(engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    /// Back to the pool without a blast.
    virtual void DeInit() = 0;

protected:
    void ShowTrail(bool on);
    /// The impact hit on whatever entity the contact's collider belongs to.
    void StrikeContact(const engine::Contact& contact, engine::Ref<HitEntity> owner, DamageType type,
                       float reduction) const;
    void Detonate(engine::Ref<HitEntity> owner, float damage, float force, bool ownForce);
    /// What a sphere of this radius meets on the flight of the coming step.
    bool SweepAhead(const engine::Rigidbody& body, float radius, engine::RaycastHit& hit) const;
    void ReturnToPool();
};

/// Flies under physics after the launcher's push and bursts at its first contact.
class BallisticProjectile : public Projectile {
public:
    engine::Template DetachedTrail;      ///< smoke that stays in the air after the projectile is gone
    float DetachedTrailLifeTime = 2.5f;  ///< s
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<HitEntity> currentOwner;
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

    using Projectile::Init;
    void Init(engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    void onHit() override;
    void DeInit() override;

protected:
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void AttachSmoke();
    void ReleaseSmoke(engine::SceneObject& projectile);
    engine::Ref<engine::SceneObject> m_smoke;
    bool m_flying = false;  ///< armed by its launcher, until it bursts or goes back
};

/// Steers first to a point just ahead of the launcher, then onto a point or a moving target.
class HomingProjectile : public Projectile {
public:
    static constexpr float kArmDistance = 1.2f;      ///< m from the launch before an unguided one can touch
    static constexpr float kFirstPointReach = 0.1f;  ///< m
    static constexpr float kEndReach = 0.01f;        ///< m

    engine::Vec3 FirstPoint{0, 0, 2};  ///< the first waypoint in the launcher's frame
    float Speed = 10;                  ///< m of path per second
    float homingStep = 0;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<HitEntity> currentOwner;
    engine::Vec3 currentTargetPos{0};
    engine::Vec3 endPosition{0};
    engine::Vec3 startPosition{0};
    engine::Ref<HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    engine::Ref<engine::SphereCollider> sphereCollider;
    bool isSimple = false;

    using Projectile::Init;
    /// Unguided: flies on its launch velocity.
    void Init(engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    void Init(const engine::Vec3& position, engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void Init(engine::Ref<HitEntity> target, engine::Ref<HitEntity> projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void onHit() override;
    void DeInit() override;

protected:
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void Arm(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType type,
             float reduction);
    void SetArmed(bool on);
    /// Moves along the leg from startPosition to `aim`; true once the leg's length is covered.
    void AdvanceLeg(const engine::Vec3& aim, float step);
    engine::Vec3 TargetAim();
    engine::Vec3 m_lastTargetAim{0};
};

}  // namespace Game
