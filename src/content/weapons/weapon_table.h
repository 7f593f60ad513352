#pragma once
// Every weapon of the game as one record: its rules, its shop listing, its look and its voice. One builder turns a
// record into the template the hero holds.
#include <span>

#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_sounds.h"
#include "engine/scene/template.h"
#include "game/combat/ammo_types.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"

namespace Content::Weapons {

enum class WeaponKind {
    Melee,     ///< a hand weapon with a hurting volume
    Gun,       ///< shots cast along the crosshair
    Minigun,   ///< a gun that spins its barrels up first
    Launcher,  ///< fires pooled projectiles
    Stamina,   ///< a gun paid in stamina, never reloaded
    Energy,    ///< the energy-ammunition kind, also paid in stamina
    Eyes,      ///< the fire eyes: two beams from the holder's eyes, paid in stamina
};

inline constexpr int kFireEyesItemId = 326;

enum class Voice { Shot, Laser, Launcher, Swing };

struct WeaponRecord {
    Game::WeaponNameList Name = Game::WeaponNameList::None;
    const char* Title = "";
    const char* Description = "";
    int ItemId = 0;
    int Price = 0;
    int Level = 1;
    WeaponKind Kind = WeaponKind::Gun;
    Game::WeaponSlotTypes Slot = Game::WeaponSlotTypes::Main;
    Game::WeaponTypes Type = Game::WeaponTypes::Rifle;
    float Damage = 20;
    float Delay = 0.3f;  ///< s between attacks
    float Range = 120;   ///< m
    float DefenceIgnorence = 0;
    // Guns.
    Game::RangedWeaponType Ranged = Game::RangedWeaponType::Pistol;
    Game::AmmoTypes Ammo = Game::AmmoTypes::None;
    int Cartridge = 12;       ///< rounds a reload holds
    float ReloadTime = 1.5f;  ///< s
    float Scatter = 1.5f;     ///< degrees
    float Kick = 1;           ///< degrees of camera kick
    Game::ShotSFXType Flash = Game::ShotSFXType::Gun;
    int Pellets = 8;       ///< shotguns
    float Energy = 0;      ///< stamina per shot
    bool Grenade = false;  ///< launchers: an arcing grenade, else a straight rocket
    // Hand weapons.
    Game::MeleeWeaponType Melee = Game::MeleeWeaponType::Hand;
    // Look and voice.
    GunLook Gun{};
    MeleeLook Blade{};
    Voice Sound = Voice::Shot;
    ShotSound Report{};
    float ZapFrom = 1800, ZapTo = 300;  ///< Hz, energy guns
};

/// Every weapon but the fists, the bat and the pistol, which the hero starts with; the fire eyes are the one
/// without a name of the list.
std::span<const WeaponRecord> WeaponTable();
const WeaponRecord* FindWeapon(Game::WeaponNameList name);
/// The template of any of the 26 weapons, the three starting ones included; empty for another name.
engine::Template WeaponTemplate(Game::WeaponNameList name);
/// The shop's item id of a weapon; 0 for the fists, which are not sold.
int WeaponItemId(Game::WeaponNameList name);

/// One stack of each kind of rounds as the shop sells it.
struct AmmoStock {
    Game::AmmoTypes Type;
    int ItemId;
    int PerStack;
    int Price;
    const char* Title;
};
std::span<const AmmoStock> AmmoStocks();

}  // namespace Content::Weapons
