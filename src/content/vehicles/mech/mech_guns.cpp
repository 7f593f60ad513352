// The mechs' armament: a pair of lasers fired together and a launcher of homing missiles, held by a pooled gun
// controller.
#include "content/effects/combat_effects.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/mech/mech_build.h"
#include "content/vehicles/vehicle_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/game_layers.h"
#include "game/vehicles/mech/mech_gun_controller.h"

namespace Content::Vehicles::MechRig {

using engine::SceneObject;
namespace L = Game::GameLayers;

namespace {

// Damage per shot: at one shot each kLaserDelay, a laser that keeps hitting deals 30 / 0.22, about
// 136 a second.
constexpr float kLaserDamage = 30;
constexpr float kLaserDelay = 0.22f;     ///< s between shots
constexpr float kLaserRange = 150;       ///< m
// Set on both the missile and its launcher, so the two speeds can't drift apart; at 28 m/s the
// launcher's 200 m takes about 7 s to cover.
constexpr float kMissileSpeed = 28;      ///< m/s
constexpr float kLauncherReload = 2.5f;  ///< s

// Built on the first call and kept for the program's life, so callers may hold the reference.
const engine::Template& LaserTemplate() {
    static const engine::Template t("MechLaser", [](SceneObject& root) {
        auto& w = root.Add<Game::RangedWeapon>();
        w.Name = "MechLaser";
        w.RangedWeaponType = Game::RangedWeaponType::Minigun;
        w.WeaponDamageType = Game::DamageType::Bullet;
        w.Damage = kLaserDamage;
        w.AttackDelay = kLaserDelay;
        w.AttackDistance = kLaserRange;
        w.AmmoCartridgeCapacity = 1000;
        w.IsFiniteAmmo = false;
        w.ScatterAngle = 0.6f;
        w.BigGun = true;
        // Static inside the builder, so the clip is made once however often the builder runs.
        static const auto shot = Kit::ToClip("MechLaser", Kit::Sounds::Pistol());
        w.SoundAttack = shot;
    });
    return t;
}

const engine::Template& HomingMissileTemplate() {
    static const engine::Template t("MechHomingMissile", [](SceneObject& root) {
        root.SetLayer(L::Projectile);
        // Twice the drawn body's 0.07 m radius, yet shorter than its 0.64 m length, so nose and
        // tail reach outside the sphere.
        auto& sphere = root.Add<engine::SphereCollider>(0.14f);
        auto& body = root.Add<engine::Rigidbody>();
        body.SetMass(1.5f);
        body.SetUseGravity(false);
        Draw(root.AddChild("Model"), MissileModel());
        auto& p = root.Add<Game::HomingProjectile>();
        p.ExplosionPrefab = Effects::RocketExplosionTemplate();
        p.ExplosionRange = 7;
        p.ExplosionDamage = 180;
        p.ExplosionForce = 1200;
        p.ProjectileDamage = 40;
        p.Speed = kMissileSpeed;
        // The projectile is handed the collider and body added above, so both must exist before
        // this point.
        p.rigidbody = body;
        p.sphereCollider = sphere;
    });
    return t;
}

// Depends on the missile template, as the gun depends on this one; keep that one-way, since a
// template function that re-enters itself while its static is being built is undefined behaviour.
const engine::Template& LauncherTemplate() {
    static const engine::Template t("MechLauncher", [](SceneObject& root) {
        auto& l = root.Add<Game::RangeWeaponProjectile>();
        l.Name = "MechLauncher";
        l.RangedWeaponType = Game::RangedWeaponType::RocketLauncher;
        l.WeaponDamageType = Game::DamageType::Explosion;
        l.Projectile = HomingMissileTemplate();
        l.ProjectileSpeedRate = kMissileSpeed;
        l.AttackDistance = 200;
        l.AttackDelay = 0.4f;
        // One missile to a cartridge, so the 2.5 s recharge, not the 0.4 s attack delay, is the
        // longer wait between launches.
        l.AmmoCartridgeCapacity = 1;
        l.IsFiniteAmmo = false;
        l.RechargeDelay = kLauncherReload;
        static const auto shot = Kit::ToClip("MechLauncher", Kit::Sounds::RopeShot());
        l.SoundAttack = shot;
    });
    return t;
}

}  // namespace

const engine::Template& GunTemplate() {
    static const engine::Template t("MechGun", [](SceneObject& root) {
        auto& source = root.Add<engine::AudioSource>();
        source.SpatialBlend = 1;
        auto& gun = root.Add<Game::Mech::MechGunController>();
        gun.RangedWeaponPrefab = LaserTemplate();
        gun.LauncherPrefab = LauncherTemplate();
        // Goes with the launcher's missile, which carries a HomingProjectile; change the two
        // together.
        gun.LauncherProjectileHoming = true;
    });
    return t;
}

}  // namespace Content::Vehicles::MechRig
