#pragma once
// The two families of weapon silhouettes, each one builder fed by a look record: guns (a receiver, a barrel or a
// cluster or a tube, a stock, a magazine, a sight) and hand weapons (a grip and a head). Every model lies along +z
// with the grip at the origin running down -y, as the hand's placeholder holds it.
#include <cstdint>
#include <string>

#include "content/kit/model.h"

namespace Content::Weapons {

enum class Magazine { None, Box, Curved, Drum, Tube, Cell };
enum class Stock { None, Solid, Frame };

struct GunLook {
    float Body = 0.22f;     ///< m of receiver ahead of the grip
    float Height = 0.07f;   ///< m
    float Width = 0.035f;   ///< m
    float Barrel = 0.12f;   ///< m beyond the receiver
    float Bore = 0.01f;     ///< m, barrel radius
    int Barrels = 1;        ///< above 1: a cluster round the axis
    float Tube = 0;         ///< m; a launcher's tube radius in place of the barrel
    float StockLength = 0;  ///< m behind the grip
    Stock StockKind = Stock::None;
    Magazine Mag = Magazine::Box;
    float MagLength = 0.08f;  ///< m below the receiver
    bool Sight = false;       ///< a scope on top
    bool Coils = false;       ///< glowing rings of an energy gun
    float Pump = 0;           ///< m; a fore-end slide under the barrel
    uint32_t Main = 0x3b414c;
    uint32_t Trim = 0x2a2c33;
    uint32_t Accent = 0xffa81e;
};

enum class Head { Stick, Blade, Hook, Axe, Club, Plasma };

struct MeleeLook {
    Head Kind = Head::Stick;
    float Handle = 0.12f;  ///< m of grip
    float Length = 0.4f;   ///< m of head beyond the grip
    float Width = 0.03f;   ///< m, the head's half-width
    uint32_t Grip = 0x2a2c33;
    uint32_t Main = 0xc9d0d8;
    uint32_t Accent = 0xffa81e;
};

struct WeaponModel {
    Kit::Model Model;
    engine::Vec3 Muzzle{0};     ///< guns: where the shot leaves
    engine::Vec3 SweetSpot{0};  ///< hand weapons: the centre of the hurting volume
    float Reach = 0.15f;        ///< m around the sweet spot
    engine::Vec3 Cluster{0};    ///< the barrel cluster's centre, to spin
};

WeaponModel BuildGun(const GunLook& look, const std::string& name);
WeaponModel BuildMelee(const MeleeLook& look, const std::string& name);
/// The fire eyes' picture: a dark visor with two glowing lenses.
WeaponModel BuildEyes(uint32_t glow, const std::string& name);
/// The spinning part of a gun with a barrel cluster, about its own axis at the origin.
Kit::Model BuildBarrelCluster(const GunLook& look, const std::string& name);

}  // namespace Content::Weapons
