/*
 * Draws the shop's item pictures from small models built in code, and supplies the ammo packs'
 * models to other code. The mesh functions put together simple solids, some by adding to another's
 * result, and Modelled turns a mesh into a model for the icon renderer. AddIcons walks the
 * finished catalogue and, for items still without a picture, lets IconOf choose a drawing by the
 * item's class and flags. Weapons have no drawing of their own and use their preview model, so the
 * previews must be in place first.
 */
#include "content/catalogue/item_icons.h"

#include <cmath>
#include <map>
#include <vector>

#include "content/catalogue/catalogue.h"
#include "content/catalogue/item_previews.h"
#include "content/characters/cast.h"
#include "content/kit/item_icon.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_types.h"
#include "game/items/item_kinds.h"

namespace Content::Catalogue {

using engine::Vec2;
using engine::Vec3;
using Game::AmmoTypes;
using Game::Items::GameItem;
using Kit::Hex;
using Kit::Mesh;
using Kit::Paint;

namespace {

const Paint kBrass = Hex(0xd9a441, 0.5f);
const Paint kCream = Hex(Kit::Palette::CreamTrim);
const Paint kGraphite = Hex(0x39404f, 0.2f);
const Paint kTeal = Hex(0x10aaa8, 0.2f);
const Paint kAmber = Hex(0xffa81e, 0.2f);
const Paint kGold = Hex(0xf2b630, 0.6f);
const Paint kRed = Hex(Kit::Palette::AccentRed);

// The view for thin or one-sided shapes such as the wall, the boot and the wings. Round ones like
// the rope coil and the coins use the renderer's default view.
const Kit::IconView kFlatView{.Turn = {-12, 28, 0}, .Fill = 1.1f};

/// A ring about the y axis at height y: a lathe of a small circle.
void Torus(Mesh& out, float radius, float thickness, float y, const Paint& paint) {
    std::vector<Kit::ProfilePoint> profile;
    constexpr int kSteps = 10;
    // Eleven points for ten steps: the last falls on the first after a full turn, which closes the
    // ring's section. With radius 0.24, thickness 0.012 and y 0.035 the walk starts at the bottom,
    // at height 0.023. The thickness must stay below the radius, or the section crosses the axis.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = float(i) / kSteps * 2 * engine::kPi - engine::kPi / 2;
        profile.emplace_back(radius + thickness * std::cos(a), y + thickness * std::sin(a), paint);
    }
    Kit::Lathe(out, profile, 18);
}

/// A round standing upright from the box: a case and a tip.
void Round(Mesh& out, Vec3 base, float length, float radius, const Paint& tip, const Paint& body = kBrass) {
    // The case takes 70% of the length and the tip the rest, narrowing to a quarter of the radius.
    // A length of 0.14 gives a case of 0.098 and a tip of 0.042.
    Kit::Rod(out, base, base + Vec3{0, length * 0.7f, 0}, radius, radius, body, 8, {}, true);
    Kit::Rod(out, base + Vec3{0, length * 0.7f, 0}, base + Vec3{0, length, 0}, radius, radius * 0.25f, tip, 8, {},
             true);
}

Mesh AmmoBox(AmmoTypes kind) {
    Mesh m;
    struct Look {
        uint32_t box;
        float length, radius;
        Paint tip;
    };
    // The look for kinds that have no case below, so a new ammo type still gets a box with rounds.
    Look look{0x4a6b3a, 0.22f, 0.035f, Hex(0xb87333, 0.5f)};
    switch (kind) {
        case AmmoTypes::mm9:
            look = {0x27548f, 0.14f, 0.03f, Hex(0xb87333, 0.5f)};
            break;
        case AmmoTypes::Magnum357:
            look = {0x6b3f8f, 0.17f, 0.036f, Hex(0xb87333, 0.5f)};
            break;
        case AmmoTypes::NATO556mm:
            look = {0x168c8c, 0.24f, 0.028f, Hex(0xb87333, 0.5f)};
            break;
        case AmmoTypes::cal12:
            look = {0x8f2f2a, 0.2f, 0.05f, Hex(0xdc4a3d, 0.3f)};
            break;
        default:
            break;
    }
    // BevelBox takes half sizes: centred at 0.1 with a half height of 0.1, the box stands on y = 0
    // and ends at 0.2, the height at which the rounds are placed. Changing its height means moving
    // the rounds too.
    Kit::BevelBox(m, {0, 0.1f, 0}, {0.2f, 0.1f, 0.13f}, 0.02f, Hex(look.box, 0.15f));
    // The label's centre lies just beyond the front face at z = -0.13, so it stands out from the
    // box and does not flicker against it. The front of these models faces -z.
    Kit::BevelBox(m, {0, 0.1f, -0.131f}, {0.15f, 0.045f, 0.004f}, 0.002f, kCream);
    for (int i = 0; i < 3; ++i) Round(m, {-0.1f + 0.1f * i, 0.2f, 0}, look.length, look.radius, look.tip);
    return m;
}

Mesh Rocket(bool homing) {
    Mesh m;
    const Paint body = Hex(homing ? 0x5a6470 : 0x5b6b3a, 0.2f);
    Kit::Lathe(m, {{0, 0, body}, {0.05f, 0.01f, body}, {0.05f, 0.36f, kRed}, {0.045f, 0.42f, kRed}, {0, 0.52f, kRed}},
               12);
    // Four fins a quarter turn apart. Turning by -a about y points a fin away from the axis: for i
    // = 1 it sits at z = 0.07 and is turned by -90 degrees.
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * engine::kPi / 2;
        Kit::Block(m, {std::cos(a) * 0.07f, 0.05f, std::sin(a) * 0.07f}, {0.03f, 0.05f, 0.006f}, kGraphite, {},
                   {0, -a * engine::kRad2Deg, 0});
    }
    // The glowing band tells the homing rocket from the plain one. Its radius of 0.052 is slightly
    // more than the body's 0.05, so it shows around the hull.
    if (homing) Torus(m, 0.052f, 0.008f, 0.3f, Hex(0x45c8ff, 0.2f, 0.8f));
    return m;
}

Mesh Grenade() {
    Mesh m;
    const Paint olive = Hex(0x55703a, 0.2f);
    // Lathe points are a radius and a height, from the bottom up. Starting and ending at radius 0
    // closes both ends; the step in to 0.03 makes the neck.
    Kit::Lathe(m,
               {{0, 0, olive},
                {0.08f, 0.03f, olive},
                {0.1f, 0.11f, olive},
                {0.08f, 0.2f, olive},
                {0.03f, 0.23f, kGraphite},
                {0.03f, 0.27f, kGraphite},
                {0, 0.27f, kGraphite}},
               14);
    Kit::Block(m, {0.045f, 0.22f, 0}, {0.02f, 0.06f, 0.012f}, kGraphite, {}, {0, 0, -15});
    return m;
}

Mesh Cell(bool strong) {
    Mesh m;
    const Paint glow = Hex(strong ? 0xd47bff : 0x45c8ff, 0.3f, 0.9f);
    Kit::Lathe(m,
               {{0, 0, kGraphite},
                {0.08f, 0, kGraphite},
                {0.08f, 0.06f, glow},
                {0.08f, 0.3f, kGraphite},
                {0.04f, 0.32f, kBrass},
                {0.04f, 0.36f, kBrass},
                {0, 0.36f, kBrass}},
               16);
    return m;
}

// Sends the kinds with a shape of their own to it and leaves the others to AmmoBox. Both the shop
// icon and AmmoPackModel go through here, so a pack looks the same in either place.
Mesh Ammo(AmmoTypes kind) {
    switch (kind) {
        case AmmoTypes::Rocket:
            return Rocket(false);
        case AmmoTypes::HomingRocket:
            return Rocket(true);
        case AmmoTypes::Grenade:
            return Grenade();
        case AmmoTypes::Battery:
            return Cell(false);
        case AmmoTypes::HVBattery:
            return Cell(true);
        default:
            return AmmoBox(kind);
    }
}

Mesh HealthKit() {
    Mesh m;
    Kit::BevelBox(m, {0, 0, 0}, {0.22f, 0.16f, 0.08f}, 0.03f, Hex(0xf4f6f8, 0.2f));
    // The cross is two bars with width and height swapped, set just in front of the case's face at
    // z = -0.08.
    Kit::BevelBox(m, {0, 0, -0.082f}, {0.11f, 0.035f, 0.006f}, 0.004f, kRed);
    Kit::BevelBox(m, {0, 0, -0.082f}, {0.035f, 0.11f, 0.006f}, 0.004f, kRed);
    Kit::Rod(m, {-0.07f, 0.16f, 0}, {0.07f, 0.16f, 0}, 0.015f, 0.015f, kGraphite, 6, {}, true);
    return m;
}

Mesh BodyArmour() {
    Mesh m;
    // The outline runs anticlockwise from the lower left corner and mirrors left and right. The
    // point (0, 0.22) between the shoulders at 0.3 is the neck opening.
    const std::vector<Vec2> vest{{-0.2f, -0.28f}, {0.2f, -0.28f}, {0.22f, 0.08f}, {0.13f, 0.2f},
                                 {0.1f, 0.3f},    {0.04f, 0.3f},  {0, 0.22f},     {-0.04f, 0.3f},
                                 {-0.1f, 0.3f},   {-0.13f, 0.2f}, {-0.22f, 0.08f}};
    Kit::Extrude(m, vest, 0.1f, Hex(0x27548f, 0.2f), Hex(0x27548f, 0.2f), 0.02f);
    Kit::BevelBox(m, {0, -0.08f, -0.055f}, {0.15f, 0.12f, 0.01f}, 0.01f, kTeal);
    Kit::BevelBox(m, {0, -0.24f, -0.06f}, {0.2f, 0.025f, 0.01f}, 0.005f, kAmber);
    return m;
}

Mesh CoinStack() {
    Mesh m;
    for (int i = 0; i < 5; ++i) {
        // Coins are 0.04 thick and placed 0.045 apart, so a thin gap separates them. The sideways
        // shift of 0.01 changes sign from coin to coin, which keeps the stack from reading as one
        // cylinder.
        const float y = i * 0.045f;
        const float dx = (i % 2 ? 0.01f : -0.01f);
        Kit::Add(m,
                 [&] {
                     Mesh c;
                     Kit::Lathe(c, {{0, 0, kGold}, {0.12f, 0, kGold}, {0.12f, 0.04f, kGold}, {0, 0.04f, kGold}}, 20);
                     return c;
                 }(),
                 {dx, y, 0});
    }
    return m;
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius, beginning with
// a tip straight up. With 0.25 and 0.11 the first two are (0, 0.25) and about (-0.065, 0.089).
std::vector<Vec2> StarOutline(float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < 10; ++i) {
        const float a = engine::kPi / 2 + float(i) * engine::kPi / 5;
        const float r = i % 2 ? inner : outer;
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

Mesh VipStar(int level) {
    Mesh m;
    // Levels up to 1 share the first tone and levels from 3 up share the last, so a level outside
    // the three sold still gets a star.
    const uint32_t tone = level <= 1 ? 0xc98a4a : level == 2 ? 0xc9d3de : 0xf2b630;
    Kit::Extrude(m, StarOutline(0.25f, 0.11f), 0.07f, Hex(tone, 0.6f), Hex(tone, 0.6f), 0.02f);
    // The inner star is deeper than the outer one, 0.09 against 0.07; otherwise it would be buried
    // inside it.
    Kit::Extrude(m, StarOutline(0.12f, 0.05f), 0.09f, Hex(0xd47bff, 0.5f), Hex(0xd47bff, 0.5f), 0.01f);
    return m;
}

Mesh WeaponCase() {
    Mesh m;
    Kit::BevelBox(m, {0, 0, 0}, {0.3f, 0.12f, 0.05f}, 0.02f, kGraphite);
    Kit::BevelBox(m, {0, 0, -0.052f}, {0.24f, 0.015f, 0.004f}, 0.002f, kAmber);
    Kit::Rod(m, {-0.06f, 0.12f, 0}, {-0.06f, 0.17f, 0}, 0.012f, 0.012f, kAmber, 6);
    Kit::Rod(m, {0.06f, 0.12f, 0}, {0.06f, 0.17f, 0}, 0.012f, 0.012f, kAmber, 6);
    Kit::Rod(m, {-0.06f, 0.17f, 0}, {0.06f, 0.17f, 0}, 0.012f, 0.012f, kAmber, 6);
    return m;
}

Mesh RopeCoil() {
    Mesh m;
    const Paint rope = Hex(0xe8d6a8, 0.1f);
    // Loops rise by 0.045 while the rope is 0.05 across, so they overlap a little and the coil has
    // no gaps. Each is 0.004 tighter than the one below.
    for (int i = 0; i < 4; ++i) Torus(m, 0.16f - i * 0.004f, 0.025f, i * 0.045f, rope);
    // The loose end climbs from the coil to the foot of the hook, which the next three rods make
    // from a shank and two prongs.
    Kit::Rod(m, {0.16f, 0.16f, 0}, {0.3f, 0.34f, 0}, 0.02f, 0.02f, rope, 6);
    Kit::Rod(m, {0.3f, 0.34f, 0}, {0.3f, 0.44f, 0}, 0.022f, 0.012f, kGraphite, 6, {}, true);
    Kit::Rod(m, {0.3f, 0.42f, 0}, {0.24f, 0.38f, 0}, 0.014f, 0.006f, kGraphite, 6, {}, true);
    Kit::Rod(m, {0.3f, 0.42f, 0}, {0.36f, 0.38f, 0}, 0.014f, 0.006f, kGraphite, 6, {}, true);
    return m;
}

Mesh BrickWall() {
    Mesh m;
    const Paint brick = Hex(Kit::Palette::Brick, 0.05f);
    Kit::BevelBox(m, {0, 0, 0.02f}, {0.3f, 0.3f, 0.02f}, 0.005f, kCream);
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 3; ++col) {
            // Odd rows move by 0.075, half the spacing of 0.15, so the upright joints do not line
            // up from row to row.
            const float x = -0.225f + col * 0.15f + (row % 2 ? 0.075f : 0);
            // Drops bricks centred beyond the wall's half width: in row 0, column -1 lands at
            // -0.375 and is skipped, while column 0 at -0.225 stays.
            if (x < -0.3f || x > 0.3f) continue;
            Kit::BevelBox(m, {x, -0.24f + row * 0.12f, -0.01f}, {0.068f, 0.05f, 0.02f}, 0.008f, brick);
        }
    // A gloved hand's three claws gripping the wall.
    for (int i = -1; i <= 1; ++i)
        Kit::Rod(m, {i * 0.06f, 0.02f, -0.06f}, {i * 0.07f, 0.16f, -0.04f}, 0.025f, 0.015f, kTeal, 6, {}, true);
    Kit::BevelBox(m, {0, -0.04f, -0.06f}, {0.1f, 0.08f, 0.03f}, 0.02f, kTeal);
    return m;
}

Mesh Boot() {
    Mesh m;
    // A side view with the toe towards +x and the sole at y = 0. LandingRing stands the same boot
    // on its disc, so moving the sole changes that icon too.
    const std::vector<Vec2> boot{{-0.12f, 0},    {0.2f, 0},      {0.24f, 0.03f}, {0.22f, 0.08f},
                                 {0.06f, 0.12f}, {0.04f, 0.34f}, {-0.1f, 0.34f}, {-0.12f, 0.1f}};
    Kit::Extrude(m, boot, 0.12f, kTeal, kTeal, 0.02f);
    Kit::BevelBox(m, {0.05f, 0.012f, 0}, {0.17f, 0.014f, 0.065f}, 0.006f, kAmber);
    Kit::BevelBox(m, {-0.03f, 0.3f, 0}, {0.075f, 0.03f, 0.065f}, 0.008f, kAmber);
    return m;
}

Mesh LandingRing() {
    Mesh m;
    const Paint ground = Hex(0x7d8794, 0.05f);
    Kit::Lathe(m, {{0, 0, ground}, {0.3f, 0, ground}, {0.3f, 0.03f, ground}, {0, 0.03f, ground}}, 24);
    // The rings lie at 0.035 with a thickness of 0.012, half sunk into the disc, whose top is at
    // 0.03.
    Torus(m, 0.24f, 0.012f, 0.035f, Hex(0xffa81e, 0.2f, 0.8f));
    Torus(m, 0.15f, 0.012f, 0.035f, Hex(0xffa81e, 0.2f, 0.8f));
    // Lifted by 0.04 because the sole's trim reaches slightly below the boot's own zero; it would
    // otherwise cut into the disc.
    Kit::Add(m, Boot(), {0, 0.04f, 0});
    return m;
}

Mesh Wing() {
    Mesh m;
    const std::vector<Vec2> wing{{-0.3f, -0.05f}, {0.25f, 0.25f}, {0.3f, 0.2f},   {0.2f, 0.1f},
                                 {0.24f, 0.02f},  {0.12f, 0},     {0.16f, -0.1f}, {0.02f, -0.1f}};
    Kit::Extrude(m, wing, 0.04f, kAmber, kAmber, 0.012f);
    Kit::Extrude(m, {{-0.3f, -0.05f}, {0.12f, 0.13f}, {0.06f, 0.02f}, {-0.1f, -0.08f}}, 0.06f, kTeal, kTeal, 0.01f);
    return m;
}

/// A small shield before the wing: flight that blasts cannot stop.
Mesh ShieldedWing() {
    // Starts from the plain wing, so a change to Wing carries over to this icon, the ram's and the
    // flying rope's.
    Mesh m = Wing();
    const std::vector<Vec2> shield{{0, -0.2f}, {0.13f, -0.1f}, {0.15f, 0.08f},  {0.1f, 0.12f},
                                   {0, 0.1f},  {-0.1f, 0.12f}, {-0.15f, 0.08f}, {-0.13f, -0.1f}};
    Mesh front;
    Kit::Extrude(front, shield, 0.05f, kGraphite, kRed, 0.012f);
    // Moved towards -z, the side the viewer sees, so the shield covers part of the wing.
    Kit::Add(m, front, {-0.08f, -0.02f, -0.06f});
    return m;
}

/// A steel prow on the wing's leading edge: flight that rams through.
Mesh RammingWing() {
    Mesh m = Wing();
    Mesh prow;
    Kit::Extrude(prow, {{0, -0.12f}, {0.2f, 0}, {0, 0.12f}, {0.04f, 0}}, 0.1f, kGraphite, Hex(0xc9d3de, 0.6f), 0.01f);
    Kit::Add(m, prow, {0.2f, -0.18f, -0.04f});
    return m;
}

/// The rope's coil with a small wing: the line that works in the air.
Mesh WingedRope() {
    Mesh m = RopeCoil();
    Mesh wing = Wing();
    Kit::Add(m, wing, {-0.12f, 0.3f, 0.05f});
    return m;
}

/// The landing's ring with a red burst through it: the landing that blasts the street.
Mesh ShockwaveRing() {
    Mesh m = LandingRing();
    Mesh burst;
    // As wide as the ground disc at 0.3 and laid above its top, so the points show around the
    // boot.
    Kit::Extrude(burst, StarOutline(0.3f, 0.17f), 0.02f, kRed, kRed, 0.005f);
    Kit::Add(m, burst, {0, 0.045f, 0}, engine::Euler(90, 0, 0));  // flat on the ground
    return m;
}

Kit::Model Modelled(const Mesh& mesh, const char* name) { return Kit::BuildModel(mesh, name); }

/// The hero's own figure in the suit's finish, face on.
std::shared_ptr<engine::ui::Sprite> SuitIcon(const Game::Items::GameItemClothes& suit) {
    // The gilded suit has a figure of its own; any other suit is shown on the ordinary hero.
    const Kit::Figure& figure =
        suit.ID == Ids::GildedSuit ? GildedHero() : Characters::Figure(Characters::CastMember::Hero);
    Kit::Model look = Kit::BuildModel(figure.mesh, "SuitIcon");
    // Materials belong to the model's parts by position, so the suit's set is used when the counts
    // agree. Otherwise the figure keeps its own, and the icon is still drawn.
    if (look.materials.size() == suit.SkinMaterials.size()) look.materials = suit.SkinMaterials;
    return Kit::RenderItemIcon(look, {.Turn = {-8, 200, 0}, .Fill = 1.05f});
}

// Variants share a class with their base power, so the class is tested first and the flag inside
// it second. An ability that matches no test, plain flight among them, ends up with the wing.
std::shared_ptr<engine::ui::Sprite> AbilityIcon(const GameItem& item) {
    using namespace Game::Items;
    if (auto* rope = dynamic_cast<const GameItemRope*>(&item))
        return rope->UseInFly ? Kit::RenderItemIcon(Modelled(WingedRope(), "FlyingRopeIcon"))
                              : Kit::RenderItemIcon(Modelled(RopeCoil(), "RopeIcon"));
    if (dynamic_cast<const GameItemWallClimb*>(&item))
        return Kit::RenderItemIcon(Modelled(BrickWall(), "ClimbIcon"), kFlatView);
    if (dynamic_cast<const GameItemSuperKick*>(&item))
        return Kit::RenderItemIcon(Modelled(Boot(), "KickIcon"), kFlatView);
    if (auto* landing = dynamic_cast<const GameItemSuperLanding*>(&item))
        return landing->SuperLandingExplosion ? Kit::RenderItemIcon(Modelled(ShockwaveRing(), "ShockwaveIcon"))
                                              : Kit::RenderItemIcon(Modelled(LandingRing(), "LandingIcon"));
    if (auto* fly = dynamic_cast<const GameItemFly*>(&item)) {
        // An item with both flight flags would get the shield, as this test comes first.
        if (fly->ExplosionInvulnerInFly)
            return Kit::RenderItemIcon(Modelled(ShieldedWing(), "BlastProofIcon"), kFlatView);
        if (fly->CollisionInvulnerInFly) return Kit::RenderItemIcon(Modelled(RammingWing(), "RamIcon"), kFlatView);
    }
    return Kit::RenderItemIcon(Modelled(Wing(), "FlyIcon"), kFlatView);
}

std::shared_ptr<engine::ui::Sprite> BonusIcon(const Game::Items::GameItemBonus& bonus) {
    using Game::Items::BonusTypes;
    // Money leaves the switch and gets the coins below, as would any value without a case.
    switch (bonus.BonusType) {
        case BonusTypes::VIP:
            return Kit::RenderItemIcon(Modelled(VipStar(bonus.BonusValue), "VipIcon"), kFlatView);
        case BonusTypes::WeaponSlot:
            return Kit::RenderItemIcon(Modelled(WeaponCase(), "SlotIcon"), kFlatView);
        case BonusTypes::Money:
            break;
    }
    return Kit::RenderItemIcon(Modelled(CoinStack(), "CoinsIcon"));
}

// Tests go from particular classes to general ones, and the first match wins. Weapons match no
// class here and reach the preview model near the end. An item that has none yields null, so it
// stays without an icon.
std::shared_ptr<engine::ui::Sprite> IconOf(const GameItem& item) {
    using namespace Game::Items;
    if (auto* ammo = dynamic_cast<const GameItemAmmo*>(&item))
        return Kit::RenderItemIcon(Modelled(Ammo(static_cast<AmmoTypes>(ammo->AmmoType)), "AmmoIcon"));
    if (auto* suit = dynamic_cast<const GameItemClothes*>(&item)) return SuitIcon(*suit);
    // A vehicle without a template is not drawn here and goes on to the later tests.
    if (auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item); vehicle && vehicle->VehiclePrefab)
        return Kit::RenderTemplateIcon(vehicle->VehiclePrefab, {.Turn = {-14, 140, 0}, .Fill = 1.02f});
    if (auto* bonus = dynamic_cast<const GameItemBonus*>(&item)) return BonusIcon(*bonus);
    if (dynamic_cast<const GameItemHealth*>(&item)) return Kit::RenderItemIcon(Modelled(HealthKit(), "KitIcon"));
    if (dynamic_cast<const GameItemBodyArmor*>(&item))
        return Kit::RenderItemIcon(Modelled(BodyArmour(), "ArmourIcon"), kFlatView);
    if (dynamic_cast<const GameItemAbility*>(&item)) return AbilityIcon(item);
    if (item.PreviewVariables.PreviewModel) return Kit::RenderTemplateIcon(item.PreviewVariables.PreviewModel);
    return nullptr;
}

}  // namespace

// Builds a kind's model on first request and keeps it for the rest of the run. A std::map does not
// move its entries when others are added, so the returned reference stays good while more kinds
// are made.
const Kit::Model& AmmoPackModel(AmmoTypes kind) {
    static std::map<AmmoTypes, Kit::Model> made;
    auto it = made.find(kind);
    if (it == made.end()) it = made.emplace(kind, Modelled(Ammo(kind), "AmmoPack")).first;
    return it->second;
}

void AddIcons(engine::SceneObject& catalogue) {
    // Drawn once a run: the city is built again on every visit, its items are the same.
    for (GameItem* item : catalogue.GetAllInChildren<GameItem>(true)) {
        auto& v = item->ShopVariables;
        // Categories and hidden items are not shown as goods, and an icon set earlier, like those
        // of the power-ups, must not be replaced.
        if (v.isDivision || v.HideInShop || v.ItemIcon) continue;
        // The cache key is built from the ID, "Item30" for the health kit. Two items with the same
        // ID would share one picture, so items that look different need different IDs.
        v.ItemIcon = Kit::CachedIcon("Item" + std::to_string(item->ID), [item] { return IconOf(*item); });
    }
}

}  // namespace Content::Catalogue
