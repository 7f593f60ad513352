/*
 * Arms a mech with pooled weapons and fires them for its driver. Init stores the mech and driver,
 * then mounts the launcher and up to two lasers at the mech's points and hooks their events;
 * DeInit unhooks them and gives them back to the pool. Between the two, each frame reads the fire
 * buttons, passes aims through the target manager and refreshes the recharge indicator. A missing
 * mount point or template leaves that slot empty, and the firing code skips it.
 */
#include "game/vehicles/mech/mech_gun_controller.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_manager.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/control_panels.h"
#include "game/input/controls.h"
#include "game/player/hit_entity.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Mech {

namespace {
constexpr float kShortest = 1e-5f;

GlobalComponent::PoolManager* Pools() { return GlobalComponent::PoolManager::TryInstance(); }

// Takes a pooled copy and puts it at the parent's origin. The local pose is reset because a reused
// copy may still carry an old one. Returns null when the pool, template, point or parent is
// missing, or when the copy has no W component.
template <class W>
W* Mount(const engine::Template& prefab, engine::SceneObject* point, engine::SceneObject* parent) {
    auto* pools = Pools();
    if (!pools || !prefab || !point || !parent) return nullptr;
    engine::SceneObject& copy = pools->GetFromPool(prefab);
    copy.SetParent(parent, false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    return copy.Get<W>();
}
}  // namespace

void MechGunController::OnCreate() { audioSource = Owner().Get<engine::AudioSource>(); }

// The mech and driver must be stored before the two mounting calls, which read the points from
// currentMech and pass driver on as the weapons' owner.
void MechGunController::Init(Vehicle::DrivableMech& mech, HitEntity* newDriver) {
    currentMech = mech;
    driver = newDriver;
    vehStatus = mech.GetVehicleStatus();
    if (auto* panel = UI::MechControlPanel::Find()) RechargeIndicator = panel->ReloadIndicator;
    InitLauncher();
    InitRangedWeapons();
}

void MechGunController::InitLauncher() {
    auto* mech = currentMech.TryGet();
    engine::SceneObject* point = mech ? mech->LauncherPoint1.TryGet() : nullptr;
    // The launcher hangs on the point's parent, while the point itself serves as its muzzle. With
    // no point the parent is null too, and Mount returns null.
    auto* launcher = Mount<RangeWeaponProjectile>(LauncherPrefab, point, point ? point->Parent() : nullptr);
    if (!launcher) return;
    rangeWeaponProjectile = launcher;
    launcher->Muzzle = point;
    launcher->Init();
    launcher->SetWeaponOwner(driver);
    // The handler captures this controller, so DeInit has to clear it before the launcher goes
    // back to the pool.
    launcher->PerformAttackEvent.push_back([this](Weapon& w) { OnLauncherAttack(w); });
}

void MechGunController::InitRangedWeapons() {
    auto* mech = currentMech.TryGet();
    if (!mech) return;
    engine::Ref<RangedWeapon>* slots[] = {&rangedWeapon1, &rangedWeapon2};
    engine::SceneObject* points[] = {mech->LasergunPoint1.TryGet(), mech->LasergunPoint2.TryGet()};
    // Each slot is filled on its own: if the first point is missing, the second laser is still
    // mounted.
    for (int i = 0; i < 2; i++) {
        auto* laser = Mount<RangedWeapon>(RangedWeaponPrefab, points[i], points[i]);
        if (!laser) continue;
        *slots[i] = laser;
        laser->Muzzle = points[i];
        laser->Init();
        laser->SetWeaponOwner(driver);
        laser->SetScatterCalculateFromMuzzle();
        // Damage is read from the weapon at the moment of the hit, and the float argument is
        // ignored. A victim that no longer exists is skipped.
        laser->InflictDamageEvent.push_back([](Weapon& w, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                                               const engine::Vec3& at, const engine::Vec3& dir, float) {
            if (auto* hit = victim.TryGet()) hit->OnHit(DamageType::Bullet, owner, w.Damage, at, dir);
        });
        // Only the first laser carries the sound, so a pair fired together is heard once, from the
        // one shared source.
        if (i == 0)
            laser->PerformAttackEvent.push_back([this](Weapon& w) {
                if (auto* source = audioSource.TryGet(); source && w.SoundAttack) {
                    source->SetClip(w.SoundAttack);
                    source->Play();
                }
            });
    }
}

// Index 0 is the first laser; every other value gives the second. Null when that slot is empty.
RangedWeapon* MechGunController::Laser(int index) const {
    return (index == 0 ? rangedWeapon1 : rangedWeapon2).TryGet();
}

// Handlers are cleared before the weapons go back to the pool, since they hold a pointer to this
// controller and the weapons may be handed out again. Clearing currentMech also stops Shooting,
// which checks it first.
void MechGunController::DeInit() {
    auto* pools = Pools();
    for (RangedWeapon* w :
         {static_cast<RangedWeapon*>(rangeWeaponProjectile.TryGet()), rangedWeapon1.TryGet(), rangedWeapon2.TryGet()}) {
        if (!w) continue;
        w->PerformAttackEvent.clear();
        w->InflictDamageEvent.clear();
        w->DeInit();
        if (pools) pools->ReturnToPool(*w);
    }
    rangeWeaponProjectile = nullptr;
    rangedWeapon1 = rangedWeapon2 = nullptr;
    currentMech = nullptr;
    driver = nullptr;
}

void MechGunController::FrameStep() { Shooting(); }

// The currentMech test here covers the firing methods below, which dereference it without asking
// again. Both buttons may be held at once; the launcher goes first.
void MechGunController::Shooting() {
    if (!currentMech) return;
    if (Controls::GetButton(SecondWeaponShootStateName)) ShootFromRangeWeaponProjectile();
    if (Controls::GetButton(FirstWeaponShootStateName)) ShootFromRangedWeapons();
    UpdateRechargeIndicator();
}

void MechGunController::ShootFromRangeWeaponProjectile() {
    auto* launcher = rangeWeaponProjectile.TryGet();
    auto* targets = Combat::TargetManager::Instance();
    if (!launcher || !targets) return;
    engine::Vec3 direction = currentMech->Owner().Forward();
    const Combat::CastResult& cast = targets->ShootFromCamera(driver, launcher->ScatterVector(), direction,
                                                              launcher->AttackDistance, launcher, false);
    // A homing launcher is given what the cast found, an entity or else a point; a plain one is
    // given only a direction.
    if (LauncherProjectileHoming)
        HomingMissileLaunch(cast.HitEntity.TryGet(), cast.HitPosition);
    else
        launcher->Attack(driver, direction);
}

void MechGunController::HomingMissileLaunch(HitEntity* target, const engine::Vec3& point) {
    auto* launcher = rangeWeaponProjectile.TryGet();
    if (!launcher) return;
    if (target)
        launcher->HomingAttack(driver, engine::Ref<HitEntity>(target));
    else
        launcher->HomingAttack(driver, point);
}

// Each laser aims from its own muzzle and is checked on its own, so near the edge of the permitted
// cone one may fire while the other holds back.
void MechGunController::ShootFromRangedWeapons() {
    auto* targets = Combat::TargetManager::Instance();
    if (!targets) return;
    for (RangedWeapon* laser : {rangedWeapon1.TryGet(), rangedWeapon2.TryGet()}) {
        if (!laser) continue;
        engine::Vec3 direction = laser->Muzzle ? laser->Muzzle->Forward() : currentMech->Owner().Forward();
        targets->ShootFromCamera(driver, laser->ScatterVector(), direction, laser->AttackDistance, laser, false);
        if (DirectionPermittedForShooting(direction)) laser->Attack(driver, direction);
    }
}

// Called by the launcher's attack event, so sound, flash and recharge follow an actual attack
// rather than a pressed button. The clip is played at a point because the shared audio source may
// be busy with a laser shot.
void MechGunController::OnLauncherAttack(Weapon& weapon) {
    auto* launcher = rangeWeaponProjectile.TryGet();
    if (!launcher) return;
    if (auto* sounds = PointSoundManager::Instance(); sounds && weapon.SoundAttack)
        sounds->PlayCustomClipAtPoint(launcher->Owner().Position(), weapon.SoundAttack, nullptr);
    if (auto* effects = WeaponManager::Instance(); effects && launcher->Muzzle)
        effects->StartShootSFX(*launcher->Muzzle, ShotSFXType::Gun);
    launcher->RechargeCall();
}

// Without the limit every direction passes; with it, a missing mech refuses.
bool MechGunController::DirectionPermittedForShooting(const engine::Vec3& direction) const {
    if (!LimitedShotDirections) return true;
    auto* mech = currentMech.TryGet();
    if (!mech) return false;
    // Too short a direction becomes zero rather than being normalised. Its dot product is then 0,
    // above BackwardLimit, so it is refused.
    const engine::Vec3 d = glm::length(direction) <= kShortest ? engine::Vec3{0} : glm::normalize(direction);
    const engine::Vec3 f = mech->Owner().Forward();
    // The model faces its -z: aims toward its +z are behind it.
    if (glm::dot(f, d) > BackwardLimit) return false;
    // Sine of the sideways angle in the horizontal plane. With f (0, 0, 1), an aim of (0.34, 0,
    // -0.94) gives about 20 degrees and passes the default 25, while (0.5, 0, -0.87) gives 30 and
    // fails. The sine is also 0 for an aim straight along f, which is why the dot test has to come
    // first. The clamp keeps rounding from pushing asin out of its range.
    const float angle = glm::degrees(std::asin(std::clamp(d.z * f.x - d.x * f.z, -1.0f, 1.0f)));
    return std::abs(angle) <= float(PermittedAngleForShooting);
}

void MechGunController::UpdateRechargeIndicator() {
    auto* launcher = rangeWeaponProjectile.TryGet();
    // An indicator that is not an Image is left untouched.
    auto* fill = dynamic_cast<engine::ui::Image*>(RechargeIndicator.TryGet());
    if (launcher && fill) fill->FillAmount = launcher->GetRechargeStatus();
}

}  // namespace Game::Mech
