/*
 * Turns a weapon's look record into a mesh plus the points that the weapon builder hangs things
 * on. BuildGun adds the receiver, then a tube, a separate cluster or a single barrel, then stock,
 * magazine and extras, and records the muzzle to match the branch taken. BuildMelee draws the grip
 * and one head, and gives the centre and radius of the hurting sphere. The parts share one space:
 * z runs forward, y up, and the origin lies at the grip. Heights are worked out from the same few
 * record values, so a change in one part's placing usually has to be carried to its neighbours.
 */
#include "content/weapons/weapon_shapes.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace Content::Weapons {

namespace {
using engine::Vec2;
using engine::Vec3;
namespace P = Kit::Palette;

constexpr float kReceiverBack = 0.04f;  ///< m of receiver behind the grip
constexpr float kGripDrop = 0.1f;       ///< m from the receiver's underside to the grip's heel
constexpr float kGripRake = 0.035f;     ///< m the heel sits behind the top
// Passed as the third value of Kit::Hex for the parts that should look lit: energy cells, coils,
// plasma edges and eye lenses.
constexpr float kGlow = 1.0f;

/// Lays a part drawn along x (extrusions) or y (lathes) along the model's +z.
void LayAlongZ(Kit::Mesh& into, Kit::Mesh part, const Vec3& from) {
    // The part is a copy, so the caller's mesh stays as it was. Turning x onto z leaves y alone,
    // which is why outlines can be written as (z, y) pairs; the extrusion's thickness ends up
    // across the weapon, along x.
    Kit::Transform(part, Vec3{0}, engine::FromToRotation(from, Vec3{0, 0, 1}));
    into.Append(part);
}

// The common axis for the barrel, coils, tube magazine, pump and muzzle point; changing the share
// moves them together.
float BarrelHeight(const GunLook& g) { return g.Height * 0.62f; }

void Receiver(Kit::Mesh& m, const GunLook& g, const Kit::Paint& main, const Kit::Paint& trim) {
    // Side outline as (z, y): a sloped nose, a raised rear and a notch where the grip meets the frame.
    const float h = g.Height, b = g.Body;
    Kit::Mesh side;
    // Width is a half width, hence the doubling here, while the boxes further down use it directly
    // as a half extent. The rear top at 1.12 of the height is repeated in Extras, which rests the
    // sight and the stripe on it.
    Kit::Extrude(side,
                 {{-kReceiverBack, 0},
                  {b, 0},
                  {b + 0.015f, h * 0.45f},
                  {b, h},
                  {b * 0.35f, h},
                  {b * 0.3f, h * 1.12f},
                  {0.0f, h * 1.12f},
                  {-kReceiverBack, h * 0.85f}},
                 g.Width * 2, main, main, 0.004f);
    LayAlongZ(m, side, Vec3{1, 0, 0});
    // The grip raked back, with a trigger guard's loop ahead of it.
    Kit::Mesh grip;
    // The top edge reaches 5 mm into the receiver so that no gap shows. The rake moves only the
    // heel: its corners land at z -0.005 and -0.05.
    Kit::Extrude(grip,
                 {{0.03f, 0.005f},
                  {0.075f, 0.005f},
                  {0.075f, -0.03f},
                  {0.06f, -0.03f},
                  {0.04f, -0.01f},
                  {0.03f - kGripRake, -kGripDrop},
                  {-0.015f - kGripRake, -kGripDrop},
                  {-0.01f, 0.005f}},
                 g.Width * 1.6f, trim, trim, 0.004f);
    LayAlongZ(m, grip, Vec3{1, 0, 0});
}

void Barrel(Kit::Mesh& m, const GunLook& g, const Kit::Paint& metal, const Kit::Paint& accent) {
    const float y = BarrelHeight(g);
    // At this height the sloped nose reaches about 1 cm past Body, so the barrel starts inside the
    // receiver and its rear end is hidden.
    const Vec3 from{0, y, g.Body}, to{0, y, g.Body + g.Barrel};
    Kit::Rod(m, from, to, g.Bore, g.Bore * 0.9f, metal, 10, {}, true);
    // A collar at the mouth in the accent colour reads at any size.
    Kit::Rod(m, to - Vec3{0, 0, 0.02f}, to, g.Bore * 1.4f, g.Bore * 1.4f, accent, 10, {}, true);
}

void Tube(Kit::Mesh& m, const GunLook& g, const Kit::Paint& main, const Kit::Paint& accent) {
    // BuildGun repeats this height for the muzzle, so the two must change together.
    const float y = BarrelHeight(g) + g.Tube * 0.5f;
    // The tube runs back over StockLength even when StockKind is None, so a launcher can reach
    // over the shoulder without a drawn stock.
    const float back = -g.StockLength - kReceiverBack;
    const float front = g.Body + g.Barrel;
    Kit::Mesh tube;
    // The last two rows go inwards and 4 cm back from the mouth, a black hollow that reads as an
    // open bore. The rows keep their order only while the tube is longer than 0.15 m, the sum of
    // the 0.07 rear step and the 0.08 front one.
    Kit::Lathe(tube,
               {{0, back, accent},
                {g.Tube * 1.15f, back, accent},
                {g.Tube * 1.15f, back + 0.06f, main},
                {g.Tube, back + 0.07f, main},
                {g.Tube, front - 0.08f, main},
                {g.Tube * 1.25f, front - 0.07f, accent},
                {g.Tube * 1.25f, front, accent},
                {g.Tube * 0.8f, front, Kit::Hex(P::Black)},
                {0, front - 0.04f, Kit::Hex(P::Black)}},
               14);
    Kit::Transform(tube, Vec3{0, y, 0}, engine::FromToRotation(Vec3{0, 1, 0}, Vec3{0, 0, 1}));
    m.Append(tube);
}

void StockPart(Kit::Mesh& m, const GunLook& g, const Kit::Paint& trim) {
    if (g.StockKind == Stock::None || g.StockLength <= 0) return;
    const float back = -kReceiverBack - g.StockLength;
    const float h = g.Height;
    if (g.StockKind == Stock::Solid) {
        Kit::Mesh side;
        // The stock deepens towards the shoulder, from 0.8 of the height at the receiver to 1.7 at
        // the butt: 8 cm to 17 cm for a height of 0.1.
        Kit::Extrude(side, {{-kReceiverBack, h * 0.9f}, {-kReceiverBack, h * 0.1f}, {back, -h * 0.7f}, {back, h}},
                     g.Width * 1.7f, trim, trim, 0.005f);
        LayAlongZ(m, side, Vec3{1, 0, 0});
        return;
    }
    // A skeleton stock: two bars and a butt plate.
    Kit::Rod(m, {0, h * 0.8f, -kReceiverBack}, {0, h * 0.7f, back}, 0.007f, 0.007f, trim, 6);
    Kit::Rod(m, {0, h * 0.15f, -kReceiverBack}, {0, -h * 0.4f, back}, 0.007f, 0.007f, trim, 6);
    // The plate spans -0.55 to 0.85 of the height, enough to cover both bar ends at -0.4 and 0.7.
    Kit::BevelBox(m, {0, h * 0.15f, back}, {g.Width * 0.8f, h * 0.7f, 0.01f}, 0.004f, trim);
}

void MagazinePart(Kit::Mesh& m, const GunLook& g, const Kit::Paint& trim, const Kit::Paint& accent) {
    const float z = g.Body * 0.55f;
    const float len = g.MagLength;
    switch (g.Mag) {
        case Magazine::None:
            break;
        case Magazine::Box:
            // Centre and half extent are both half of len, so the box hangs from the receiver's
            // underside at y 0 down to -len.
            Kit::BevelBox(m, {0, -len * 0.5f, z}, {g.Width * 0.7f, len * 0.5f, 0.022f}, 0.004f, trim);
            break;
        case Magazine::Curved:
            Kit::Block(m, {0, -len * 0.5f, z + len * 0.2f}, {g.Width * 0.7f, len * 0.5f, 0.024f}, trim, {}, {-24, 0, 0},
                       0.9f);
            break;
        case Magazine::Drum: {
            Kit::Mesh drum;
            Kit::Lathe(drum,
                       {{0, -g.Width, trim},
                        {len * 0.55f, -g.Width, trim},
                        {len * 0.6f, 0, accent},
                        {len * 0.55f, g.Width, trim},
                        {0, g.Width, trim}},
                       16);
            // The drum's axis is turned across the gun. With len 0.1 its radius is 0.06 around y
            // -0.05, so the top rises 1 cm into the receiver and leaves no gap.
            Kit::Transform(drum, {0, -len * 0.5f, z}, engine::FromToRotation({0, 1, 0}, {1, 0, 0}));
            m.Append(drum);
            break;
        }
        case Magazine::Tube:
            // MagLength plays no part here: the tube follows the barrel for 80% of its length. Its
            // axis lies 2.4 bores below the barrel's, leaving 0.3 of a bore between them.
            Kit::Rod(m, {0, BarrelHeight(g) - g.Bore * 2.4f, 0.02f},
                     {0, BarrelHeight(g) - g.Bore * 2.4f, g.Body + g.Barrel * 0.8f}, g.Bore * 1.1f, g.Bore * 1.1f, trim,
                     8, {}, true);
            break;
        case Magazine::Cell:
            Kit::BevelBox(m, {0, -len * 0.45f, z}, {g.Width * 0.75f, len * 0.45f, 0.026f}, 0.006f,
                          Kit::Hex(g.Accent, 0.3f, kGlow));
            break;
    }
}

void Extras(Kit::Mesh& m, const GunLook& g, const Kit::Paint& trim, const Kit::Paint& accent) {
    const float top = g.Height * 1.12f;
    if (g.Sight) {
        const float sr = 0.018f;
        Kit::Rod(m, {0, top + sr + 0.01f, g.Body * 0.05f}, {0, top + sr + 0.01f, g.Body * 0.05f + 0.14f}, sr, sr, trim,
                 10, {}, true);
        Kit::Rod(m, {0, top + sr + 0.01f, g.Body * 0.05f + 0.14f}, {0, top + sr + 0.01f, g.Body * 0.05f + 0.145f},
                 sr * 0.8f, sr * 0.8f, Kit::Hex(P::Glass, 0.9f), 10, {}, true);
        // The mount fills the 1 cm between the receiver's top and the sight tube, and overlaps the
        // tube by 2 mm.
        Kit::BevelBox(m, {0, top + 0.006f, g.Body * 0.12f}, {0.008f, 0.006f, 0.03f}, 0.002f, trim);
    }
    if (g.Coils) {
        // Glowing rings stepped down the barrel: the energy guns' mark.
        const float y = BarrelHeight(g);
        for (int i = 0; i < 3; ++i) {
            // The rings stand at 20%, 45% and 70% of the barrel: 0.08, 0.18 and 0.28 m past the
            // receiver for a barrel of 0.4.
            const float z = g.Body + g.Barrel * (0.2f + 0.25f * static_cast<float>(i));
            Kit::Rod(m, {0, y, z}, {0, y, z + 0.018f}, g.Bore * 2.2f, g.Bore * 2.2f, Kit::Hex(g.Accent, 0.2f, kGlow),
                     12, {}, true);
        }
    }
    if (g.Pump > 0) {
        // The same 2.4 bores as the tube magazine, so the pump's grip closes around that tube: it
        // spans 0.6 to 4.2 bores below the barrel's axis, the tube 1.3 to 3.5.
        const float y = BarrelHeight(g) - g.Bore * 2.4f;
        Kit::BevelBox(m, {0, y, g.Body + g.Pump * 0.5f}, {g.Width * 0.8f, g.Bore * 1.8f, g.Pump * 0.5f}, 0.005f,
                      accent);
    }
    // A stripe along the receiver's top.
    Kit::Block(m, {0, top + 0.001f, g.Body * 0.15f}, {0.005f, 0.002f, g.Body * 0.12f}, accent);
}
}  // namespace

// Drawn around its own origin, with the barrels starting at z 0, so that the child object holding
// it can spin about z. BuildGun's Cluster point says where that child goes.
Kit::Model BuildBarrelCluster(const GunLook& g, const std::string& name) {
    Kit::Mesh m;
    const Kit::Paint metal = Kit::Hex(P::Steel, 0.6f);
    const Kit::Paint dark = Kit::Hex(P::Black);
    // Six barrels on this ring stand 2.4 bores apart, centre to centre, and clear each other by
    // 0.4; from eight on they would overlap.
    const float ring = g.Bore * 2.4f;
    for (int i = 0; i < g.Barrels; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(g.Barrels);
        const Vec3 at{std::cos(a) * ring, std::sin(a) * ring, 0};
        Kit::Rod(m, at, at + Vec3{0, 0, g.Barrel}, g.Bore, g.Bore, metal, 8, {}, true);
    }
    // The plates reach 3.7 bores out, just beyond the barrels' 3.4, and the front one ends 5 mm
    // short of the mouths.
    for (float z : {0.02f, g.Barrel * 0.55f, g.Barrel - 0.02f})
        Kit::Rod(m, {0, 0, z}, {0, 0, z + 0.015f}, ring + g.Bore * 1.3f, ring + g.Bore * 1.3f, dark, 14, {}, true);
    return Kit::BuildModel(m, name + "Barrels");
}

WeaponModel BuildGun(const GunLook& g, const std::string& name) {
    Kit::Mesh m;
    const Kit::Paint main = Kit::Hex(g.Main, 0.45f);
    const Kit::Paint trim = Kit::Hex(g.Trim, 0.15f);
    const Kit::Paint accent = Kit::Hex(g.Accent, 0.3f);
    Receiver(m, g, main, trim);
    WeaponModel out;
    const float y = BarrelHeight(g);
    // A tube wins over several barrels when a look has both. Each branch must set a muzzle
    // slightly ahead of what it draws, since shots start there and the builder also scales that
    // point to place the left hand.
    if (g.Tube > 0) {
        Tube(m, g, main, accent);
        out.Muzzle = {0, y + g.Tube * 0.5f, g.Body + g.Barrel + 0.02f};
    } else if (g.Barrels > 1) {
        // No barrel is drawn in this branch, because a part baked into the body's mesh could not
        // turn; BuildBarrelCluster supplies it as a mesh of its own.
        out.Cluster = {0, y, g.Body};
        out.Muzzle = {0, y, g.Body + g.Barrel + 0.02f};
    } else {
        Barrel(m, g, Kit::Hex(P::Black, 0.5f), accent);
        // With Height 0.1, Body 0.25 and Barrel 0.3 the muzzle lies at y 0.062, z 0.56.
        out.Muzzle = {0, y, g.Body + g.Barrel + 0.01f};
    }
    StockPart(m, g, trim);
    MagazinePart(m, g, trim, accent);
    Extras(m, g, trim, accent);
    out.Model = Kit::BuildModel(m, name);
    return out;
}

WeaponModel BuildMelee(const MeleeLook& l, const std::string& name) {
    Kit::Mesh m;
    const Kit::Paint grip = Kit::Hex(l.Grip, 0.1f);
    const Kit::Paint main = Kit::Hex(l.Main, 0.6f);
    const Kit::Paint accent = Kit::Hex(l.Accent, 0.3f);
    const float h = l.Handle, end = l.Handle + l.Length;
    // The grip: wrapped, with a pommel and a small guard.
    Kit::Rod(m, {0, 0, -0.03f}, {0, 0, h}, 0.016f, 0.015f, grip, 8, {}, true);
    Kit::Rod(m, {0, 0, -0.045f}, {0, 0, -0.03f}, 0.02f, 0.02f, accent, 8, {}, true);
    WeaponModel out;
    // A default 65% of the way along the head, set before the switch because the axe and the club
    // replace it. A handle of 0.12 and a length of 0.5 give z 0.445.
    out.SweetSpot = {0, 0, h + l.Length * 0.65f};
    // The radius of the hurting sphere. Up to a width of 0.04 the floor of 0.12 m holds, so thin
    // weapons still connect; a width of 0.05 gives 0.15.
    out.Reach = std::max(0.12f, l.Width * 3);
    switch (l.Kind) {
        case Head::Stick:
            Kit::Rod(m, {0, 0, h}, {0, 0, end}, 0.017f, 0.015f, main, 10, {}, true);
            Kit::Rod(m, {0, 0, h}, {0, 0, h + 0.015f}, 0.024f, 0.024f, accent, 10, {}, true);
            break;
        case Head::Blade:
        case Head::Plasma: {
            const Kit::Paint edge = l.Kind == Head::Plasma ? Kit::Hex(l.Main, 0.2f, kGlow) : main;
            Kit::BevelBox(m, {0, 0, h + 0.01f}, {l.Width * 1.6f, 0.012f, 0.01f}, 0.003f, accent);
            Kit::Mesh blade;
            // Side outline (z, y): a straight back and a curved edge that meets it at the point.
            const float w = l.Width * 2;
            // The blade starts at h + 0.02, exactly where the guard's box ends.
            Kit::Extrude(blade,
                         {{h + 0.02f, w * 0.5f},
                          {end - l.Length * 0.2f, w * 0.5f},
                          {end, w * 0.2f},
                          {end - l.Length * 0.25f, -w * 0.45f},
                          {h + 0.02f, -w * 0.5f}},
                         0.006f, edge, edge, 0.002f);
            LayAlongZ(m, blade, Vec3{1, 0, 0});
            break;
        }
        case Head::Hook:
            // A bar with a bent claw at the end.
            Kit::Rod(m, {0, 0, h}, {0, 0, end}, 0.012f, 0.012f, main, 8);
            Kit::Rod(m, {0, 0, end}, {0, 0.06f, end + 0.04f}, 0.012f, 0.01f, main, 8);
            Kit::Rod(m, {0, 0.06f, end + 0.04f}, {0, 0.09f, end + 0.01f}, 0.01f, 0.006f, accent, 8, {}, true);
            break;
        case Head::Axe: {
            Kit::Rod(m, {0, 0, h}, {0, 0, end}, 0.017f, 0.016f, Kit::Hex(0xa0683a, 0.2f), 8, {}, true);
            Kit::Mesh bit;
            // The bit widens from 8 cm at the shaft to 16 cm at its edge. These sizes are fixed:
            // Length moves the bit along the shaft but does not scale it.
            Kit::Extrude(bit, {{end - 0.1f, 0.02f}, {end - 0.02f, 0.02f}, {end + 0.02f, 0.13f}, {end - 0.14f, 0.13f}},
                         0.02f, main, main, 0.004f);
            LayAlongZ(m, bit, Vec3{1, 0, 0});
            Kit::BevelBox(m, {0, 0, end - 0.05f}, {0.024f, 0.028f, 0.05f}, 0.005f, accent);
            // The hurting point moves off the shaft into the middle of the bit, between y 0.02 and
            // 0.13.
            out.SweetSpot = {0, 0.08f, end - 0.06f};
            break;
        }
        case Head::Club:
            // A long shaft and a flat heel: a golf club's head.
            Kit::Rod(m, {0, 0, h}, {0, 0, end}, 0.01f, 0.008f, main, 8);
            Kit::BevelBox(m, {0, -0.02f, end + 0.01f}, {0.02f, 0.035f, 0.045f}, 0.008f, accent);
            out.SweetSpot = {0, -0.02f, end};
            break;
    }
    out.Model = Kit::BuildModel(m, name);
    return out;
}

// The model serves the item's icon: the weapon builder adds no mesh to the held object for this
// kind.
WeaponModel BuildEyes(uint32_t glow, const std::string& name) {
    constexpr float kLensSpan = 0.04f, kLensRadius = 0.018f;  ///< m
    Kit::Mesh m;
    Kit::BevelBox(m, Vec3{0}, {0.09f, 0.025f, 0.012f}, 0.006f, Kit::Hex(P::HeroGraphite, 0.4f));
    const Kit::Paint lens = Kit::Hex(glow, 0.2f, kGlow);
    // The lenses begin 4 mm inside the bar, whose front is at z 0.012, and stand 8 mm proud of it.
    for (float x : {-kLensSpan, kLensSpan})
        Kit::Rod(m, {x, 0, 0.008f}, {x, 0, 0.02f}, kLensRadius, kLensRadius, lens, 12);
    WeaponModel out;
    out.Model = Kit::BuildModel(m, name);
    out.Muzzle = {0, 0, 0.02f};
    return out;
}

}  // namespace Content::Weapons
