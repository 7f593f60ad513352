#pragma once
// The mech's armament: two lasers fired together on "Fire", only within a cone of directions when the mech is
// built so, and a launcher on "Fire2" whose missiles home onto what the crosshair is on.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

namespace Game {
class HitEntity;
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
namespace Vehicle {
class DrivableMech;
class VehicleStatus;
}  // namespace Vehicle
}  // namespace Game

namespace Game::Mech {

class MechGunController : public engine::Component {
public:
    static constexpr const char* FirstWeaponShootStateName = "Fire";
    static constexpr const char* SecondWeaponShootStateName = "Fire2";
    static constexpr float BackwardLimit = -0.2f;  ///< dot(forward, aim) from which a limited mech refuses

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;  ///< degrees either side
    engine::Template RangedWeaponPrefab;
    engine::Template LauncherPrefab;
    bool LauncherProjectileHoming = false;  ///< the launcher's projectile template carries a homing projectile
    engine::Ref<engine::Component> RechargeIndicator;

    void Init(Vehicle::DrivableMech& mech, HitEntity* driver);
    void DeInit();
    bool DirectionPermittedForShooting(const engine::Vec3& direction) const;
    void Shooting();
    void ShootFromRangeWeaponProjectile();
    void ShootFromRangedWeapons();
    void HomingMissileLaunch(HitEntity* target, const engine::Vec3& point);
    void UpdateRechargeIndicator();
    RangedWeapon* Laser(int index) const;
    RangeWeaponProjectile* Launcher() const { return rangeWeaponProjectile.TryGet(); }

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    void InitLauncher();
    void InitRangedWeapons();
    void OnLauncherAttack(Weapon& weapon);

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<RangedWeapon> rangedWeapon1, rangedWeapon2;
    engine::Ref<RangeWeaponProjectile> rangeWeaponProjectile;
    engine::Ref<Vehicle::VehicleStatus> vehStatus;
    engine::Ref<Vehicle::DrivableMech> currentMech;
    engine::Ref<HitEntity> driver;
};

}  // namespace Game::Mech
