#pragma once
// Guns that change one thing each: a launcher of pooled projectiles, a minigun that spins up, and a gun whose
// rounds are the player's stamina.
#include "game/combat/ranged_weapon.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;  ///< m; nearer aim points are struck without a projectile
    static constexpr float kFarAim = 100;            ///< m down the camera's line when the shot hits nothing

    engine::Template Projectile;
    float ProjectileSpeedRate = 50;  ///< m/s of launch
    float CurveRate = 0;             ///< upward share of the launch
    engine::Ref<engine::Rigidbody> BaseRigidbody;

    using RangedWeapon::Attack;
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) override;
    void HomingAttack(engine::Ref<HitEntity> owner, const engine::Vec3& targetPosition);
    void HomingAttack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> target);

private:
    engine::Vec3 InheritedVelocity() const;
    engine::SceneObject& Launch(engine::Ref<HitEntity> owner, const engine::Vec3& direction);
    engine::SceneObject* Spawn();
    void StrikePointBlank(engine::Ref<HitEntity> owner, const engine::Vec3& aim, const engine::Vec3& direction,
                          engine::Ref<HitEntity> entity);
};

class MinigunRangedWeapon : public RangedWeapon {
public:
    engine::Ref<engine::SceneObject> RotatedObject;  ///< the barrel cluster
    float RotateToShooting = 20;                     ///< degrees per step before the first round leaves
    float CrankingCounter = 40;                      ///< degrees per step gained per second held
    bool RotationAxisY = false;
    float currentRotateSpeed = 0;

    RangedAttackState GetRangedAttackState() override;
    void DeInit() override;

protected:
    void PhysicsStep() override;
    /// Its state query spins the barrels up, so every ask goes through it.
    bool RefusedWhileCooling() const override { return false; }
};

class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    float EnergyPerShot = 1;  ///< stamina

    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
    /// Nothing to give back: the rounds were never taken out of the stamina.
    void DeInit() override {}
};

/// The hero's two-eyed laser: a plain gun whose muzzles sit at the eyes of whoever holds it.
class FireEyes : public RangedWeapon {
public:
    engine::Ref<engine::SceneObject> SecondMuzzle;
    std::string HeadBoneName = "head";
    engine::Vec3 EyeOffset{0.035f, 0.07f, 0.1f};  ///< m from the head bone to the left eye; the right one mirrors it

    void Init() override;
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) override;

protected:
    void StartUp() override;
    void LateFrameStep() override { PlaceAtEyes(); }

private:
    /// The muzzles hang under the hand like any gun's, so each shot first puts them back at the eyes.
    void PlaceAtEyes();
    engine::Ref<engine::SceneObject> m_head;
};

}  // namespace Game
