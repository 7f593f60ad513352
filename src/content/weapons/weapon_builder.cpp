// Turns a weapon record into the template the hero holds: the weapon component of its kind with the record's
// rules, the model with its muzzle or hurting volume, the icon and the sounds.
#include <map>
#include <memory>

#include "content/effects/combo_buffs.h"
#include "content/kit/body/rig.h"
#include "content/kit/item_icon.h"
#include "content/kit/palette.h"
#include "content/weapons/hero_weapons.h"
#include "content/weapons/projectiles.h"
#include "content/weapons/weapon_table.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/laser_tracer.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/player/arm_ik.h"

namespace Content::Weapons {

namespace {
using engine::SceneObject;
using Game::MeleeAttackState;
using Game::WeaponNameList;

constexpr float kSwingShare = 0.9f;  ///< of the delay a swing's window stays armed
constexpr float kGrenadeArc = 0.1f;  ///< upward share of a grenade's launch: level at about 12 m
constexpr float kGrenadeSpeed = 28;  ///< m/s
constexpr float kRocketSpeed = 45;   ///< m/s
constexpr float kBeamWidth = 0.05f;  ///< m at the muzzle; the beam widens a little towards its end
constexpr float kBeamSpread = 1.6f;  ///< end width over start width

/// What a record is drawn and heard with, made once on first use.
struct Assets {
    WeaponModel Look;
    Kit::Model Cluster;
    std::shared_ptr<engine::ui::Sprite> Icon;
    Clip Attack, Hit, Reload;
};

Clip AttackClip(const WeaponRecord& r, const std::string& name) {
    switch (r.Sound) {
        case Voice::Shot:
            return GunShot(name.c_str(), r.Report);
        case Voice::Laser:
            return LaserShot(name.c_str(), r.ZapFrom, r.ZapTo, 0.18f);
        case Voice::Launcher:
            return LauncherShot(name.c_str());
        case Voice::Swing:
            break;
    }
    // Longer weapons cut the air lower and slower.
    const float reach = r.Blade.Handle + r.Blade.Length;
    return Swing(name.c_str(), 2600 - 1400 * reach, 1000 - 500 * reach, 0.14f + 0.2f * reach,
                 static_cast<uint32_t>(r.Name) + 20);
}

Clip HitClip(const WeaponRecord& r, const std::string& name) {
    if (r.Kind != WeaponKind::Melee) return BulletHit();
    switch (r.Blade.Kind) {
        case Head::Blade:
            return BladeHit(name.c_str(), 2400);
        case Head::Plasma:
            return BladeHit(name.c_str(), 900);
        case Head::Axe:
            return BladeHit(name.c_str(), 1300);
        default:
            return BatHit();
    }
}

const Assets& AssetsOf(const WeaponRecord& r) {
    static std::map<WeaponNameList, std::unique_ptr<Assets>> made;
    auto& slot = made[r.Name];
    if (slot) return *slot;
    slot = std::make_unique<Assets>();
    Assets& a = *slot;
    const std::string name = r.Title;
    a.Look = r.Kind == WeaponKind::Melee  ? BuildMelee(r.Blade, name)
             : r.Kind == WeaponKind::Eyes ? BuildEyes(r.Gun.Accent, name)
                                          : BuildGun(r.Gun, name);
    if (r.Gun.Barrels > 1 && r.Kind != WeaponKind::Melee) a.Cluster = BuildBarrelCluster(r.Gun, name);
    a.Icon = Kit::RenderItemIcon(a.Look.Model);
    a.Attack = AttackClip(r, name + "Attack");
    a.Hit = HitClip(r, name + "Hit");
    if (r.Kind != WeaponKind::Melee && r.Cartridge > 0)
        a.Reload = Reload((name + "Reload").c_str(), r.Cartridge > 30 ? 4 : 3, std::min(0.7f, r.ReloadTime * 0.4f),
                          r.Ammo == Game::AmmoTypes::Battery || r.Ammo == Game::AmmoTypes::HVBattery ? 4200 : 2800);
    return a;
}

void Show(SceneObject& at, const Kit::Model& model) { at.Add<engine::MeshRenderer>(model.mesh, model.materials); }

std::vector<MeleeAttackState> SwingsOf(Game::MeleeWeaponType type) {
    using S = MeleeAttackState;
    switch (type) {
        case Game::MeleeWeaponType::Knife:
            return {S::StabRight1, S::StabRight2, S::StabRight3};
        case Game::MeleeWeaponType::DoubleHand:
            return {S::DoubleArmHit1, S::DoubleArmHit2, S::DoubleArmHit3};
        case Game::MeleeWeaponType::BattleAxe:
            return {S::BattleAxeHit1, S::BattleAxeHit2};
        case Game::MeleeWeaponType::Hand:
            break;
    }
    return {S::PunchRight1, S::PunchRight2};
}

void Common(Game::Weapon& w, const WeaponRecord& r, const Assets& a) {
    w.Name = r.Title;
    w.Type = r.Type;
    w.WeaponNameInList = r.Name;
    w.Damage = r.Damage;
    w.AttackDelay = r.Delay;
    w.DefenceIgnorence = r.DefenceIgnorence;
    w.SoundAttack = a.Attack;
    w.SoundHit = a.Hit;
    w.image = a.Icon;
}

/// The special blades whose chains raise their damage, with the colour of their trail.
const engine::Vec4* ComboGlow(WeaponNameList name) {
    static constexpr engine::Vec4 kSteel{0.75f, 0.9f, 1, 0.9f}, kPlasma{0.85f, 0.35f, 1, 0.9f};
    switch (name) {
        case WeaponNameList::Knife:
        case WeaponNameList::Axe:
            return &kSteel;
        case WeaponNameList::PlasmaBlades:
            return &kPlasma;
        default:
            return nullptr;
    }
}

void BuildMeleeWeapon(SceneObject& root, const WeaponRecord& r, const Assets& a) {
    auto& w = root.Add<Game::MeleeWeapon>();
    Common(w, r, a);
    w.AttackDistance = r.Range;
    w.MeleeType = r.Melee;
    w.WeaponDamageType = Game::DamageType::MeleeHit;
    Show(root.AddChild("Model"), a.Look.Model);
    auto& blade = root.AddChild("Blade");
    auto& collider = blade.Add<engine::SphereCollider>(a.Look.Reach, a.Look.SweetSpot);
    collider.SetTrigger(true);
    collider.SetEnabled(false);
    auto& trigger = blade.Add<Game::MeleeDamageTrigger>();
    for (MeleeAttackState s : SwingsOf(r.Melee)) w.MeleeAnimations.push_back({s, trigger, r.Delay * kSwingShare});
    if (const engine::Vec4* glow = ComboGlow(r.Name)) Effects::AddWeaponCombo(root, blade, a.Look.SweetSpot, *glow);
}

Game::RangedWeapon& GunOfKind(SceneObject& root, const WeaponRecord& r) {
    switch (r.Kind) {
        case WeaponKind::Minigun:
            return root.Add<Game::MinigunRangedWeapon>();
        case WeaponKind::Launcher: {
            auto& l = root.Add<Game::RangeWeaponProjectile>();
            l.Projectile = r.Grenade ? GrenadeTemplate() : RocketTemplate();
            l.ProjectileSpeedRate = r.Grenade ? kGrenadeSpeed : kRocketSpeed;
            l.CurveRate = r.Grenade ? kGrenadeArc : 0;
            return l;
        }
        case WeaponKind::Energy: {
            auto& e = root.Add<Game::EnergyAmmoRangedWeapon>();
            e.EnergyPerShot = r.Energy;
            return e;
        }
        case WeaponKind::Eyes: {
            auto& eyes = root.Add<Game::FireEyes>();
            eyes.HeadBoneName = Kit::BoneName(Kit::Bone::Head);
            return eyes;
        }
        default:
            return root.Add<Game::RangedWeapon>();
    }
}

/// Long guns are held with the left hand on the fore-grip while aimed.
bool TakesBothHands(Game::RangedWeaponType type) {
    using T = Game::RangedWeaponType;
    return type != T::Pistol && type != T::Revolver && type != T::FireEyes && type != T::None;
}
const engine::Vec3 kForeGrip{1, 0.4f, 0.55f};  ///< share of the muzzle's place: under the barrel, past halfway

/// A thin line white at the muzzle and in the weapon's glow colour at its far end.
engine::Template BeamTemplate(const WeaponRecord& r) {
    const engine::Vec4 glow{Kit::Linear(r.Gun.Accent), 1};
    return engine::Template(std::string(r.Title) + "Beam", [glow](SceneObject& root) {
        auto& line = root.Add<engine::LineRenderer>();
        line.StartWidth = kBeamWidth;
        line.EndWidth = kBeamWidth * kBeamSpread;
        line.StartColor = engine::Vec4{1, 0.95f, 0.9f, 1};
        line.EndColor = glow;
    });
}

/// Energy guns draw their shots as beams, after the weapon so the tracer finds it.
template <class Tracer>
void AddBeams(SceneObject& root, const WeaponRecord& r) {
    auto& tracer = root.Add<Tracer>();
    tracer.LaserPrefab = BeamTemplate(r);
}

void BuildGunWeapon(SceneObject& root, const WeaponRecord& r, const Assets& a) {
    Game::RangedWeapon& w = GunOfKind(root, r);
    Common(w, r, a);
    w.RangedWeaponType = r.Ranged;
    w.AmmoType = r.Ammo;
    w.WeaponDamageType = r.Flash == Game::ShotSFXType::Gun ? Game::DamageType::Bullet : Game::DamageType::Energy;
    w.AttackDistance = r.Range;
    w.AmmoCartridgeCapacity = r.Cartridge;
    w.RechargeDelay = r.ReloadTime;
    w.ScatterAngle = r.Scatter;
    w.FireKickPower = r.Kick;
    w.ShotSfx = r.Flash;
    w.ShotgunBulletsCount = r.Pellets;
    w.BigGun = r.Slot == Game::WeaponSlotTypes::Heavy;
    // Long guns are carried low between shots: the round follows the crosshair, not the barrel's line.
    w.IgnoreMuzzleDirection = r.Ranged != Game::RangedWeaponType::Pistol;
    // A gun paid in stamina holds nothing to reload, so it never starts one.
    const bool stamina = r.Kind == WeaponKind::Stamina || r.Kind == WeaponKind::Eyes;
    if (stamina) w.EnergyCost = r.Energy;
    if (stamina || r.Kind == WeaponKind::Energy) w.IsFiniteAmmo = false;
    w.RechargeSound = a.Reload;
    if (r.Kind == WeaponKind::Eyes) {
        // Nothing in the hand: the muzzles follow the holder's eyes.
        root.AddChild(Game::RangedWeapon::MuzzleName);
        root.AddChild("SecondMuzzle");
        AddBeams<Game::FireEyesTracer>(root, r);
        return;
    }
    Show(root.AddChild("Model"), a.Look.Model);
    root.AddChild(Game::RangedWeapon::MuzzleName, a.Look.Muzzle);
    if (TakesBothHands(r.Ranged))
        root.AddChild("IKPointOnGun", a.Look.Muzzle * kForeGrip).Add<Game::IKanimations::IKPointOnGun>();
    if (a.Cluster.mesh) {
        auto& barrels = root.AddChild("Barrels", a.Look.Cluster);
        Show(barrels, a.Cluster);
        if (auto* minigun = dynamic_cast<Game::MinigunRangedWeapon*>(&w)) {
            minigun->RotatedObject = barrels;
            // The cluster lies along z: it spins about its own forward axis.
            minigun->RotationAxisY = false;
        }
    }
    if (r.Kind != WeaponKind::Launcher)
        w.Tracer = engine::Template(std::string(r.Title) + "Tracer", [](SceneObject&) {});
    if (r.Sound == Voice::Laser) AddBeams<Game::LaserTracer>(root, r);
}

engine::Template MakeTemplate(const WeaponRecord& r) {
    return engine::Template(r.Title, [&r](SceneObject& root) {
        const Assets& a = AssetsOf(r);
        if (r.Kind == WeaponKind::Melee)
            BuildMeleeWeapon(root, r, a);
        else
            BuildGunWeapon(root, r, a);
    });
}
}  // namespace

engine::Template WeaponTemplate(WeaponNameList name) {
    switch (name) {
        case WeaponNameList::Fists:
            return FistsTemplate();
        case WeaponNameList::Bat:
            return BatTemplate();
        case WeaponNameList::Glock:
            return PistolTemplate();
        default:
            break;
    }
    static std::map<WeaponNameList, engine::Template> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const WeaponRecord* r = FindWeapon(name);
    if (!r) return {};
    return made.emplace(name, MakeTemplate(*r)).first->second;
}

int WeaponItemId(WeaponNameList name) {
    switch (name) {
        case WeaponNameList::Fists:
            return 0;
        case WeaponNameList::Bat:
            return kBatItemId;
        case WeaponNameList::Glock:
            return kPistolItemId;
        default:
            break;
    }
    const WeaponRecord* r = FindWeapon(name);
    return r ? r->ItemId : 0;
}

}  // namespace Content::Weapons
