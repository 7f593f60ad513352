#include "content/city/city_meshes.h"

#include <algorithm>
#include <cmath>

#include "content/city/city_dice.h"
#include "content/city/city_palette.h"
#include "content/city/city_yard_meshes.h"
#include "content/city/layout_builder.h"
#include "content/city/mesh_writer.h"
#include "content/kit/palette.h"

namespace Content::City {

namespace {

namespace C = Palette;
using engine::MeshData;

constexpr float MarkLift = 0.02f;  ///< paint above the asphalt
constexpr float DashLength = 3.0f, DashGap = 3.0f;
constexpr float CrossingDepth = 3.2f;         ///< m of zebra across each junction approach
constexpr float WallFootShade = 0.65f;        ///< baked occlusion where walls meet the ground
constexpr float ShopWidth = 5.6f;             ///< m: the least frontage of one shop
constexpr float ContainerHeight = 2.6f;       ///< m: one box of a stack
constexpr float ContainerRibSpacing = 1.25f;  ///< m between the ribs pressed into a container's sides
constexpr float WallPierSpacing = 6.0f;       ///< m between the piers of a high wall
constexpr float BowRake = 8.0f;               ///< m the ship's stem stands out ahead of her straight hull
constexpr float WallPanel = 27.0f;            ///< m: a quay wall's cast panel, three of the quay's slabs long
constexpr float PanelShadeRange = 0.14f;      ///< share of its colour the darkest panel loses
constexpr float CopingDepth = 0.35f;          ///< m of pale coping along a quay wall's top
constexpr float TideBand = 1.2f;              ///< m above the sea the tide darkens a quay wall
constexpr float StepRise = 0.18f;             ///< m: one step of a flight drawn over a sloping deck
constexpr float RiserShade = 0.72f;           ///< share of a tread's colour its riser keeps

using C::Lin;

Vec3 GroundColour(SurfaceKind kind) {
    switch (kind) {
        case SurfaceKind::Road:
        case SurfaceKind::Bridge:
            return C::Asphalt;
        case SurfaceKind::Sidewalk:
            return C::Paving;
        case SurfaceKind::Lot:
            return C::Paving * 0.93f;
        case SurfaceKind::Lawn:
            return C::Grass;
        case SurfaceKind::Yard:
            return C::YardConcrete;
        case SurfaceKind::Quay:
            return C::Paving * 0.9f;
        case SurfaceKind::Sand:
            return C::Sand;
        case SurfaceKind::Pit:
            return C::Concrete * 0.9f;
        case SurfaceKind::Stairs:
            return C::Cream * 0.9f;
        case SurfaceKind::Deck:
        case SurfaceKind::Skyway:
            return C::Asphalt;
        case SurfaceKind::Roof:
            return C::Concrete;
    }
    return C::Paving;
}

/// A panel's own shade, from where it stands.
float PanelShade(float x, float z) {
    const uint32_t seed = HashBits(uint32_t(int(x * 4)) * 73856093u ^ uint32_t(int(z * 4)) * 19349663u);
    return 1.0f - PanelShadeRange * float(seed % 1024) / 1023.0f;
}

/// A quay's wall over the sea from `a` to `b` along its top, down to `bottom`: cast in panels of a shade each,
/// under a pale coping, with the dark band the tide wets along the water: a plain wall read as one grey band.
void QuayWall(MeshWriter& w, Vec3 a, Vec3 b, float bottom, Vec3 colour) {
    const float length = glm::length(b - a);
    const int panels = std::max(1, int(std::round(length / WallPanel)));
    const float top = a.y, copingFoot = top - CopingDepth, wetTop = SeaLevel + TideBand;
    const Vec3 coping = colour * 1.3f, wet = colour * 0.55f;
    for (int i = 0; i < panels; i++) {
        const Vec3 p = glm::mix(a, b, float(i) / float(panels)), q = glm::mix(a, b, float(i + 1) / float(panels));
        const float shade = PanelShade(p.x, p.z);
        auto band = [&](float from, float to, Vec3 c) {
            w.Quad(Vec3(p.x, from, p.z), Vec3(q.x, from, q.z), Vec3(q.x, to, q.z), Vec3(p.x, to, p.z), c);
        };
        band(top, copingFoot, coping);
        band(copingFoot, wetTop, colour * shade);
        band(wetTop, bottom, wet * shade);
    }
}

/// A sloping flight drawn as treads and risers over its slope, which read as a ramp. Each tread stands at the
/// slope's height at its middle, so feet on the slope keep within half a step of the treads.
void Flight(MeshWriter& w, const Surface& s, Vec3 colour) {
    const Rect& r = s.Area;
    const bool alongX = s.Axis == 0;
    const float low = alongX ? (s.RiseTowardsMin ? r.Max.x : r.Min.x) : (s.RiseTowardsMin ? r.Max.y : r.Min.y);
    const float high = alongX ? (s.RiseTowardsMin ? r.Min.x : r.Max.x) : (s.RiseTowardsMin ? r.Min.y : r.Max.y);
    const float side0 = alongX ? r.Min.y : r.Min.x, side1 = alongX ? r.Max.y : r.Max.x;
    auto at = [&](float along, float side, float y) { return alongX ? Vec3(along, y, side) : Vec3(side, y, along); };
    const Vec3 downFlight = glm::normalize(at(low, 0, 0) - at(high, 0, 0));
    const Vec3 up(0, 1, 0), riser = colour * RiserShade;
    const int steps = std::max(1, int(std::round(s.Rise / StepRise)));
    float below = s.Height;
    for (int i = 0; i < steps; i++) {
        const float a = low + (high - low) * float(i) / float(steps);
        const float b = low + (high - low) * float(i + 1) / float(steps);
        const float y = s.Height + s.Rise * (float(i) + 0.5f) / float(steps);
        w.QuadFacing(at(a, side0, below), at(a, side1, below), at(a, side1, y), at(a, side0, y), downFlight, riser);
        w.QuadFacing(at(a, side0, y), at(a, side1, y), at(b, side1, y), at(b, side0, y), up, colour);
        below = y;
    }
    const float top = s.Height + s.Rise;
    w.QuadFacing(at(high, side0, below), at(high, side1, below), at(high, side1, top), at(high, side0, top), downFlight,
                 riser);
}

void GroundPiece(MeshWriter& w, const Surface& s) {
    Vec3 colour = Lin(GroundColour(s.Kind));
    const Rect& r = s.Area;
    auto at = [&](float x, float z) { return Vec3(x, s.HeightAt({x, z}), z); };
    Vec3 nw = at(r.Min.x, r.Max.y), ne = at(r.Max.x, r.Max.y), se = at(r.Max.x, r.Min.y), sw = at(r.Min.x, r.Min.y);
    if (s.Kind == SurfaceKind::Stairs && s.Rise > 0)
        Flight(w, s, colour);
    else
        w.Quad(nw, ne, se, sw, colour);
    // Sides show as kerbs, quay walls and the walls of sunken courts; a road needs none.
    if (s.Kind == SurfaceKind::Road || s.Kind == SurfaceKind::Sand || s.Kind == SurfaceKind::Deck) return;
    float depth = std::min(s.Thickness, s.Top() - SeaBedY);
    Vec3 down(0, -depth, 0);
    Vec3 side = Lin(s.Kind == SurfaceKind::Sidewalk || s.Kind == SurfaceKind::Lot ? C::Kerb : C::Concrete * 0.8f);
    if ((s.Kind == SurfaceKind::Quay || s.Kind == SurfaceKind::Yard) && sw.y - depth < SeaLevel) {
        for (auto [a, b] : {std::pair{sw, se}, {se, ne}, {ne, nw}, {nw, sw}}) QuayWall(w, a, b, sw.y - depth, side);
        return;
    }
    w.Quad(sw, se, se + down, sw + down, side);
    w.Quad(se, ne, ne + down, se + down, side);
    w.Quad(ne, nw, nw + down, ne + down, side);
    w.Quad(nw, sw, sw + down, nw + down, side);
}

void DeckPiece(MeshWriter& w, const Surface& s) {
    if (s.Kind != SurfaceKind::Deck && s.Kind != SurfaceKind::Stairs && s.Kind != SurfaceKind::Skyway) return;
    const Rect& r = s.Area;
    Vec3 colour = Lin(s.Kind == SurfaceKind::Stairs ? C::Cream * 0.9f : C::Asphalt);
    auto at = [&](float x, float z) { return Vec3(x, s.HeightAt({x, z}), z); };
    Vec3 nw = at(r.Min.x, r.Max.y), ne = at(r.Max.x, r.Max.y), se = at(r.Max.x, r.Min.y), sw = at(r.Min.x, r.Min.y);
    if (s.Kind == SurfaceKind::Stairs && s.Rise > 0)
        Flight(w, s, colour);
    else
        w.Quad(nw, ne, se, sw, colour);
    Vec3 down(0, -s.Thickness, 0);
    Vec3 edge = Lin(C::Concrete);
    w.Quad(sw, se, se + down, sw + down, edge);
    w.Quad(se, ne, ne + down, se + down, edge);
    w.Quad(ne, nw, nw + down, ne + down, edge);
    w.Quad(nw, sw, sw + down, nw + down, edge);
    w.Quad(sw + down, se + down, ne + down, nw + down, edge * 0.7f);
    if (s.Kind != SurfaceKind::Skyway) return;
    // Parapets along both long sides, following the deck up its ramps.
    const Vec3 rail = Lin(C::Cream), up(0, 1.1f, 0);
    for (float x : {r.Min.x, r.Max.x - 0.4f}) {
        Vec3 a = at(x, r.Min.y), b = at(x, r.Max.y), in(0.4f, 0, 0);
        w.Quad(a + up, b + up, b + up + in, a + up + in, rail);
        w.Quad(b, b + up, a + up, a, rail * 0.9f);
        w.Quad(a + in, a + in + up, b + in + up, b + in, rail * 0.9f);
    }
}

/// A painted strip on the road from a to b (ground plane), `width` wide.
void Mark(MeshWriter& w, Vec2 a, Vec2 b, float width, float y, Vec3 colour) {
    Vec2 d = glm::normalize(b - a), n(-d.y, d.x);
    n *= width / 2;
    auto p = [&](Vec2 q) { return Vec3(q.x, y + MarkLift, q.y); };
    w.Quad(p(a + n), p(b + n), p(b - n), p(a - n), colour);
}

void LaneMarks(MeshWriter& w, const StreetPiece& s, const Layout& layout) {
    if (s.A.y != s.B.y) return;  // ramps stay plain
    Vec2 a(s.A.x, s.A.z), b(s.B.x, s.B.z);
    Vec2 d = glm::normalize(b - a), n(-d.y, d.x);
    const StreetProfile& profile = Profile(s.Kind);
    const Vec3 white = Lin(C::LaneWhite), yellow = Lin(C::Gold);
    float length = glm::length(b - a);
    // Keep the paint out of the junction boxes.
    float trim = 10.0f;
    if (length < 2 * trim + 4) return;
    Vec2 from = a + d * trim, to = b - d * trim;
    float y = s.A.y;
    if (profile.Median == 0) {
        for (float o : {-0.12f, 0.12f}) Mark(w, from + n * o, to + n * o, 0.12f, y, yellow);
    }
    for (float side : {-1.0f, 1.0f}) {
        float edge = profile.Median / 2 + profile.LanesEachWay * LaneWidth - 0.15f;
        Mark(w, from + n * (side * edge), to + n * (side * edge), 0.14f, y, white);
        for (int lane = 1; lane < profile.LanesEachWay; lane++) {
            float o = side * (profile.Median / 2 + lane * LaneWidth);
            for (float t = 0; t + DashLength < length - 2 * trim; t += DashLength + DashGap)
                Mark(w, from + d * t + n * o, from + d * (t + DashLength) + n * o, 0.14f, y, white);
        }
    }
    // Zebra crossings at both ends, where the road meets a sidewalk's corner.
    float half = profile.RoadHalfWidth();
    for (Vec2 end : {a + d * (trim - CrossingDepth / 2 - 1.5f), b - d * (trim - CrossingDepth / 2 - 1.5f)}) {
        if (std::abs(layout.TerrainAt(end + n * (half + 1.0f)) - SidewalkY) > 0.05f) continue;
        for (float o = -half + 0.6f; o < half - 0.4f; o += 1.15f)
            Mark(w, end + n * o - d * (CrossingDepth / 2), end + n * o + d * (CrossingDepth / 2), 0.6f, y, white);
    }
}

/// A wall face with bottom-left `p`, running `along` (as seen from outside) up to `height`.
void WallFace(MeshWriter& w, Vec3 p, Vec3 along, float height, Vec3 colour, float aoLow, float uScale, float v0,
              float v1) {
    Vec3 up(0, height, 0);
    float u = std::max(1.0f, std::round(glm::length(along) / uScale));
    w.Quad(p, p + up, p + up + along, p + along, colour, {aoLow, 1, 1, aoLow},
           std::array<Vec2, 4>{Vec2(0, v0), Vec2(0, v1), Vec2(u, v1), Vec2(u, v0)});
}

/// The four sides of a box of walls between two heights, `dress` picking which faces the caller wants.
template <class Dress>
void EachSide(const Rect& r, Dress dress) {
    Vec3 sw(r.Min.x, 0, r.Min.y), se(r.Max.x, 0, r.Min.y), ne(r.Max.x, 0, r.Max.y), nw(r.Min.x, 0, r.Max.y);
    dress(sw, se - sw, SouthSide);
    dress(se, ne - se, EastSide);
    dress(ne, nw - ne, NorthSide);
    dress(nw, sw - nw, WestSide);
}

void HipRoof(MeshWriter& w, const Rect& r, float y, Vec3 colour) {
    Rect o = r.Grown(0.6f);
    float run = std::min(o.Size().x, o.Size().y) / 2, rise = run * 0.55f;
    Vec2 c = o.Centre(), half = o.Size() * 0.5f - run;
    Vec3 ridgeA(c.x - half.x, y + rise, c.y - half.y), ridgeB(c.x + half.x, y + rise, c.y + half.y);
    Vec3 sw(o.Min.x, y, o.Min.y), se(o.Max.x, y, o.Min.y), ne(o.Max.x, y, o.Max.y), nw(o.Min.x, y, o.Max.y);
    bool alongX = o.Size().x >= o.Size().y;
    Vec3 rA = alongX ? Vec3(ridgeA.x, ridgeA.y, c.y) : Vec3(c.x, ridgeA.y, ridgeA.z);
    Vec3 rB = alongX ? Vec3(ridgeB.x, ridgeB.y, c.y) : Vec3(c.x, ridgeB.y, ridgeB.z);
    Vec3 dark = colour * 0.82f;
    if (alongX) {
        w.Quad(sw, rA, rB, se, colour);
        w.Quad(ne, rB, rA, nw, dark);
        w.Triangle(se, rB, ne, colour * 0.9f);
        w.Triangle(nw, rA, sw, colour * 0.9f);
    } else {
        w.Quad(se, rA, rB, ne, colour * 0.9f);
        w.Quad(nw, rB, rA, sw, dark);
        w.Triangle(sw, rA, se, colour);
        w.Triangle(ne, rB, nw, colour);
    }
    // The eaves' underside, so the overhang does not show the sky through it.
    w.Quad(sw, se, ne, nw, dark * 0.6f);
}

void FlatRoof(MeshWriter& w, const Rect& r, float y, Vec3 deck, Vec3 trim) {
    Rect lip = r.Grown(0.35f), inner = r.Grown(-0.3f);
    const float high = 0.7f;
    auto ring = [&](const Rect& a, float ya, const Rect& b, float yb, Vec3 colour) {
        Vec3 a0(a.Min.x, ya, a.Min.y), a1(a.Max.x, ya, a.Min.y), a2(a.Max.x, ya, a.Max.y), a3(a.Min.x, ya, a.Max.y);
        Vec3 b0(b.Min.x, yb, b.Min.y), b1(b.Max.x, yb, b.Min.y), b2(b.Max.x, yb, b.Max.y), b3(b.Min.x, yb, b.Max.y);
        w.Quad(a0, b0, b1, a1, colour);
        w.Quad(a1, b1, b2, a2, colour);
        w.Quad(a2, b2, b3, a3, colour);
        w.Quad(a3, b3, b0, a0, colour);
    };
    ring(lip, y - 0.45f, lip, y + high, trim);     // the cornice's face
    ring(lip, y + high, inner, y + high, trim);    // its top
    ring(inner, y + high, inner, y, trim * 0.8f);  // the parapet's inside
    w.Quad({inner.Min.x, y, inner.Max.y}, {inner.Max.x, y, inner.Max.y}, {inner.Max.x, y, inner.Min.y},
           {inner.Min.x, y, inner.Min.y}, deck);
    // A box underneath the cornice's lip.
    w.Quad({lip.Min.x, y - 0.45f, lip.Min.y}, {lip.Max.x, y - 0.45f, lip.Min.y}, {lip.Max.x, y - 0.45f, lip.Max.y},
           {lip.Min.x, y - 0.45f, lip.Max.y}, trim * 0.6f);
}

void Balconies(MeshWriter& w, const Building& b);

/// Which of a sector's detail cells a point falls in, on the same grid as SectorOf.
size_t DetailCellOf(Vec2 p) {
    const float half = SectorLineCount * SectorSize / 2, cell = SectorSize / DetailCellsPerSide;
    const int c = std::clamp(int((p.x + half) / cell), 0, SectorLineCount * DetailCellsPerSide - 1);
    const int r = std::clamp(int((p.y + half) / cell), 0, SectorLineCount * DetailCellsPerSide - 1);
    return size_t(c % DetailCellsPerSide + (r % DetailCellsPerSide) * DetailCellsPerSide);
}

struct Parts {
    MeshWriter Plain;
    std::array<MeshWriter, size_t(CityMaterial::Detail)> Walls;  ///< indexed by CityMaterial; Plain unused
    std::array<MeshWriter, DetailCellsPerSide * DetailCellsPerSide> Details;
    MeshWriter& Shop() { return Walls[size_t(CityMaterial::Shopfront)]; }
    MeshWriter& Detail(Vec2 at) { return Details[DetailCellOf(at)]; }
};

CityMaterial WallMaterial(Facade style) {
    switch (style) {
        case Facade::Shutters:
            return CityMaterial::Shuttered;
        case Facade::Arched:
            return CityMaterial::Townhouse;
        case Facade::Brick:
            return CityMaterial::Brick;
        case Facade::Plain:
            return CityMaterial::Stucco;
        case Facade::Glass:
        case Facade::Piers:
            return CityMaterial::Tower;
        case Facade::Shed:
            return CityMaterial::Warehouse;
        case Facade::Villa:
            return CityMaterial::Villa;
    }
    return CityMaterial::Stucco;
}

/// One shop of a street side as drawn: where it runs along the wall, its paint and what hangs over it.
struct ShopFront {
    float From = 0, To = 0;  ///< m along the wall
    Vec3 Colour{1};
    int Variant = 0;  ///< cell of the shop layer
    bool Awning = false;
    Vec3 Cloth{1};
    bool Blade = false;
};

/// The shops along one street side, each in its own colour and never the same front twice side by side; three in
/// four have an awning, and a third of those a blade sign. One roll of the dice for the look and for the camera.
std::vector<ShopFront> ShopFronts(const Building& b, Vec3 along) {
    Dice dice(b.Seed + uint32_t(std::abs(along.x) * 7 + std::abs(along.z) * 13));
    const float length = glm::length(along);
    const int shops = std::max(1, int(length / ShopWidth));
    std::vector<ShopFront> fronts;
    int previous = -1;
    for (int i = 0; i < shops; i++) {
        ShopFront f;
        f.From = length * float(i) / float(shops);
        f.To = length * float(i + 1) / float(shops);
        f.Colour = Lin(C::Pick(C::Accents, dice.Below(6)));
        f.Variant = dice.Below(Kit::kShopVariants - (previous < 0 ? 0 : 1));
        if (previous >= 0 && f.Variant >= previous) ++f.Variant;
        previous = f.Variant;
        f.Awning = dice.Chance(0.75f);
        if (f.Awning) {
            f.Cloth = Lin(C::Pick(C::Accents, dice.Below(6)) * 1.05f);
            f.Blade = dice.Chance(0.3f);
        }
        fronts.push_back(f);
    }
    return fronts;
}

/// An awning's cloth: from `kAwningTop` at the wall, out and down to its valance.
constexpr float kAwningTop = 3.5f, kAwningReach = 1.5f, kAwningDrop = 0.8f, kValance = 0.3f;  ///< m
constexpr float kAwningInset = 0.5f;  ///< m the cloth stops short of each end of its shop

/// The shops along one street side: a front each in its own colour, painted from one of the shop layer's variants,
/// with the cream band over them, awnings and now and then a blade sign.
void ShopRow(Parts& out, const Building& b, Vec3 foot, Vec3 along) {
    const Vec3 dir = glm::normalize(along), outward = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
    const Vec3 trim = Lin(C::Cream), up(0, ShopStorey, 0);
    const float length = glm::length(along);
    out.Plain.Box(foot + dir * (length / 2) + up + outward * 0.12f, {length / 2 + 0.1f, 0.14f, 0.14f}, dir, trim);
    constexpr int columns = 2, rows = Kit::kShopVariants / columns;
    for (const ShopFront& f : ShopFronts(b, along)) {
        const Vec2 size(1.0f / columns, 1.0f / rows);
        const Vec2 cell0(float(f.Variant % columns) * size.x, 1 - float(f.Variant / columns + 1) * size.y),
            cell1 = cell0 + size;
        const Vec3 p0 = foot + dir * f.From, p1 = foot + dir * f.To;
        out.Shop().Quad(p0, p0 + up, p1 + up, p1, f.Colour * 0.8f, {WallFootShade, 1, 1, WallFootShade},
                        {cell0, Vec2(cell0.x, cell1.y), cell1, Vec2(cell1.x, cell0.y)});
        if (!f.Awning) continue;
        // Awnings and signs are near detail; far away the fronts' paint carries the look.
        MeshWriter& w = out.Detail({p0.x, p0.z});
        w.SetReach(MeshWriter::Reach::NearOnly);
        const Vec3 q0 = p0 + dir * kAwningInset + Vec3(0, kAwningTop, 0),
                   q1 = p1 - dir * kAwningInset + Vec3(0, kAwningTop, 0);
        const Vec3 drop = outward * kAwningReach + Vec3(0, -kAwningDrop, 0), valance(0, -kValance, 0);
        w.Quad(q0, q0 + drop, q1 + drop, q1, f.Cloth);
        w.Quad(q1, q1 + drop, q0 + drop, q0, f.Cloth * 0.7f);
        w.Quad(q0 + drop, q0 + drop + valance, q1 + drop + valance, q1 + drop, f.Cloth * 0.9f);
        // Now and then a blade sign at right angles to the wall: the sign read from down the street.
        if (f.Blade) {
            const Vec3 blade = p0 + dir * 0.7f + Vec3(0, 5.9f, 0) + outward * 0.9f;
            w.Box(blade, {0.06f, 1.0f, 0.65f}, dir, trim);
            w.Box(blade, {0.07f, 0.8f, 0.5f}, dir, f.Colour);
            w.Box(p0 + dir * 0.7f + Vec3(0, 7.0f, 0) + outward * 0.6f, {0.03f, 0.03f, 0.65f}, dir, Lin(C::Iron));
        }
        w.SetReach(MeshWriter::Reach::Both);
    }
}

void BuildingShell(Parts& out, const Building& b) {
    Vec3 wall = Lin(b.Wall), trim = Lin(C::Cream), roof = Lin(b.RoofColour);
    const bool glass = b.Style == Facade::Glass || b.Style == Facade::Piers;
    MeshWriter& walls = out.Walls[size_t(WallMaterial(b.Style))];
    const float shopTop = b.Base + (b.Shops ? ShopStorey : 0);
    EachSide(b.Footprint, [&](Vec3 corner, Vec3 along, uint8_t side) {
        Vec3 foot = corner + Vec3(0, b.Base, 0);
        bool shopSide = b.Shops && (b.StreetSides & side);
        if (shopSide) {
            WallFace(walls, foot + Vec3(0, ShopStorey, 0), along, b.Top - shopTop, wall, 1, Bay, 0,
                     (b.Top - shopTop) / Storey);
        } else {
            WallFace(walls, foot, along, b.Top - b.Base, wall, WallFootShade, Bay, 0, (b.Top - b.Base) / Storey);
        }
    });
    if (b.Roof == RoofKind::Hip)
        HipRoof(out.Plain, b.Footprint, b.Top, roof);
    else
        FlatRoof(out.Plain, b.Footprint, b.Top, roof, glass ? Lin(glm::mix(b.Wall, C::Cream, 0.6f)) : trim);
    if (auto crown = CrownOf(b)) {
        EachSide(crown->Area, [&](Vec3 corner, Vec3 along, uint8_t) {
            WallFace(walls, corner + Vec3(0, b.Top, 0), along, crown->TierTop - b.Top, wall, 0.8f, Bay, 0, 2);
        });
        FlatRoof(out.Plain, crown->Area, crown->TierTop, roof, Lin(glm::mix(b.Wall, C::Cream, 0.6f)));
        Vec2 c = crown->Area.Centre();
        if (crown->Pyramid) {
            Rect cap = crown->Area.Grown(-1.0f);
            Vec3 tip(c.x, crown->CapTop, c.y), y(0, crown->TierTop + 0.7f, 0);
            Vec3 sw = Vec3(cap.Min.x, 0, cap.Min.y) + y, se = Vec3(cap.Max.x, 0, cap.Min.y) + y;
            Vec3 ne = Vec3(cap.Max.x, 0, cap.Max.y) + y, nw = Vec3(cap.Min.x, 0, cap.Max.y) + y;
            Vec3 gold = Lin(b.Accent.y > b.Accent.x ? C::Hex(0x4fb39c) : C::Hex(0xe8b04a));
            out.Plain.Triangle(sw, tip, se, gold);
            out.Plain.Triangle(se, tip, ne, gold * 0.85f);
            out.Plain.Triangle(ne, tip, nw, gold * 0.75f);
            out.Plain.Triangle(nw, tip, sw, gold * 0.9f);
        } else {
            out.Plain.Rod({c.x, crown->TierTop + 0.7f, c.y}, {c.x, crown->CapTop, c.y}, 0.45f, 0.12f, trim, 4);
        }
    }
    // Balconies are near detail; far away the walls' paint carries the look.
    MeshWriter& detail = out.Detail(b.Footprint.Centre());
    detail.SetReach(MeshWriter::Reach::NearOnly);
    Balconies(detail, b);
    detail.SetReach(MeshWriter::Reach::Both);
    if (b.Shops)
        EachSide(b.Footprint, [&](Vec3 corner, Vec3 along, uint8_t side) {
            if (b.StreetSides & side) ShopRow(out, b, corner + Vec3(0, b.Base, 0), along);
        });
}

/// Balconies on the street sides of the old town's and midtown's houses: a cream slab and a rail, in every other bay
/// of the first floors.
void Balconies(MeshWriter& w, const Building& b) {
    if (b.Style != Facade::Shutters && b.Style != Facade::Arched) return;
    if (b.Kind != District::OldTown && b.Kind != District::Midtown) return;
    const Vec3 slab = Lin(C::Cream),
               rail = Lin(b.Style == Facade::Arched ? C::Cream : glm::mix(C::Cream, b.Accent, 0.35f));
    const int floors = std::min(b.Floors, 2);
    EachSide(b.Footprint, [&](Vec3 corner, Vec3 along, uint8_t side) {
        if (!(b.StreetSides & side)) return;
        Vec3 dir = glm::normalize(along), out = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
        int bays = int(std::round(glm::length(along) / Bay));
        float bay = glm::length(along) / float(std::max(bays, 1));
        for (int i = 1; i + 1 < bays; i += 2)
            for (int f = 0; f < floors; f++) {
                float y = b.Base + (b.Shops ? ShopStorey : 0) + f * Storey + 0.3f;
                Vec3 at = corner + dir * ((float(i) + 0.5f) * bay) + Vec3(0, y, 0);
                w.Box(at + out * 0.45f, {1.15f, 0.08f, 0.45f}, dir, slab, true);
                w.Box(at + out * 0.86f + Vec3(0, 0.55f, 0), {1.1f, 0.45f, 0.03f}, dir, rail);
            }
    });
}

void Lump(MeshWriter& w, Vec3 c, Vec3 r, Vec3 colour) {
    // A faceted ball for foliage, cool and dark below, warm and light on top: six sides, two rings.
    constexpr int Sides = 6;
    const Vec3 warm = colour * Vec3(1.12f, 1.06f, 0.95f), mid = colour, cool = colour * Vec3(0.62f, 0.76f, 0.85f);
    Vec3 top = c + Vec3(0, r.y, 0), bottom = c - Vec3(0, r.y * 0.75f, 0);
    Vec3 upper[Sides], equator[Sides];
    for (int i = 0; i < Sides; i++) {
        float a = 6.2831853f * float(i) / Sides, b = a + 3.14159265f / Sides;
        upper[i] = c + Vec3(std::cos(b) * r.x * 0.72f, r.y * 0.6f, -std::sin(b) * r.z * 0.72f);
        equator[i] = c + Vec3(std::cos(a) * r.x, 0, -std::sin(a) * r.z);
    }
    for (int i = 0; i < Sides; i++) {
        int j = (i + 1) % Sides;
        w.Triangle(top, upper[i], upper[j], warm);
        w.Triangle(upper[i], equator[j], upper[j], mid * 1.04f);
        w.Triangle(upper[i], equator[i], equator[j], mid);
    }
    // The shaded underside needs no facets: one fan on shared corners, at a third of the vertices.
    const uint32_t base = w.SharedCorner(bottom, Vec3(0, -1, 0), cool);
    uint32_t rim[Sides];
    for (int i = 0; i < Sides; i++) {
        const Vec3 out = equator[i] - c;
        rim[i] = w.SharedCorner(equator[i], Vec3(out.x, -0.5f * glm::length(out), out.z), cool);
    }
    for (int i = 0; i < Sides; i++) w.SharedTriangle(base, rim[(i + 1) % Sides], rim[i]);
}

/// Eight faces on six shared corners: the lump a tree keeps far away, warm on top and cool below. Far off it needs no
/// facets, and a city's worth of trees keeps a quarter of the vertices.
void FarLump(MeshWriter& w, Vec3 c, Vec3 r, Vec3 colour) {
    const uint32_t top = w.SharedCorner(c + Vec3(0, r.y, 0), Vec3(0, 1, 0), colour * Vec3(1.1f, 1.05f, 0.95f));
    const uint32_t bottom =
        w.SharedCorner(c - Vec3(0, r.y * 0.7f, 0), Vec3(0, -1, 0), colour * Vec3(0.62f, 0.76f, 0.85f));
    uint32_t ring[4];
    const Vec3 out[4] = {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 0, 1)};
    for (int i = 0; i < 4; i++) ring[i] = w.SharedCorner(c + out[i] * r, out[i], colour * 0.9f);
    for (int i = 0; i < 4; i++) {
        w.SharedTriangle(top, ring[i], ring[(i + 1) % 4]);
        w.SharedTriangle(bottom, ring[(i + 1) % 4], ring[i]);
    }
}

/// Terracotta paving along the kerb and a cream kerb stone, the sidewalk's two bands; round a parking bay the kerb
/// stone follows the bay's edge.
void SidewalkBands(MeshWriter& w, const Block& block, const std::vector<LayBySpot>& bays) {
    const Rect& k = block.Kerb;
    const Vec3 strip = Lin(C::Hex(0xd8a488)), kerb = Lin(C::Cream);
    auto quad = [&](const Rect& r, Vec3 colour, float y) {
        w.Quad({r.Min.x, y, r.Max.y}, {r.Max.x, y, r.Max.y}, {r.Max.x, y, r.Min.y}, {r.Min.x, y, r.Min.y}, colour);
    };
    auto band = [&](Rect r, Vec3 colour, float lift) {
        std::vector<Rect> parts{r};
        for (const LayBySpot& bay : bays) {
            std::vector<Rect> left;
            for (const Rect& part : parts)
                for (const Rect& piece : Detail::Subtract(part, bay.Area)) left.push_back(piece);
            parts.swap(left);
        }
        for (const Rect& part : parts) quad(part, colour, SidewalkY + lift);
    };
    for (const LayBySpot& bay : bays) {
        if (!bay.Area.Grown(0.1f).Overlaps(k)) continue;
        const Rect& a = bay.Area;
        constexpr float stone = 0.3f;
        const Vec2 in = bay.Inward;
        // The back edge, then the two ends, each a stone's width into the sidewalk.
        const Rect back = in.x > 0   ? Rect{{a.Max.x, a.Min.y - stone}, {a.Max.x + stone, a.Max.y + stone}}
                          : in.x < 0 ? Rect{{a.Min.x - stone, a.Min.y - stone}, {a.Min.x, a.Max.y + stone}}
                          : in.y > 0 ? Rect{{a.Min.x - stone, a.Max.y}, {a.Max.x + stone, a.Max.y + stone}}
                                     : Rect{{a.Min.x - stone, a.Min.y - stone}, {a.Max.x + stone, a.Min.y}};
        const bool alongZ = in.x != 0;
        const Rect ends[2] = {alongZ ? Rect{{a.Min.x, a.Min.y - stone}, {a.Max.x, a.Min.y}}
                                     : Rect{{a.Min.x - stone, a.Min.y}, {a.Min.x, a.Max.y}},
                              alongZ ? Rect{{a.Min.x, a.Max.y}, {a.Max.x, a.Max.y + stone}}
                                     : Rect{{a.Max.x, a.Min.y}, {a.Max.x + stone, a.Max.y}}};
        quad(back, kerb, SidewalkY + 0.012f);
        for (const Rect& end : ends) quad(end, kerb, SidewalkY + 0.012f);
    }
    for (auto [bit, inner] :
         {std::pair{SouthSide, 0}, std::pair{EastSide, 1}, std::pair{NorthSide, 2}, std::pair{WestSide, 3}}) {
        if (!(block.StreetSides & bit)) continue;
        auto along = [&](float from, float to) -> Rect {
            switch (inner) {
                case 0:
                    return {{k.Min.x, k.Min.y + from}, {k.Max.x, k.Min.y + to}};
                case 1:
                    return {{k.Max.x - to, k.Min.y}, {k.Max.x - from, k.Max.y}};
                case 2:
                    return {{k.Min.x, k.Max.y - to}, {k.Max.x, k.Max.y - from}};
                default:
                    return {{k.Min.x + from, k.Min.y}, {k.Min.x + to, k.Max.y}};
            }
        };
        band(along(0, 0.3f), kerb, 0.012f);
        band(along(0.3f, 1.9f), strip, 0.008f);
    }
}

/// A stack of shipping containers along z: ribbed steel sides, a dark seam at every box's top, corner posts and
/// doors at one end, all flat paint lifted off the box. They are near detail; far off the stack is its painted box.
void ContainerStack(MeshWriter& w, Vec3 at, Vec3 size, Vec3 paint) {
    const Vec3 half = size * 0.5f, frame = paint * 0.62f;
    w.Box(at + Vec3(0, half.y, 0), half, Vec3(1, 0, 0), paint);
    w.SetReach(MeshWriter::Reach::NearOnly);
    const float lift = 0.03f, top = at.y + size.y;
    // A flat strip on the face x = `x` (facing `side`), from z0 to z1 and y0 to y1.
    auto sideStrip = [&](float side, float z0, float z1, float y0, float y1, Vec3 colour) {
        const float x = at.x + side * (half.x + lift);
        w.QuadFacing({x, y0, at.z + z0}, {x, y1, at.z + z0}, {x, y1, at.z + z1}, {x, y0, at.z + z1}, Vec3(side, 0, 0),
                     colour);
    };
    auto endStrip = [&](float end, float x0, float x1, float y0, float y1, Vec3 colour) {
        const float z = at.z + end * (half.z + lift);
        w.QuadFacing({at.x + x0, y0, z}, {at.x + x0, y1, z}, {at.x + x1, y1, z}, {at.x + x1, y0, z}, Vec3(0, 0, end),
                     colour);
    };
    for (float side : {-1.0f, 1.0f})
        for (float z = -half.z + 0.9f; z < half.z - 0.6f; z += ContainerRibSpacing)
            sideStrip(side, z, z + 0.35f, at.y + 0.15f, top - 0.15f, paint * 0.84f);
    for (float y = at.y; y < top - 0.1f; y += ContainerHeight) {
        for (float side : {-1.0f, 1.0f})
            sideStrip(side, -half.z, half.z, y + ContainerHeight - 0.16f, y + ContainerHeight, frame);
        for (float end : {-1.0f, 1.0f})
            for (float edge : {-1.0f, 1.0f})
                endStrip(end, edge * half.x - 0.18f * edge, edge * half.x, y, y + ContainerHeight, frame);
        // The doors at the +z end: a parting line and locking bars.
        for (float bar : {-0.8f, -0.35f, 0.35f, 0.8f})
            endStrip(1, bar - 0.04f, bar + 0.04f, y + 0.25f, y + ContainerHeight - 0.25f, Lin(C::Iron));
        endStrip(1, -0.02f, 0.02f, y + 0.2f, y + ContainerHeight - 0.2f, frame * 0.7f);
    }
    w.SetReach(MeshWriter::Reach::Both);
}

/// A gantry crane on the quay: two braced portals, a twin-girder boom out over the water held by stays from its
/// mast, a cabin and a trolley with its hook.
void Crane(MeshWriter& w, Vec3 at, Vec3 out, Vec3 right) {
    const Vec3 paint = Lin(C::Hex(0xf5a623)), dark = paint * 0.75f, iron = Lin(C::Iron);
    const Vec3 up(0, 1, 0);
    for (float s : {-5.0f, 5.0f}) {
        const Vec3 shore = at + right * s, sea = shore + out * CraneGauge;
        w.Box(shore + up * 11.0f, {0.5f, 11, 0.5f}, right, paint);
        w.Box(sea + up * 11.0f, {0.45f, 11, 0.45f}, right, paint);
        w.Rod(shore + up * 1.5f, sea + up * 10.0f, 0.16f, 0.16f, dark, 4);  // the side's braces
        w.Rod(sea + up * 11.0f, shore + up * 20.0f, 0.16f, 0.16f, dark, 4);
        w.Box(shore + out * 3.0f + up * 0.5f, {0.7f, 0.5f, 3.8f}, right, iron);  // the bogie on the rail
    }
    for (float o : {0.0f, CraneGauge})
        for (float y : {8.0f, 21.0f}) w.Box(at + out * o + up * y, {5.4f, 0.4f, 0.4f}, right, paint);  // portals
    // The boom: two girders from behind the legs out over the water, a walkway of cross bars between them.
    for (float s : {-4.2f, 4.2f}) w.Box(at + right * s + out * 10.0f + up * 22.5f, {0.45f, 0.8f, 22}, right, paint);
    for (float o = -10; o <= 30; o += 5) w.Box(at + out * o + up * 22.1f, {4.0f, 0.15f, 0.2f}, right, dark);
    const Vec3 mast = at + out * 3.0f + up * 32.0f;
    w.Box(at + out * 3.0f + up * 27.5f, {1.0f, 4.5f, 0.8f}, right, paint);
    for (float s : {-4.2f, 4.2f})
        for (float o : {30.0f, 16.0f, -11.0f})
            w.Rod(mast, at + right * s + out * o + up * 23.3f, 0.07f, 0.07f, iron, 3);
    w.Box(at + out * -10.0f + up * 24.2f, {3.6f, 1.2f, 1.8f}, right, Lin(C::Concrete * 0.7f));  // counterweight
    // The driver's cabin under the boom, glazed to the sea.
    const Vec3 cabin = at + out * 8.0f + up * 19.8f;
    w.Box(cabin, {1.4f, 1.3f, 1.6f}, right, Lin(C::Cream), true);
    w.Box(cabin + out * 1.62f + up * 0.25f, {1.2f, 0.55f, 0.02f}, right, Lin(C::Hex(0x2f5f86)));
    // The trolley out on the boom and its spreader over the water.
    const Vec3 trolley = at + out * 20.0f + up * 23.6f;
    w.Box(trolley, {3.8f, 0.5f, 1.4f}, right, dark);
    for (float s : {-1.0f, 1.0f}) w.Rod(trolley + right * s, trolley + right * s - up * 11.0f, 0.05f, 0.05f, iron, 3);
    w.Box(trolley - up * 11.3f, {1.4f, 0.25f, 3.2f}, right, paint);
}

/// A yacht at her mooring: a white hull with a stripe in her colour, a teak deck, a cabin with its windows, a mast
/// and two sails, bow towards `fwd`.
void Sailboat(MeshWriter& w, Vec3 at, Vec3 fwd, Vec3 right, Vec3 stripe) {
    const Vec3 white = Lin(C::Hex(0xf4f1ea)), teak = Lin(C::Wood), up(0, 1, 0);
    auto on = [&](float x, float y, float z) { return at + right * x + up * y + fwd * z; };
    // The deck's outline from the stern round the bow, half a side, mirrored.
    const Vec2 half[] = {{1.0f, -3.2f}, {1.25f, -1.5f}, {1.25f, 1.2f}, {0.8f, 2.9f}, {0.0f, 3.9f}};
    std::vector<Vec2> ring;
    for (const Vec2& p : half) ring.push_back(p);
    for (int i = 3; i >= 0; --i) ring.push_back({-half[i].x, half[i].y});
    constexpr float deck = 0.9f, band = 0.55f, keel = -0.5f;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        w.Quad(on(a.x, band, a.y), on(a.x, deck, a.y), on(b.x, deck, b.y), on(b.x, band, b.y), stripe);
        w.Quad(on(a.x * 0.8f, keel, a.y * 0.95f), on(a.x, band, a.y), on(b.x, band, b.y),
               on(b.x * 0.8f, keel, b.y * 0.95f), white);
    }
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        w.Triangle(on(ring[0].x, deck, ring[0].y), on(ring[i + 1].x, deck, ring[i + 1].y),
                   on(ring[i].x, deck, ring[i].y), teak);
    w.Box(on(0, deck + 0.4f, -0.9f), {0.75f, 0.4f, 1.1f}, right, white);
    w.Box(on(0, deck + 0.5f, -0.9f), {0.77f, 0.12f, 0.8f}, right, Lin(C::Hex(0x2f5f86)));
    const Vec3 foot = on(0, deck, 0.6f), top = on(0, deck + 8.6f, 0.6f);
    w.Rod(foot, top, 0.07f, 0.05f, white, 4);
    w.Rod(on(0, deck + 0.8f, 0.55f), on(0, deck + 0.8f, -2.8f), 0.05f, 0.05f, Lin(C::Iron), 3);  // the boom
    w.TwoSided(on(0, deck + 0.9f, 0.5f), on(0, deck + 8.3f, 0.55f), on(0, deck + 0.9f, -2.7f), Lin(C::Cream));
    w.TwoSided(on(0, deck + 7.6f, 0.7f), on(0, deck + 0.2f, 3.7f), on(0, deck + 0.3f, 0.75f), stripe);
}

/// The container ship alongside the quay, lying along x: a navy hull with a raked bow and red boot-topping, a
/// cream stripe along the deck's edge, the bridge aft with its rows of windows and a funnel, and a deck of
/// container stacks.
void Ship(MeshWriter& w, Vec3 at, Vec3 size, Dice& dice) {
    const Vec3 red = Lin(C::Red), navy = Lin(C::Hex(0x24487a)), cream = Lin(C::Cream), glass = Lin(C::Hex(0x1d3550));
    // Boxes turned this way take their half sizes as (across, up, along).
    const float half = (size.x - BowRake) / 2, beam = size.z / 2, deck = 7.0f;
    const Vec3 centre = at + Vec3(BowRake / 2, 0, 0);  // the straight hull, the bow raked out ahead of it to -x
    w.Box(centre, {beam - 0.4f, 2.0f, half - 1}, Vec3(0, 0, 1), red);
    w.Box(centre + Vec3(0, 4.5f, 0), {beam, 2.5f, half}, Vec3(0, 0, 1), navy);
    w.Box(centre + Vec3(0, deck, 0), {beam + 0.05f, 0.25f, half + 0.05f}, Vec3(0, 0, 1), cream);
    // The bow: the hull's sides drawn in to a stem that leans forward over the water.
    const float x0 = centre.x - half, stem = x0 - BowRake;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 top(x0, at.y + deck, at.z + side * beam), foot(x0, at.y + 2.0f, at.z + side * beam);
        const Vec3 tip(stem, at.y + deck + 0.6f, at.z), toe(x0 - 1.5f, at.y - 1.5f, at.z);
        w.TwoSided(top, tip, foot, navy * (side > 0 ? 0.95f : 0.85f));
        w.TwoSided(foot, tip, toe, navy * 0.8f);
    }
    w.TwoSided({x0, at.y + deck, at.z - beam}, {x0, at.y + deck, at.z + beam}, {stem, at.y + deck + 0.6f, at.z}, cream);
    // The bridge aft: four decks of windows, wings out over both sides, and the funnel behind it.
    const Vec3 bridge = centre + Vec3(half - 11, deck + 6.5f, 0);
    w.Box(bridge, {beam - 1, 6.5f, 5}, Vec3(0, 0, 1), cream);
    for (int level = 0; level < 4; level++) {
        const float y = bridge.y - 4.8f + float(level) * 3.0f;
        w.QuadFacing({bridge.x - 5.03f, y, at.z - beam + 2}, {bridge.x - 5.03f, y + 1.1f, at.z - beam + 2},
                     {bridge.x - 5.03f, y + 1.1f, at.z + beam - 2}, {bridge.x - 5.03f, y, at.z + beam - 2},
                     Vec3(-1, 0, 0), glass);
        for (float side : {-1.0f, 1.0f})
            w.QuadFacing({bridge.x - 4, y, at.z + side * (beam - 0.97f)},
                         {bridge.x - 4, y + 1.1f, at.z + side * (beam - 0.97f)},
                         {bridge.x + 4, y + 1.1f, at.z + side * (beam - 0.97f)},
                         {bridge.x + 4, y, at.z + side * (beam - 0.97f)}, Vec3(0, 0, side), glass);
    }
    w.Box(bridge + Vec3(-1, 6.9f, 0), {beam + 1.5f, 0.4f, 3.5f}, Vec3(0, 0, 1), cream, true);
    w.Box(bridge + Vec3(-1, 7.8f, 0), {3.0f, 0.8f, 2.5f}, Vec3(0, 0, 1), cream);
    w.Box(bridge + Vec3(7.5f, 2.5f, 0), {2.2f, 6.0f, 1.8f}, Vec3(0, 0, 1), red);
    w.Box(bridge + Vec3(7.5f, 7.8f, 0), {2.25f, 0.7f, 1.85f}, Vec3(0, 0, 1), Lin(C::Iron));
    // Container stacks from the bow to the bridge, three rows across, each box ribbed like those on the quay.
    for (float x = x0 + 6; x + 6 < bridge.x - 6; x += 13.0f)
        for (int row = -1; row <= 1; row++) {
            const int high = 1 + dice.Below(3);
            const Vec3 base(x + 6, at.y + deck + 0.25f, at.z + float(row) * 4.5f);
            const Vec3 paint = Lin(C::Pick(C::ContainerPaint, dice.Below(int(C::ContainerPaint.size()))));
            w.Box(base + Vec3(0, float(high) * ContainerHeight / 2, 0), {2.0f, float(high) * ContainerHeight / 2, 6.0f},
                  Vec3(0, 0, 1), paint);
            for (int level = 1; level < high; level++)
                w.Box(base + Vec3(0, float(level) * ContainerHeight, 0), {2.02f, 0.08f, 6.02f}, Vec3(0, 0, 1),
                      paint * 0.62f);
        }
}

}  // namespace

TreeCrown CrownOf(const Prop& tree) {
    Dice dice(tree.Seed);
    TreeCrown crown;
    const float s = crown.Scale = tree.Size.x * dice.Range(0.9f, 1.15f);
    crown.Leaf = Lin(dice.Chance(0.14f) ? C::Hex(0xeb8fb4) : C::Pick(C::Leaves, dice.Below(4)));
    crown.Lumps[0] = {tree.At + Vec3(0, 4.9f * s, 0), Vec3(1.9f, 1.7f, 1.9f) * s, crown.Leaf};
    for (int i = 0; i < 3; i++) {
        const float a = float(i) * 2.1f + dice.Range(0, 1);
        const Vec3 centre = tree.At + Vec3(std::cos(a) * 1.3f * s, 3.9f * s, std::sin(a) * 1.3f * s);
        crown.Lumps[i + 1] = {centre, Vec3(1.35f, 1.2f, 1.35f) * s, crown.Leaf * dice.Range(0.88f, 1.05f)};
    }
    return crown;
}

namespace {

void PropMesh(MeshWriter& w, const Prop& p) {
    // Most furniture is near detail only; trees and palms leave a lump for the far level.
    w.SetReach(MeshWriter::Reach::NearOnly);
    struct Restore {
        MeshWriter& W;
        ~Restore() { W.SetReach(MeshWriter::Reach::Both); }
    } restore{w};
    const Vec3 at = p.At;
    Dice dice(p.Seed);
    const float yaw = p.Yaw * engine::kDeg2Rad;
    const Vec3 fwd(std::sin(yaw), 0, std::cos(yaw)), right(std::cos(yaw), 0, -std::sin(yaw));
    switch (p.Kind) {
        case PropKind::Tree: {
            const TreeCrown crown = CrownOf(p);
            const float s = crown.Scale;
            w.SetReach(MeshWriter::Reach::FarOnly);
            FarLump(w, at + Vec3(0, 4.4f * s, 0), Vec3(2.6f, 2.4f, 2.6f) * s, crown.Leaf);
            w.SetReach(MeshWriter::Reach::NearOnly);
            w.Rod(at, at + Vec3(0, 3.2f * s, 0), 0.2f * s, 0.13f * s, Lin(C::Bark), 5);
            for (const TreeCrown::Lump& lump : crown.Lumps) Lump(w, lump.Centre, lump.Radii, lump.Colour);
            break;
        }
        case PropKind::Palm: {
            float tall = dice.Range(7.0f, 9.5f), lean = dice.Range(0.3f, 1.1f);
            Vec3 top = at + fwd * lean + Vec3(0, tall, 0);
            w.Rod(at, at + fwd * (lean * 0.3f) + Vec3(0, tall * 0.5f, 0), 0.22f, 0.17f, Lin(C::Hex(0xb8956c)), 5);
            w.Rod(at + fwd * (lean * 0.3f) + Vec3(0, tall * 0.5f, 0), top, 0.17f, 0.13f, Lin(C::Hex(0xa98560)), 5);
            for (int f = 0; f < 8; f++) {
                float a = f * engine::kPi / 4 + dice.Range(0, 0.3f);
                Vec3 out(std::cos(a), 0, std::sin(a)), side(-out.z, 0, out.x);
                Vec3 mid = top + out * 1.9f + Vec3(0, 0.35f, 0), tip = top + out * 3.6f + Vec3(0, -1.0f, 0);
                Vec3 green = Lin(glm::mix(C::Hex(0x2f8f46), C::Hex(0x8cc63f), float(f % 3) / 2));
                w.TwoSided(top, mid + side * 0.75f, tip, green);
                w.TwoSided(top, tip, mid - side * 0.75f, green * 0.85f);
            }
            w.SetReach(MeshWriter::Reach::FarOnly);
            FarLump(w, top, Vec3(2.6f, 0.8f, 2.6f), Lin(C::Hex(0x4f9e3f)));
            break;
        }
        case PropKind::Lamp: {
            Vec3 iron = Lin(C::Iron), head = at + Vec3(0, 6.4f, 0) - right * 1.4f;
            w.Rod(at, at + Vec3(0, 6.4f, 0), 0.1f, 0.07f, iron, 5);
            w.Rod(at + Vec3(0, 6.3f, 0), head, 0.06f, 0.05f, iron, 4);
            w.Box(head - Vec3(0, 0.12f, 0), {0.35f, 0.12f, 0.2f}, right, Lin(C::Hex(0xfff2c0)), true);
            break;
        }
        case PropKind::TrafficLight: {
            Vec3 iron = Lin(C::Iron), gold = Lin(C::Gold);
            Vec3 arm = at + Vec3(0, 5.8f, 0) + fwd * 5.0f;
            w.Rod(at, at + Vec3(0, 6, 0), 0.13f, 0.09f, iron, 5);
            w.Rod(at + Vec3(0, 5.8f, 0), arm, 0.07f, 0.05f, iron, 4);
            for (Vec3 headAt : {arm - Vec3(0, 0.7f, 0), at + Vec3(0, 2.8f, 0) + right * 0.3f}) {
                w.Box(headAt, {0.26f, 0.62f, 0.16f}, right, gold);
                // Lenses as flat squares on the housing's face, toward the traffic the light stops.
                Vec3 face = glm::normalize(glm::cross(Vec3(0, 1, 0), right));
                for (int i = 0; i < 3; i++) {
                    Vec3 c = headAt + Vec3(0, 0.38f - float(i) * 0.38f, 0) + face * 0.17f, u = right * 0.12f,
                         v(0, 0.12f, 0);
                    Vec3 lens = i == 0   ? Vec3(0.9f, 0.25f, 0.2f)
                                : i == 1 ? Vec3(0.5f, 0.4f, 0.1f)
                                         : Vec3(0.2f, 0.9f, 0.7f);
                    w.QuadFacing(c - u - v, c - u + v, c + u + v, c + u - v, face, Lin(lens));
                }
            }
            break;
        }
        case PropKind::Bench: {
            Vec3 wood = Lin(C::Wood), iron = Lin(C::Iron);
            w.Box(at + Vec3(0, 0.45f, 0), {0.95f, 0.04f, 0.25f}, right, wood);
            w.Box(at + Vec3(0, 0.75f, 0) - fwd * 0.22f, {0.95f, 0.15f, 0.03f}, right, wood);
            for (float s : {-0.8f, 0.8f}) w.Box(at + right * s + Vec3(0, 0.22f, 0), {0.04f, 0.22f, 0.22f}, right, iron);
            break;
        }
        case PropKind::Bin:
            w.Box(at + Vec3(0, 0.5f, 0), {0.3f, 0.5f, 0.3f}, right, Lin(C::Hex(0x2f8a57)));
            break;
        case PropKind::Dumpster:
            w.Box(at + Vec3(0, 0.7f, 0), {1.0f, 0.7f, 0.7f}, right, Lin(p.Colour));
            w.Box(at + Vec3(0, 1.45f, 0), {1.05f, 0.05f, 0.75f}, right, Lin(p.Colour * 0.6f));
            break;
        case PropKind::LowWall:
        case PropKind::HighWall:
            w.Box(at + Vec3(0, p.Size.y / 2, 0), {p.Size.z / 2, p.Size.y / 2, p.Size.x / 2}, right, Lin(p.Colour));
            w.Box(at + Vec3(0, p.Size.y + 0.05f, 0), {p.Size.z / 2 + 0.06f, 0.05f, p.Size.x / 2 + 0.03f}, right,
                  Lin(C::Cream));
            if (p.Kind == PropKind::HighWall) {
                // Piers every few metres and a darker plinth, so a long wall does not read as one slab.
                const int piers = std::max(1, int(p.Size.x / WallPierSpacing));
                for (int i = 0; i <= piers; i++) {
                    const Vec3 pier = at + fwd * (p.Size.x * (float(i) / float(piers) - 0.5f));
                    w.Box(pier + Vec3(0, p.Size.y / 2 + 0.1f, 0), {p.Size.z / 2 + 0.12f, p.Size.y / 2 + 0.1f, 0.3f},
                          right, Lin(p.Colour * 0.85f));
                    w.Box(pier + Vec3(0, p.Size.y + 0.25f, 0), {p.Size.z / 2 + 0.18f, 0.06f, 0.38f}, right,
                          Lin(C::Cream));
                }
                w.Box(at + Vec3(0, 0.3f, 0), {p.Size.z / 2 + 0.05f, 0.3f, p.Size.x / 2}, right, Lin(p.Colour * 0.72f));
            }
            break;
        case PropKind::Fence: {
            Vec3 iron = Lin(p.Colour);
            Vec3 along = fwd * (p.Size.x / 2);
            w.Rod(at - along + Vec3(0, p.Size.y, 0), at + along + Vec3(0, p.Size.y, 0), 0.04f, 0.04f, iron, 3);
            w.Rod(at - along + Vec3(0, p.Size.y * 0.45f, 0), at + along + Vec3(0, p.Size.y * 0.45f, 0), 0.03f, 0.03f,
                  iron, 3);
            int posts = std::max(2, int(p.Size.x / 1.5f));
            for (int i = 0; i <= posts; i++) {
                Vec3 q = at - along + along * (2.0f * i / posts);
                w.Rod(q, q + Vec3(0, p.Size.y, 0), 0.035f, 0.035f, iron, 3);
            }
            break;
        }
        case PropKind::Container:
            w.SetReach(MeshWriter::Reach::Both);
            ContainerStack(w, at, p.Size, Lin(C::Pick(C::ContainerPaint, dice.Below(int(C::ContainerPaint.size())))));
            break;
        case PropKind::Pillar:
            w.Box(at + Vec3(0, p.Size.y / 2, 0), p.Size * 0.5f, Vec3(1, 0, 0),
                  Lin(p.Seed == 2 ? p.Colour : C::Concrete));
            break;
        case PropKind::Sign:
            if (p.Size.y < 0.2f) {  // a painted pad on the ground
                Vec2 c(at.x, at.z);
                Mark(w, c - Vec2(p.Size.x / 2, 0), c + Vec2(p.Size.x / 2, 0), p.Size.z, at.y, Lin(C::Concrete * 0.7f));
                Mark(w, c - Vec2(3, 0), c + Vec2(3, 0), 1.0f, at.y + 0.01f, Lin(p.Colour));
                Mark(w, c - Vec2(3, 4), c + Vec2(-3, -4), 1.0f, at.y + 0.01f, Lin(p.Colour));
                Mark(w, c - Vec2(-3, 4), c + Vec2(3, -4), 1.0f, at.y + 0.01f, Lin(p.Colour));
            } else {
                w.Rod(at, at + Vec3(0, p.Size.y, 0), 0.1f, 0.1f, Lin(C::Iron), 4);
                w.Box(at + Vec3(0, p.Size.y - 0.8f, 0), {p.Size.x / 2, 0.8f, 0.1f}, right, Lin(p.Colour));
            }
            break;
        case PropKind::Crane:
            w.SetReach(MeshWriter::Reach::Both);  // landmarks of the docks, seen from across the island
            Crane(w, at, fwd, right);
            break;
        case PropKind::Ship:
            w.SetReach(MeshWriter::Reach::Both);
            Ship(w, at, p.Size, dice);
            break;
        case PropKind::Sailboat:
            w.SetReach(MeshWriter::Reach::Both);  // the harbour's look from the promenade and the air
            Sailboat(w, at, fwd, right, Lin(p.Colour));
            break;
        case PropKind::Parasol: {
            Vec3 top = at + Vec3(0, 2.6f, 0), cloth = Lin(p.Colour * 1.1f), cream = Lin(C::Cream);
            w.Rod(at, top, 0.03f, 0.03f, cream, 3);
            for (int i = 0; i < 8; i++) {
                float a0 = i * engine::kPi / 4, a1 = (i + 1) * engine::kPi / 4;
                Vec3 r0 = at + Vec3(std::cos(a0) * 1.4f, 2.1f, std::sin(a0) * 1.4f),
                     r1 = at + Vec3(std::cos(a1) * 1.4f, 2.1f, std::sin(a1) * 1.4f);
                w.TwoSided(top, r0, r1, i % 2 ? cream : cloth);
            }
            w.Quad(at + Vec3(0.8f, 0.03f, -1), at + Vec3(0.8f, 0.03f, 0.6f), at + Vec3(1.5f, 0.03f, 0.6f),
                   at + Vec3(1.5f, 0.03f, -1), Lin(C::Pick(C::Accents, dice.Below(6))));
            break;
        }
        case PropKind::ClockTower: {
            w.SetReach(MeshWriter::Reach::Both);
            Vec3 stone = Lin(C::Hex(0xf0d2a0)), cream = Lin(C::Cream), roof = Lin(C::Hex(0x45ab96));
            w.Box(at + Vec3(0, 13.5f, 0), {3.6f, 13.5f, 3.6f}, Vec3(1, 0, 0), stone);
            w.Box(at + Vec3(0, 27.5f, 0), {4.2f, 0.5f, 4.2f}, Vec3(1, 0, 0), cream);
            w.Box(at + Vec3(0, 30.5f, 0), {3.2f, 2.5f, 3.2f}, Vec3(1, 0, 0), stone);
            Vec3 tip = at + Vec3(0, 39, 0);
            Vec3 c[4] = {at + Vec3(-3.5f, 33, -3.5f), at + Vec3(3.5f, 33, -3.5f), at + Vec3(3.5f, 33, 3.5f),
                         at + Vec3(-3.5f, 33, 3.5f)};
            for (int i = 0; i < 4; i++) w.Triangle(c[i], tip, c[(i + 1) % 4], roof * (0.8f + 0.06f * i));
            for (Vec3 face : {Vec3(0, 0, -3.65f), Vec3(3.65f, 0, 0), Vec3(0, 0, 3.65f), Vec3(-3.65f, 0, 0)}) {
                Vec3 centre = at + Vec3(0, 23, 0) + face, side = glm::normalize(glm::cross(face, Vec3(0, 1, 0)));
                w.Box(centre, {2.2f, 2.2f, 0.05f}, side, Lin(Vec3(1.0f)));
                w.Box(centre + glm::normalize(face) * 0.08f + Vec3(0, 0.8f, 0), {0.12f, 0.9f, 0.04f}, side,
                      Lin(C::Iron));
                w.Box(centre + glm::normalize(face) * 0.08f + side * 0.6f, {0.6f, 0.1f, 0.04f}, side, Lin(C::Iron));
            }
            break;
        }
        case PropKind::Lighthouse: {
            w.SetReach(MeshWriter::Reach::Both);
            for (int i = 0; i < 4; i++)
                w.Rod(at + Vec3(0, i * 4.5f, 0), at + Vec3(0, (i + 1) * 4.5f, 0), 2.9f - i * 0.3f, 2.6f - i * 0.3f,
                      Lin(i % 2 ? C::Red : C::Cream), 10);
            w.Rod(at + Vec3(0, 18, 0), at + Vec3(0, 20.5f, 0), 1.3f, 1.3f, Lin(C::Gold * 1.2f), 8);
            w.Rod(at + Vec3(0, 20.5f, 0), at + Vec3(0, 23, 0), 2.0f, 0.05f, Lin(C::Red), 8);
            break;
        }
        case PropKind::Pond: {
            Vec3 water = Lin(C::Hex(0x3fb4d4)), rim = Lin(C::Paving * 0.95f);
            float hx = p.Size.x / 2, hz = p.Size.z / 2, y = at.y - 0.12f;
            w.SetReach(MeshWriter::Reach::Both);
            w.Quad({at.x - hx, y, at.z + hz}, {at.x + hx, y, at.z + hz}, {at.x + hx, y, at.z - hz},
                   {at.x - hx, y, at.z - hz}, water);
            for (float s : {-1.0f, 1.0f}) {
                w.Box({at.x, at.y + 0.1f, at.z + s * (hz + 0.3f)}, {hx + 0.6f, 0.2f, 0.3f}, Vec3(1, 0, 0), rim);
                w.Box({at.x + s * (hx + 0.3f), at.y + 0.1f, at.z}, {0.3f, 0.2f, hz}, Vec3(1, 0, 0), rim);
            }
            break;
        }
        case PropKind::Paint: {
            w.SetReach(MeshWriter::Reach::Both);  // yard markings read from the air
            const Vec2 c(at.x, at.z), along = Vec2(fwd.x, fwd.z) * (p.Size.x / 2);
            Mark(w, c - along, c + along, p.Size.z, at.y, Lin(p.Colour));
            break;
        }
        case PropKind::WatchTower: {
            w.SetReach(MeshWriter::Reach::Both);
            // Four legs braced under a cabin with a window band all round and an overhanging roof.
            const float half = p.Size.x / 2, top = p.Size.y, cabin = top - 2.6f;
            const Vec3 body = Lin(p.Colour), dark = Lin(p.Colour * 0.7f);
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    const Vec3 foot = at + Vec3(sx * (half - 0.2f), 0, sz * (half - 0.2f));
                    w.Rod(foot, foot + Vec3(0, cabin, 0), 0.16f, 0.13f, dark, 4);
                    w.Rod(foot + Vec3(0, 0.8f, 0), at + Vec3(-sx * (half - 0.2f), cabin - 0.3f, sz * (half - 0.2f)),
                          0.06f, 0.06f, dark, 3);
                }
            w.Box(at + Vec3(0, cabin + 1.2f, 0), {half, 1.2f, half}, right, body, true);
            for (Vec3 face : {fwd, -fwd, right, -right}) {
                const Vec3 side = glm::cross(Vec3(0, 1, 0), face) * (half - 0.35f), o = face * (half + 0.02f);
                w.QuadFacing(at + o - side + Vec3(0, cabin + 1.0f, 0), at + o - side + Vec3(0, cabin + 2.0f, 0),
                             at + o + side + Vec3(0, cabin + 2.0f, 0), at + o + side + Vec3(0, cabin + 1.0f, 0), face,
                             Lin(C::Hex(0x2f4a5c)));
            }
            w.Box(at + Vec3(0, top - 0.1f, 0), {half + 0.5f, 0.15f, half + 0.5f}, right, Lin(C::Hex(0x4e5a3a)), true);
            w.Rod(at + Vec3(0, top, 0), at + Vec3(0, top + 2.4f, 0), 0.03f, 0.03f, Lin(C::Iron), 3);
            break;
        }
        case PropKind::Tyres: {
            const Vec3 rubber = Lin(C::Hex(0x303236));
            for (int i = 0; i < 4; i++) {
                const float y = float(i) * p.Size.y / 4;
                const Vec3 nudge(dice.Range(-0.06f, 0.06f), 0, dice.Range(-0.06f, 0.06f));
                w.Rod(at + nudge + Vec3(0, y, 0), at + nudge + Vec3(0, y + p.Size.y / 4 - 0.02f, 0), p.Size.x / 2,
                      p.Size.x / 2, rubber * (i % 2 ? 1.0f : 1.15f), 8);
            }
            w.Quad(at + Vec3(-0.35f, p.Size.y, 0.35f), at + Vec3(0.35f, p.Size.y, 0.35f),
                   at + Vec3(0.35f, p.Size.y, -0.35f), at + Vec3(-0.35f, p.Size.y, -0.35f), rubber * 0.5f);
            break;
        }
        case PropKind::FuelTank: {
            w.SetReach(MeshWriter::Reach::Both);
            const float r = p.Size.z / 2, half = p.Size.x / 2;
            const Vec3 centre = at + Vec3(0, p.Size.y - r, 0), paint = Lin(C::Hex(0xe8e2d0));
            w.Rod(centre - fwd * half, centre + fwd * half, r, r, paint, 10);
            for (float end : {-1.0f, 1.0f})
                w.Rod(centre + fwd * (end * half), centre + fwd * (end * (half + 0.5f)), r, r * 0.5f, paint * 0.92f,
                      10);
            w.Rod(centre - fwd * 1.5f, centre + fwd * 1.5f, r + 0.03f, r + 0.03f, Lin(C::Red), 10);  // the band
            for (float s : {-0.6f, 0.6f})
                w.Box(at + fwd * (s * half) + Vec3(0, 0.5f, 0), {r * 0.9f, 0.5f, 0.3f}, right, Lin(C::Concrete));
            break;
        }
        case PropKind::MetroSign:
            w.Rod(at, at + Vec3(0, 3.2f, 0), 0.08f, 0.08f, Lin(C::Iron), 4);
            w.Box(at + Vec3(0, 3.4f, 0), {0.45f, 0.45f, 0.08f}, right, Lin(C::Hex(0x27548f)));
            break;
        default:
            YardPropMesh(w, p);
            break;
    }
}

}  // namespace

size_t SectorMeshes::TriangleCount() const {
    size_t n = FarDetail.TriangleCount();
    for (const MeshData& m : Parts) n += m.TriangleCount();
    for (const MeshData& m : NearDetail) n += m.TriangleCount();
    return n;
}

int SectorOf(Vec2 p) {
    const float half = SectorLineCount * SectorSize / 2;
    int c = std::clamp(int((p.x + half) / SectorSize), 0, SectorLineCount - 1);
    int r = std::clamp(int((p.y + half) / SectorSize), 0, SectorLineCount - 1);
    return c + r * SectorLineCount;
}

/// Copies the triangles `near` and `far` pick out of `from` into `out` with only the corners they use, in the
/// order first met; returns `far` renumbered for `out`.
std::vector<uint32_t> Gather(const MeshData& from, const std::vector<uint32_t>& near, const std::vector<uint32_t>& far,
                             MeshData& out) {
    std::vector<uint32_t> renumbered(from.positions.size(), UINT32_MAX);
    auto take = [&](uint32_t i) {
        if (renumbered[i] == UINT32_MAX) {
            renumbered[i] = uint32_t(out.positions.size());
            out.positions.push_back(from.positions[i]);
            out.normals.push_back(from.normals[i]);
            out.colors.push_back(from.colors[i]);
            if (!from.uvs.empty()) out.uvs.push_back(from.uvs[i]);
        }
        return renumbered[i];
    };
    for (uint32_t i : near) out.indices.push_back(take(i));
    std::vector<uint32_t> farOut;
    farOut.reserve(far.size());
    for (uint32_t i : far) farOut.push_back(take(i));
    return farOut;
}

/// A sector's detail: each cell's near triangles on their own, so the camera skips the cells it does not see, and
/// what all of them keep far off in one mesh, with its distant level.
void FinishDetail(Parts& p, const std::string& name, SectorMeshes& m) {
    for (size_t c = 0; c < p.Details.size(); c++) {
        MeshWriter& w = p.Details[c];
        MeshData all = w.Finish(name);
        MeshData near;
        Gather(all, all.indices, {}, near);
        near.name = name + "Detail" + std::to_string(c);
        if (!near.Empty()) m.NearDetail.push_back(std::move(near));
        // The far and distant lists index the same corners: gathered as one list, the distant part is its tail.
        std::vector<uint32_t> far = w.FarIndices();
        const size_t farCount = far.size();
        far.insert(far.end(), w.DistantIndices().begin(), w.DistantIndices().end());
        std::vector<uint32_t> both = Gather(all, {}, far, m.FarDetail);
        m.FarDetail.indices.insert(m.FarDetail.indices.end(), both.begin(), both.begin() + long(farCount));
        m.DistantDetail.insert(m.DistantDetail.end(), both.begin() + long(farCount), both.end());
    }
    m.FarDetail.name = name + "FarDetail";
}

std::vector<AwningBox> AwningsOf(const Building& b) {
    std::vector<AwningBox> boxes;
    if (!b.Shops) return boxes;
    EachSide(b.Footprint, [&](Vec3 corner, Vec3 along, uint8_t side) {
        if (!(b.StreetSides & side)) return;
        const Vec3 foot = corner + Vec3(0, b.Base, 0);
        const Vec3 dir = glm::normalize(along), outward = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
        for (const ShopFront& f : ShopFronts(b, along)) {
            if (!f.Awning) continue;
            const Vec3 a = foot + dir * (f.From + kAwningInset) + Vec3(0, kAwningTop, 0);
            const Vec3 c = foot + dir * (f.To - kAwningInset) + outward * kAwningReach +
                           Vec3(0, kAwningTop - kAwningDrop - kValance, 0);
            boxes.push_back({glm::min(a, c), glm::max(a, c), outward});
        }
    });
    return boxes;
}

std::vector<SectorMeshes> BuildCityMeshes(const Layout& layout) {
    const int count = SectorLineCount * SectorLineCount;
    std::vector<Parts> parts{size_t(count)};
    auto at = [&](Vec2 p) -> Parts& { return parts[size_t(SectorOf(p))]; };
    for (const Surface& s : layout.Ground) GroundPiece(at(s.Area.Centre()).Plain, s);
    for (const Surface& s : layout.Decks) DeckPiece(at(s.Area.Centre()).Plain, s);
    for (const StreetPiece& s : layout.Streets) {
        const Vec2 middle{(s.A.x + s.B.x) / 2, (s.A.z + s.B.z) / 2};
        MeshWriter& w = at(middle).Detail(middle);
        w.SetReach(MeshWriter::Reach::NotDistant);  // a line a hand wide is lost in the distance
        LaneMarks(w, s, layout);
        w.SetReach(MeshWriter::Reach::Both);
    }
    for (const Building& b : layout.Buildings) BuildingShell(at(b.Footprint.Centre()), b);
    for (const Prop& p : layout.Props) PropMesh(at({p.At.x, p.At.z}).Detail({p.At.x, p.At.z}), p);
    for (const Block& b : layout.Blocks)
        if (b.Kind != District::Docks) SidewalkBands(at(b.Kerb.Centre()).Detail(b.Kerb.Centre()), b, layout.LayBys);
    std::vector<SectorMeshes> out;
    for (int n = 0; n < count; n++) {
        Parts& p = parts[size_t(n)];
        SectorMeshes m;
        m.Sector = n;
        std::string name = "City" + std::to_string(n);
        m.Parts.push_back(p.Plain.Finish(name + "Plain"));
        for (size_t k = 1; k < size_t(CityMaterial::Detail); k++)
            m.Parts.push_back(p.Walls[k].Finish(name + "Walls" + std::to_string(k)));
        FinishDetail(p, name, m);
        if (m.TriangleCount() > 0) out.push_back(std::move(m));
    }
    return out;
}

std::vector<Kit::Image> PaintFacadeLayers() {
    using Kit::FacadeKind;
    std::vector<Kit::Image> layers;
    for (FacadeKind kind : {FacadeKind::Stucco, FacadeKind::Townhouse, FacadeKind::Brick, FacadeKind::Shuttered,
                            FacadeKind::Tower, FacadeKind::Warehouse, FacadeKind::Villa})
        layers.push_back(Kit::PaintStoreyBay(Kit::StyleOf(kind)));
    layers.push_back(Kit::PaintShopFronts());
    return layers;
}

}  // namespace Content::City
