#include "content/weapons/hero_weapons.h"

#include "content/effects/combo_buffs.h"
#include "content/kit/body/rig.h"
#include "content/kit/item_icon.h"
#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"

namespace Content::Weapons {

namespace {
using engine::SceneObject;
using engine::Vec3;
using Game::MeleeAttackState;

constexpr float kFistDamage = 10;    ///< a punch
constexpr float kFistDelay = 0.45f;  ///< s between punches
constexpr float kFistReach = 0.16f;  ///< m around the knuckles
constexpr float kBatDamage = 25;
constexpr float kBatDelay = 0.7f;  ///< s
constexpr engine::Vec4 kBatComboGlow{1, 0.62f, 0.18f, 0.9f};
constexpr float kPistolDamage = 20;
constexpr float kPistolDelay = 0.3f;  ///< s between shots
constexpr float kPistolRange = 120;   ///< m
constexpr int kPistolMagazine = 12;
constexpr float kPistolReload = 1.2f;   ///< s
constexpr float kPistolScatter = 1.5f;  ///< degrees
constexpr float kPistolKick = 1.2f;     ///< degrees of camera kick

void Show(SceneObject& at, const Kit::Model& model) { at.Add<engine::MeshRenderer>(model.mesh, model.materials); }

/// A volume that hurts while a swing arms it; off until then.
Game::MeleeDamageTrigger& HurtVolume(SceneObject& at, const Vec3& centre, float radius) {
    auto& collider = at.Add<engine::SphereCollider>(radius, centre);
    collider.SetTrigger(true);
    collider.SetEnabled(false);
    return at.Add<Game::MeleeDamageTrigger>();
}

engine::Template MakeFists() {
    return engine::Template("Fists", [](SceneObject& root) {
        auto& w = root.Add<Game::MeleeWeapon>();
        w.Name = "Fists";
        w.Type = Game::WeaponTypes::None;
        w.WeaponNameInList = Game::WeaponNameList::Fists;
        w.MeleeType = Game::MeleeWeaponType::Hand;
        w.WeaponDamageType = Game::DamageType::MeleeHit;
        w.Damage = kFistDamage;
        w.AttackDelay = kFistDelay;
        w.SoundAttack = FistSwing();
        w.SoundHit = FistHit();
        w.image =
            Kit::CachedIcon("Fists", [] { return Kit::RenderItemIcon(KnuckleWrapModel()); });  // not for every holder
        // The knuckles' volume is placed on the hand by the holder; the fists carry it as their own child.
        auto& knuckles = root.AddChild("Knuckles");
        auto& trigger = HurtVolume(knuckles, Vec3{0}, kFistReach);
        for (MeleeAttackState s : {MeleeAttackState::PunchLeft1, MeleeAttackState::PunchRight1,
                                   MeleeAttackState::PunchRight2, MeleeAttackState::PunchRight3})
            w.MeleeAnimations.push_back({s, trigger, 0.45f});
    });
}

engine::Template MakeBat() {
    return engine::Template("Bat", [](SceneObject& root) {
        auto& w = root.Add<Game::MeleeWeapon>();
        w.Name = "Bat";
        w.Type = Game::WeaponTypes::Melee;
        w.WeaponNameInList = Game::WeaponNameList::Bat;
        w.MeleeType = Game::MeleeWeaponType::DoubleHand;
        w.WeaponDamageType = Game::DamageType::MeleeHit;
        w.Damage = kBatDamage;
        w.AttackDelay = kBatDelay;
        w.SoundAttack = BatSwing();
        w.SoundHit = BatHit();
        w.image = Kit::CachedIcon("Bat", [] { return Kit::RenderItemIcon(BatModel()); });  // not for every holder
        Show(root.AddChild("Model"), BatModel());
        auto& blade = root.AddChild("Barrel");
        auto& trigger = HurtVolume(blade, kBatSweetSpot, kBatSweetRadius);
        for (MeleeAttackState s :
             {MeleeAttackState::DoubleArmHit1, MeleeAttackState::DoubleArmHit2, MeleeAttackState::DoubleArmHit3})
            w.MeleeAnimations.push_back({s, trigger, 0.6f});
        Effects::AddWeaponCombo(root, blade, kBatSweetSpot, kBatComboGlow);
    });
}

engine::Template MakePistol() {
    return engine::Template("Pistol", [](SceneObject& root) {
        auto& w = root.Add<Game::RangedWeapon>();
        w.Name = "Pistol";
        w.Type = Game::WeaponTypes::Pistol;
        w.WeaponNameInList = Game::WeaponNameList::Glock;
        w.RangedWeaponType = Game::RangedWeaponType::Pistol;
        w.AmmoType = Game::AmmoTypes::mm9;
        w.WeaponDamageType = Game::DamageType::Bullet;
        w.Damage = kPistolDamage;
        w.AttackDelay = kPistolDelay;
        w.AttackDistance = kPistolRange;
        w.AmmoCartridgeCapacity = kPistolMagazine;
        w.RechargeDelay = kPistolReload;
        w.ScatterAngle = kPistolScatter;
        w.FireKickPower = kPistolKick;
        // The shooting pose fades in with the barrel still raised, so its line points over the target: the round
        // follows the crosshair, as the long guns' do.
        w.IgnoreMuzzleDirection = true;
        w.ShotSfx = Game::ShotSFXType::Gun;
        w.SoundAttack = PistolShot();
        w.SoundHit = BulletHit();
        w.RechargeSound = PistolReload();
        w.image = Kit::CachedIcon("Pistol", [] { return Kit::RenderItemIcon(PistolModel()); });  // not for every holder
        Show(root.AddChild("Model"), PistolModel());
        root.AddChild(Game::RangedWeapon::MuzzleName, kPistolMuzzle);
        // Every shot emits a tracer from the shared trail.
        w.Tracer = engine::Template("PistolTracer", [](SceneObject&) {});
    });
}
}  // namespace

const engine::Template& FistsTemplate() {
    static const engine::Template t = MakeFists();
    return t;
}

const engine::Template& BatTemplate() {
    static const engine::Template t = MakeBat();
    return t;
}

const engine::Template& PistolTemplate() {
    static const engine::Template t = MakePistol();
    return t;
}

void AddHeroWeaponSet(SceneObject& hero) {
    SceneObject* right = hero.FindDeep(Kit::kRightWeaponName);
    SceneObject* left = hero.FindDeep(Kit::kLeftWeaponName);
    auto& controller = hero.Add<Game::WeaponController>();
    auto& sound = hero.AddChild("WeaponSound").Add<engine::AudioSource>();
    sound.SpatialBlend = 1;
    // Shots, swings and reloads follow the sound setting and fall silent in a pause.
    sound.Owner().Add<Game::BaseSoundController>().IsInGameSound = true;
    controller.AudioSource = sound;
    using T = Game::WeaponSlotTypes;
    auto slot = [&](T type, SceneObject* at) { controller.WeaponSet.Slots.push_back({type, {}, {}, at, 0}); };
    slot(T::None, right);
    slot(T::Melee, right);
    slot(T::Additional, right);
    slot(T::Main, right);
    slot(T::Heavy, right);
    slot(T::Universal, right);
    controller.WeaponSet.Slots.back().BuyToUnlock = kUniversalSlotItemId;  // bought with gems in the shop
    (void)left;
    // What a new game holds; the start of the game puts the player's own choice from the save over it.
    controller.HoldStartingWeapon({0, FistsTemplate()}, HeroSlot::Fists);
    controller.HoldStartingWeapon({kBatItemId, BatTemplate()}, HeroSlot::Melee);
    controller.HoldStartingWeapon({kPistolItemId, PistolTemplate()}, HeroSlot::Additional);
}

}  // namespace Content::Weapons
