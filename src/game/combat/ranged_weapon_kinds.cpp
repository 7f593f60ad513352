/*
 * Each gun here follows the firing path of RangedWeapon and bends it at one point. The launcher
 * lets PrepareAttack decide and spend the round, then sends out a pooled projectile, or strikes
 * directly when the aim point is very close. The minigun and the stamina gun step in earlier, at
 * the state query, one holding fire until its barrels are fast enough, the other counting rounds
 * out of stamina. The two-eyed laser only moves its muzzles before the shot.
 */
#include "game/combat/ranged_weapon_kinds.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/combat/projectile.h"
#include "game/combat/target_manager.h"
#include "game/core/pool_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"

namespace Game {

namespace {
using GlobalComponent::PoolManager;
constexpr float kSpinDownAfter = 1;  ///< s after the last shot before the barrels slow
}  // namespace

// --- RangeWeaponProjectile

engine::Vec3 RangeWeaponProjectile::InheritedVelocity() const {
    const engine::Rigidbody* base = BaseRigidbody.TryGet();
    return base ? base->Velocity() : engine::Vec3{0};
}

engine::SceneObject* RangeWeaponProjectile::Spawn() {
    auto* pool = PoolManager::TryInstance();
    if (!pool || !Projectile) return nullptr;
    const engine::SceneObject& from = Muzzle ? *Muzzle : Owner();
    return &pool->GetFromPool(Projectile, from.Position(), from.Rotation());
}

engine::SceneObject& RangeWeaponProjectile::Launch(engine::Ref<HitEntity> owner, const engine::Vec3& direction) {
    engine::SceneObject& shot = *Spawn();
    // The sum is given as a velocity change, in m/s. With a rate of 50 and a CurveRate of 0.1, a
    // level unit direction yields 50 forward and 5 up, on top of the launcher's own velocity.
    if (auto* body = shot.Get<engine::Rigidbody>())
        body->AddForce(InheritedVelocity() + ProjectileSpeedRate * (direction + CurveRate * engine::Axis::Up),
                       engine::ForceMode::VelocityChange);
    if (auto* p = shot.Get<Game::Projectile>()) p->Init(owner, -1, Damage, WeaponDamageType, DefenceIgnorence);
    return shot;
}

void RangeWeaponProjectile::StrikePointBlank(engine::Ref<HitEntity> owner, const engine::Vec3& aim,
                                             const engine::Vec3& direction, engine::Ref<HitEntity> entity) {
    // Nothing is launched here, so damage and blast are read from the template's own Projectile
    // component, not from the gun's Damage that Launch passes on. A blast goes off at the aim
    // point even when no entity was hit.
    const auto* shot = Projectile ? Projectile.Proto<Game::Projectile>() : nullptr;
    if (!shot) return;
    if (HitEntity* victim = entity.TryGet())
        victim->OnHit(shot->HitDamageType, owner, shot->ProjectileDamage, aim, direction, 0);
    auto* pool = PoolManager::TryInstance();
    if (!pool || !shot->ExplosionPrefab) return;
    pool->GetFromPool<Explosion>(shot->ExplosionPrefab, aim)
        .Init(owner, shot->ExplosionDamage, shot->ExplosionRange, shot->ExplosionForce);
}

void RangeWeaponProjectile::Attack(engine::Ref<HitEntity> owner) {
    if (!PrepareAttack()) return;
    auto* targets = Combat::TargetManager::Instance();
    if (!targets || !Projectile) return;
    engine::Vec3 direction{0};
    const Combat::CastResult& r =
        targets->ShootFromCamera(owner, ScatterVector(), direction, AttackDistance, this, true);
    const engine::Vec3 aim =
        r.TargetObject ? r.HitPosition : targets->GetCameraScreenPointToRay().origin + direction * kFarAim;
    if (r.TargetObject && r.RayLength < MinDistanceForShoot) {
        StrikePointBlank(owner, aim, direction, r.HitEntity);
    } else {
        const engine::SceneObject& from = Muzzle ? *Muzzle : Owner();
        // The shot starts at the muzzle, not the camera, so it is turned toward the aim point. A
        // point behind the muzzle would send it backwards: with forward (0, 0, 1) and an offset of
        // (0.3, 0, -0.5) the dot product is -0.5, and the cast's direction is used instead.
        engine::Vec3 launch = aim - from.Position();
        launch = glm::dot(launch, from.Forward()) >= 0 ? engine::Normalized(launch) : direction;
        Launch(owner, launch);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) {
    if (!PrepareAttack() || !Projectile) return;
    Launch(owner, engine::Normalized(direction));
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(engine::Ref<HitEntity> owner, const engine::Vec3& targetPosition) {
    if (!PrepareAttack()) return;
    engine::SceneObject* shot = Spawn();
    if (auto* homing = shot ? shot->Get<HomingProjectile>() : nullptr)
        homing->Init(targetPosition, owner, -1, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> target) {
    if (!PrepareAttack() || target == owner) return;
    engine::SceneObject* shot = Spawn();
    if (auto* homing = shot ? shot->Get<HomingProjectile>() : nullptr)
        homing->Init(target, owner, -1, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

// --- MinigunRangedWeapon

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    // Each ask up to the threshold adds speed and reports Idle, so at 40 a second the default 20
    // is passed after about half a second of asking. Moving lastAttackTime on keeps the slowdown
    // in PhysicsStep from starting meanwhile.
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += engine::Time::DeltaTime() * CrankingCounter;
        lastAttackTime = engine::Time::GameTime();
        return RangedAttackState::Idle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::PhysicsStep() {
    if (currentRotateSpeed <= 0) return;
    if (engine::SceneObject* barrels = RotatedObject.TryGet()) {
        if (RotationAxisY)
            barrels->SetRotation(engine::AngleAxis(currentRotateSpeed, barrels->Up()) * barrels->Rotation());
        else
            barrels->SetLocalRotation(barrels->LocalRotation() *
                                      engine::AngleAxis(currentRotateSpeed, engine::Axis::Right));
    }
    // With an AttackDelay of 0.1 the barrels begin to slow 1.1 s after the last shot. The final
    // subtraction may end just below zero, which the check at the top takes as stopped.
    if (engine::Time::GameTime() > lastAttackTime + AttackDelay + kSpinDownAfter)
        currentRotateSpeed -= engine::Time::DeltaTime() * CrankingCounter;
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

// --- EnergyAmmoRangedWeapon

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    // Stamina of 7.5 at 2 a shot counts as 3 rounds. The check on EnergyPerShot also keeps the
    // division away from zero.
    if (player && EnergyPerShot > 0) return static_cast<int>(player->stats.stamina.Current / EnergyPerShot);
    return ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    // A spend by a holder costs one shot's stamina whatever the size of amount, and nothing when
    // no player is set. Other changes go to the plain counter.
    if (amount < 0 && WeaponOwner()) {
        if (player) player->stats.stamina.Change(-EnergyPerShot);
    } else {
        ammoInCartridgeCount += amount;
    }
    Raise(AmmoChangedEvent, *this);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    // Checked first, so a friend in the line is reported even during cooldown or with no stamina
    // left.
    if (FriendlyInSight()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    return AmmoInCartridgeCount() > 0 ? RangedAttackState::Shoot : RangedAttackState::Idle;
}

// --- FireEyes

void FireEyes::StartUp() {
    if (m_startedUp) return;
    RangedWeapon::StartUp();
    if (!SecondMuzzle) SecondMuzzle = Owner().Find("SecondMuzzle");
}

void FireEyes::Init() {
    RangedWeapon::Init();
    // Without a holder the head is null, and PlaceAtEyes then leaves the muzzles where they are.
    HitEntity* holder = WeaponOwner().TryGet();
    m_head = holder ? holder->Owner().FindDeep(HeadBoneName) : nullptr;
}

void FireEyes::Attack(engine::Ref<HitEntity> owner) {
    PlaceAtEyes();
    RangedWeapon::Attack(owner);
}

void FireEyes::Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) {
    PlaceAtEyes();
    RangedWeapon::Attack(owner, direction);
}

void FireEyes::Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) {
    PlaceAtEyes();
    RangedWeapon::Attack(owner, victim);
}

void FireEyes::PlaceAtEyes() {
    const engine::SceneObject* head = m_head.TryGet();
    const HitEntity* holder = WeaponOwner().TryGet();
    if (!head || !holder) return;
    const engine::Quat facing = head->Rotation();
    const engine::Vec3 right = facing * engine::Axis::Right;
    // The sideways part is left out here, to be subtracted for one eye and added for the other. An
    // unturned head at the origin gives (-0.035, 0.07, 0.1) and (0.035, 0.07, 0.1) with the
    // default offset.
    const engine::Vec3 middle = head->Position() + facing * engine::Vec3{0, EyeOffset.y, EyeOffset.z};
    if (engine::SceneObject* left = Muzzle.TryGet()) left->SetPose(middle - right * EyeOffset.x, facing);
    if (engine::SceneObject* r = SecondMuzzle.TryGet()) r->SetPose(middle + right * EyeOffset.x, facing);
}

}  // namespace Game
