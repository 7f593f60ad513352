/*
 * Builds the city's layout once, on first request, and answers height, obstruction and block
 * queries about it. The build steps share one LayoutBuilder: they push ranked ground rectangles,
 * streets, blocks and keep-clear areas into it, and FinishGround then cuts the ranked ground into
 * pieces that do not overlap. Dressing follows, then the solids others place, and BuildIndex comes
 * last because the point queries find their candidates through list positions stored in that
 * index. A later change to the ground, decks or solids needs the index built again.
 */
#include "content/city/city_layout.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "content/city/ammo_kiosk.h"
#include "content/city/city_hazards.h"
#include "content/city/garage_shed.h"
#include "content/city/layout_builder.h"
#include "game/core/game_layers.h"

namespace Content::City {

namespace {

// Minus infinity loses every height comparison, so a missing ground needs no branch of its own in
// SurfaceBelow or RoadHeightAt.
constexpr float NoGround = -std::numeric_limits<float>::infinity();
constexpr float BucketSize = 16.0f;         ///< m; a point looks at one bucket, an area at those it touches
constexpr float CorridorHalfWidth = 10.0f;  ///< m kept open each side of the elevated road

/// Rectangles bucketed on a coarse grid, so a point finds its few candidates at once.
class RectIndex {
public:
    // Enters each rectangle in every bucket it touches: one from 10 to 40 m past WorldMinX goes
    // into columns 0, 1 and 2. What is stored is the position in `rects`, so that order must match
    // the list the caller later reads. Numbers within a bucket ascend.
    void Build(const std::vector<Rect>& rects) {
        m_cols = int(std::ceil((WorldMaxX - WorldMinX) / BucketSize));
        m_rows = int(std::ceil((WorldMaxZ - WorldMinZ) / BucketSize));
        m_buckets.assign(size_t(m_cols * m_rows), {});
        for (size_t n = 0; n < rects.size(); n++) {
            auto [c0, r0] = Cell(rects[n].Min);
            auto [c1, r1] = Cell(rects[n].Max);
            for (int r = r0; r <= r1; r++)
                for (int c = c0; c <= c1; c++) m_buckets[size_t(r * m_cols + c)].push_back(uint32_t(n));
        }
    }
    // Gives candidates only; the caller still tests the exact area. A point outside the world gets
    // the shared empty list, not the border bucket Cell would clamp it to. That list is static so
    // the returned reference stays valid.
    const std::vector<uint32_t>& At(Vec2 p) const {
        static const std::vector<uint32_t> none;
        if (p.x < WorldMinX || p.x > WorldMaxX || p.y < WorldMinZ || p.y > WorldMaxZ) return none;
        auto [c, r] = Cell(p);
        return m_buckets[size_t(r * m_cols + c)];
    }

    /// True when `test` holds for a rectangle of any bucket the area touches; a rectangle may be asked twice.
    template <class Test>
    bool AnyNear(const Rect& area, Test test) const {
        // An index not yet built has no columns or rows, which leaves Cell without a valid range
        // to clamp to.
        if (m_buckets.empty()) return false;
        auto [c0, r0] = Cell(area.Min);
        auto [c1, r1] = Cell(area.Max);
        for (int r = r0; r <= r1; r++)
            for (int c = c0; c <= c1; c++)
                for (uint32_t n : m_buckets[size_t(r * m_cols + c)])
                    if (test(n)) return true;
        return false;
    }

private:
    // The clamp puts a point exactly on the world's far edge into the last bucket instead of one
    // past it, and folds parts of an area beyond the world into the border buckets.
    std::pair<int, int> Cell(Vec2 p) const {
        int c = std::clamp(int((p.x - WorldMinX) / BucketSize), 0, m_cols - 1);
        int r = std::clamp(int((p.y - WorldMinZ) / BucketSize), 0, m_rows - 1);
        return {c, r};
    }
    int m_cols = 0, m_rows = 0;
    std::vector<std::vector<uint32_t>> m_buckets;
};

// Turns the point into the box's own frame and measures how far it sticks out on each axis; a
// point inside gives 0. With half sizes of 1 and a local point of (4, 5, 0) the excess is (3, 4,
// 0), so the distance is 5.
float BoxPointDistance(const SolidBox& s, Vec3 p) {
    Vec3 local = glm::inverse(s.Rotation) * (p - s.Centre);
    Vec3 outside = glm::max(glm::abs(local) - s.Half, Vec3(0));
    return glm::length(outside);
}

}  // namespace

// Holds list positions, not pointers. Numbers in Solids run through Layout::Solids first and carry
// on into PlacedSolids.
struct LayoutIndex {
    RectIndex Ground, Decks, Solids;
};

Rect SolidFootprint(const SolidBox& s) {
    // A bound of the rotated box on the ground plane.
    Vec3 ax = s.Rotation * Vec3(s.Half.x, 0, 0), ay = s.Rotation * Vec3(0, s.Half.y, 0),
         az = s.Rotation * Vec3(0, 0, s.Half.z);
    // Summing the absolute reach of the three turned half axes gives the upright rectangle round
    // the box. Half sizes of 2 by 1 turned 45 degrees about the up axis reach about 2.12 m both
    // ways, more than the box fills, so a hit here is a first test only.
    Vec2 reach(std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z));
    Vec2 c(s.Centre.x, s.Centre.z);
    return {c - reach, c + reach};
}

namespace {
// Every query that comes through here needs BuildIndex to have run, as the pointer is followed
// without a check.
const LayoutIndex& IndexesOf(const Layout& layout) { return *layout.Index; }
}  // namespace

// Fills a new index and hands it over only when complete. Each rectangle list is written in the
// order of its source list, since the queries use the stored numbers as subscripts.
void Layout::BuildIndex() {
    auto made = std::make_shared<LayoutIndex>();
    std::vector<Rect> rects;
    for (const Surface& s : Ground) rects.push_back(s.Area);
    made->Ground.Build(rects);
    rects.clear();
    for (const Surface& s : Decks) rects.push_back(s.Area);
    made->Decks.Build(rects);
    rects.clear();
    // One index over both lists, the city's own first: a spot by the garage's shed is as taken as one by a wall.
    for (const auto* list : {&Solids, &PlacedSolids})
        for (const SolidBox& s : *list) rects.push_back(SolidFootprint(s));
    made->Solids.Build(rects);
    Index = std::move(made);
}

// Height is the low end and Rise the climb along one axis (0 is x, otherwise z, kept in the
// rectangle's y). With Height 2, Rise 4 and a run of 0 to 10 m, a point at 2.5 m lies at 3, or at
// 5 when the slope rises toward the minimum. Points past an end take that end's height.
float Surface::HeightAt(Vec2 p) const {
    if (Rise == 0) return Height;
    float lo = Axis == 0 ? Area.Min.x : Area.Min.y, hi = Axis == 0 ? Area.Max.x : Area.Max.y;
    // The lower bound on the run avoids a division by zero on a piece with no length.
    float t = std::clamp(((Axis == 0 ? p.x : p.y) - lo) / std::max(hi - lo, 1e-3f), 0.0f, 1.0f);
    if (RiseTowardsMin) t = 1 - t;
    return Height + Rise * t;
}

// The pieces FinishGround writes do not overlap, so the first one containing the point will do.
// The result points into Ground and lasts only as long as that list is unchanged.
const Surface* Layout::GroundAt(Vec2 p) const {
    for (uint32_t n : IndexesOf(*this).Ground.At(p))
        if (Ground[n].Area.Contains(p)) return &Ground[n];
    return nullptr;
}

float Layout::TerrainAt(Vec2 p) const {
    const Surface* s = GroundAt(p);
    return s ? s->HeightAt(p) : NoGround;
}

// Finds the highest ground or deck no more than `step` above the point. At height 5 with a step of
// 0.5, a deck at 5.4 counts and one at 6 does not. With nothing underneath the result is NoGround.
float Layout::SurfaceBelow(Vec3 p, float step) const {
    Vec2 flat(p.x, p.z);
    float best = NoGround;
    float ground = TerrainAt(flat);
    if (ground <= p.y + step) best = ground;
    for (uint32_t n : IndexesOf(*this).Decks.At(flat)) {
        const Surface& d = Decks[n];
        if (!d.Area.Contains(flat)) continue;
        float h = d.HeightAt(flat);
        if (h <= p.y + step && h > best) best = h;
    }
    return best;
}

// Tests in three stages: nearby buckets, then footprints against the square round the body, then
// spheres against the turned box. The radius is also the spacing of the spheres, so it must be
// above zero.
bool Layout::Obstructed(Vec3 feet, float radius, float height) const {
    Vec2 flat(feet.x, feet.z);
    const Rect probe{flat - radius, flat + radius};
    // The body as spheres from knee to head: standing on a box's top is not an overlap. A body wider than it is
    // tall (a car with room for its doors) is one sphere at its middle, so its width still counts.
    const float lowest = std::min(radius + 0.1f, height / 2);
    // A radius of 0.4 and a height of 1.8 give centres at 0.5, 0.9 and 1.3, the lowest sphere
    // ending 0.1 above the feet. A radius of 3 and a height of 1.5 make both limits 0.75, which
    // leaves one sphere.
    const float highest = std::max(height - radius, lowest);
    // A wide body reaches solids of the buckets round the one its middle stands in.
    return IndexesOf(*this).Solids.AnyNear(probe, [&](uint32_t n) {
        // Undoes the joint numbering of BuildIndex: with 100 solids of the city's own, number 103
        // is PlacedSolids[3].
        const SolidBox& s = n < Solids.size() ? Solids[n] : PlacedSolids[n - Solids.size()];
        if (!SolidFootprint(s).Overlaps(probe)) return false;
        // The small allowance keeps the last sphere when repeated addition lands a hair above
        // `highest`.
        for (float y = lowest; y <= highest + 1e-3f; y += radius)
            if (BoxPointDistance(s, feet + Vec3(0, y, 0)) < radius) return true;
        return false;
    });
}

// AddBlocks makes no block for sea or beach cells, so those give null, as does a column or row off
// the grid.
const Block* Layout::BlockAt(int col, int row) const {
    for (const Block& b : Blocks)
        if (b.Col == col && b.Row == row) return &b;
    return nullptr;
}

// Only glass or pier towers at least 40 m from base to top get a crown; others give nothing.
std::optional<Crown> CrownOf(const Building& b) {
    const bool tower = b.Style == Facade::Glass || b.Style == Facade::Piers;
    if (!tower || b.Top - b.Base < 40) return std::nullopt;
    Crown c;
    // The crown covers 70 percent of the footprint each way, about the same centre: 20 by 20 m
    // becomes 14 by 14.
    Vec2 centre = b.Footprint.Centre(), half = b.Footprint.Size() * 0.5f * 0.7f;
    c.Area = {centre - half, centre + half};
    c.TierTop = b.Top + 2 * Storey;
    c.Pyramid = b.Style == Facade::Piers;
    // The cap stays half a metre under the roof limit, however tall the tower is.
    c.CapTop = std::min(c.TierTop + (c.Pyramid ? 7.0f : 6.0f), RoofLimitY - 0.5f);
    return c;
}

// Picks the surface nearest to `y`, above or below it, where SurfaceBelow would look only
// downward. With a street at 0, a deck at 8 and `y` at 5, the deck wins by 3 m against 5. Off the
// ground the terrain's gap is infinite, so a road deck there wins; with none the result is minus
// infinity.
float RoadHeightAt(const Layout& layout, Vec2 p, float y) {
    float best = layout.TerrainAt(p), bestGap = std::abs(best - y);
    for (const Surface& d : layout.Decks)
        if ((d.Kind == SurfaceKind::Deck || d.Kind == SurfaceKind::Skyway) && d.Area.Contains(p)) {
            float h = d.HeightAt(p);
            if (std::abs(h - y) < bestGap) best = h, bestGap = std::abs(h - y);
        }
    return best;
}

namespace Detail {

// Rectangles that only touch do not intersect, so a returned rectangle has a width and a depth
// above zero.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    Rect r{glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
    if (r.Min.x >= r.Max.x || r.Min.y >= r.Max.y) return std::nullopt;
    return r;
}

// Cuts `a` into full-depth strips west and east of the overlap, then strips south and north
// between them, so the parts never overlap. A 10 m square less the 2 m square in its middle leaves
// 4 by 10 twice and 2 by 4 twice: 96 square metres. If `b` covers `a`, nothing is left.
std::vector<Rect> Subtract(const Rect& a, const Rect& b) {
    auto cut = Intersect(a, b);
    if (!cut) return {a};
    std::vector<Rect> parts;
    auto keep = [&](Rect r) {
        // Slivers of a millimetre or less are dropped so that rounding leaves no thread-like
        // ground pieces.
        if (r.Max.x - r.Min.x > 1e-3f && r.Max.y - r.Min.y > 1e-3f) parts.push_back(r);
    };
    keep({a.Min, {cut->Min.x, a.Max.y}});
    keep({{cut->Max.x, a.Min.y}, a.Max});
    keep({{cut->Min.x, a.Min.y}, {cut->Max.x, cut->Min.y}});
    keep({{cut->Min.x, cut->Max.y}, {cut->Max.x, a.Max.y}});
    return parts;
}

// The run must hold the whole stretch: a run from 2 to 5 covers 3 to 4 but not 4 to 6. `alongX`
// picks lines of constant x, which run north-south, and `from` and `to` number the z lines they
// cross.
bool IsGap(const Plan& p, bool alongX, int line, int from, int to) {
    for (const Plan::Run& g : p.Gaps)
        if (g.AlongX == alongX && g.Line == line && from >= g.From && to <= g.To) return true;
    return false;
}

// Takes the same stretch test as IsGap, but the street is still built; AddStreets only marks its
// piece as carrying no traffic.
bool IsRaceOnly(const Plan& p, bool alongX, int line, int from, int to) {
    for (const Plan::Run& g : p.RaceOnly)
        if (g.AlongX == alongX && g.Line == line && from >= g.From && to <= g.To) return true;
    return false;
}

namespace {
bool ElevatedBand(const Plan& p, int i, int band) {
    return i == p.ElevatedLine && band >= p.RampNorthLine && band < p.RampSouthLine;
}
// The range checks come first because CrossHalfAtZ asks for the bands on both sides of a junction,
// which at the grid's edge include -1 and one past the last.
bool StreetOnX(const Plan& p, int i, int band) {
    if (i < 0 || i >= int(p.LinesX.size()) || band < 0 || band + 1 >= int(p.LinesZ.size())) return false;
    return !IsGap(p, true, i, band, band + 1) && !ElevatedBand(p, i, band);
}
bool StreetOnZ(const Plan& p, int j, int band) {
    if (j < 0 || j >= int(p.LinesZ.size()) || band < 0 || band + 1 >= int(p.LinesX.size())) return false;
    return !IsGap(p, false, j, band, band + 1);
}
// Tells whether an x line goes on south to the dock street, either over a bridge or by passing
// west of the channel.
bool Reaches(const Plan& p, int i) {
    return std::find(p.BridgeLinesX.begin(), p.BridgeLinesX.end(), i) != p.BridgeLinesX.end() ||
           p.LinesX[size_t(i)] < p.Channel.Min.x;
}
/// The dock street runs between these x lines.
std::pair<int, int> DockStreetSpan(const Plan& p) {
    // Relies on LinesX ascending. If no line reaches the dock strip, `first` ends up past `last`
    // and no dock street is laid.
    int first = 0;
    while (first < int(p.LinesX.size()) && p.LinesX[size_t(first)] < p.DockStrip.Min.x) first++;
    return {first, int(p.LinesX.size()) - 1};
}
}  // namespace

// Zero stands for no street, and AddBlocks and the junction widths depend on that.
float RoadHalfX(const Plan& p, int i, int band) {
    return StreetOnX(p, i, band) ? Profile(p.KindX[size_t(i)]).RoadHalfWidth() : 0.0f;
}
float RoadHalfZ(const Plan& p, int j, int band) {
    return StreetOnZ(p, j, band) ? Profile(p.KindZ[size_t(j)]).RoadHalfWidth() : 0.0f;
}

namespace {

// `a` and `c` are junction middles; each extension carries the road on past its end, so that it
// fills the junction.
void AddPiece(LayoutBuilder& b, Vec3 a, Vec3 c, StreetKind kind, bool traffic, float extendA, float extendC) {
    StreetPiece piece{a, c, kind, traffic, false};
    const StreetProfile& profile = Profile(kind);
    // An exact comparison works because the callers pass the same line value for both ends of a
    // north-south piece.
    bool alongX = a.x == c.x;  // a piece of an x line runs north-south
    float half = profile.RoadHalfWidth();
    Vec2 lo(std::min(a.x, c.x), std::min(a.z, c.z)), hi(std::max(a.x, c.x), std::max(a.z, c.z));
    // The extensions belong to `a` and `c`, but the rectangle needs them by low and high end. A
    // piece from z 100 to z 40 has `a` at the high end, so its low end takes extendC.
    float extLo = (alongX ? (a.z < c.z) : (a.x < c.x)) ? extendA : extendC;
    float extHi = (alongX ? (a.z < c.z) : (a.x < c.x)) ? extendC : extendA;
    Rect road = alongX ? Rect{{lo.x - half, lo.y - extLo}, {hi.x + half, hi.y + extHi}}
                       : Rect{{lo.x - extLo, lo.y - half}, {hi.x + extHi, hi.y + half}};
    Rect walk = alongX ? Rect{{road.Min.x - SidewalkWidth, road.Min.y}, {road.Max.x + SidewalkWidth, road.Max.y}}
                       : Rect{{road.Min.x, road.Min.y - SidewalkWidth}, {road.Max.x, road.Max.y + SidewalkWidth}};
    const Rect& channel = b.P.Channel;
    auto overWater = Intersect(road, channel);
    if (overWater) {
        piece.Bridge = true;
        for (const Rect& land : Subtract(road, channel))
            b.AddGround(GroundRank::Road, {land, StreetY, 0, 1, false, StreetY - SeaLevel + 3, SurfaceKind::Road});
        b.AddGround(GroundRank::Road, {*overWater, StreetY, 0, 1, false, 1.2f, SurfaceKind::Bridge});
        // Sidewalks are added here only over the water; on land the ground beside the road comes
        // from the blocks and fillers.
        for (const Rect& side : Subtract(walk, road))
            if (auto w = Intersect(side, channel))
                b.AddGround(GroundRank::Road, {*w, SidewalkY, 0, 1, false, 1.3f, SurfaceKind::Bridge});
    } else {
        b.AddGround(GroundRank::Road, {road, StreetY, 0, 1, false, StreetY - SeaLevel + 3, SurfaceKind::Road});
    }
    if (profile.Median > 0) {
        // The median stops short of the junction by as much as the road runs past its middle.
        // Between junctions at 0 and 100 with extensions of 7 and 9, the road covers -7 to 109 and
        // the median 7 to 91. A piece too short for that gets none.
        float m = profile.Median / 2;
        Rect median = alongX ? Rect{{lo.x - m, lo.y + extLo}, {hi.x + m, hi.y - extHi}}
                             : Rect{{lo.x + extLo, lo.y - m}, {hi.x - extHi, hi.y + m}};
        if (median.Max.x > median.Min.x && median.Max.y > median.Min.y)
            b.AddGround(GroundRank::Median, {median, SidewalkY, 0, 1, false, 2, SurfaceKind::Lawn});
    }
    b.Out.Streets.push_back(piece);
}

/// Widest road crossing x line i at z line j (so a piece reaches across the junction).
float CrossHalfAtX(const Plan& p, int i, int j) { return std::max(RoadHalfZ(p, j, i - 1), RoadHalfZ(p, j, i)); }
// A street on either side of the junction is enough to give a width; with neither, the piece ends
// at the junction's middle.
float CrossHalfAtZ(const Plan& p, int i, int j) { return std::max(RoadHalfX(p, i, j - 1), RoadHalfX(p, i, j)); }

}  // namespace

// Lays the grid's north-south pieces, then its east-west ones, then the links to the docks. Pieces
// overlap in the junctions, which FinishGround resolves.
void AddStreets(LayoutBuilder& b) {
    const Plan& p = b.P;
    const int nx = int(p.LinesX.size()), nz = int(p.LinesZ.size());
    for (int i = 0; i < nx; i++)
        for (int j = 0; j + 1 < nz; j++)
            if (StreetOnX(p, i, j))
                AddPiece(b, {b.LineX(i), StreetY, b.LineZ(j)}, {b.LineX(i), StreetY, b.LineZ(j + 1)},
                         p.KindX[size_t(i)], !IsRaceOnly(p, true, i, j, j + 1), CrossHalfAtX(p, i, j),
                         CrossHalfAtX(p, i, j + 1));
    for (int j = 0; j < nz; j++)
        for (int i = 0; i + 1 < nx; i++)
            if (StreetOnZ(p, j, i))
                AddPiece(b, {b.LineX(i), StreetY, b.LineZ(j)}, {b.LineX(i + 1), StreetY, b.LineZ(j)},
                         p.KindZ[size_t(j)], !IsRaceOnly(p, false, j, i, i + 1), CrossHalfAtZ(p, i, j),
                         CrossHalfAtZ(p, i + 1, j));
    // South of the last line: over the bridges (or round the channel's end) to the dock street.
    const float south = b.LineZ(nz - 1);
    auto [first, last] = DockStreetSpan(p);
    const float dockHalf = Profile(StreetKind::Street).RoadHalfWidth();
    for (int i = 0; i < nx; i++)
        if (i >= first && Reaches(p, i))
            AddPiece(b, {b.LineX(i), StreetY, south}, {b.LineX(i), StreetY, p.DockStreetZ}, p.KindX[size_t(i)], true,
                     CrossHalfAtX(p, i, nz - 1), dockHalf);
    for (int i = first; i < last; i++) {
        // The dock street is widened past a line only where a north-south road comes down to meet
        // it.
        float extA = Reaches(p, i) ? Profile(p.KindX[size_t(i)]).RoadHalfWidth() : 0;
        float extB = Reaches(p, i + 1) ? Profile(p.KindX[size_t(i + 1)]).RoadHalfWidth() : 0;
        AddPiece(b, {b.LineX(i), StreetY, p.DockStreetZ}, {b.LineX(i + 1), StreetY, p.DockStreetZ}, StreetKind::Street,
                 true, extA, extB);
    }
}

// Cell (i, j) lies between x lines i and i + 1 and z lines j and j + 1. Its kerb starts where the
// roads end; its lot lies inside the sidewalks.
void AddBlocks(LayoutBuilder& b) {
    const Plan& p = b.P;
    for (int j = 0; j + 1 < int(p.LinesZ.size()); j++)
        for (int i = 0; i + 1 < int(p.LinesX.size()); i++) {
            District kind = DistrictAt(i, j);
            if (kind == District::Sea || kind == District::Beach) continue;
            Block block;
            block.Col = i, block.Row = j, block.Kind = kind;
            for (const SpecialLot& lot : p.Lots)
                if (lot.Col == i && lot.Row == j) block.Use = lot.Use;
            float west = RoadHalfX(p, i, j), east = RoadHalfX(p, i + 1, j);
            float north = RoadHalfZ(p, j, i), south = RoadHalfZ(p, j + 1, i);
            // Rows go from north to south, so line j + 1 has the smaller z and supplies the
            // minimum.
            block.Kerb = {{b.LineX(i) + west, b.LineZ(j + 1) + south}, {b.LineX(i + 1) - east, b.LineZ(j) - north}};
            block.Lot = block.Kerb;
            // A side without a street gets neither a sidewalk nor its StreetSides bit, and there
            // the lot reaches the kerb's edge.
            if (west > 0) block.Lot.Min.x += SidewalkWidth, block.StreetSides |= WestSide;
            if (east > 0) block.Lot.Max.x -= SidewalkWidth, block.StreetSides |= EastSide;
            if (south > 0) block.Lot.Min.y += SidewalkWidth, block.StreetSides |= SouthSide;
            if (north > 0) block.Lot.Max.y -= SidewalkWidth, block.StreetSides |= NorthSide;
            // Lots beside the elevated road leave its corridor open.
            const float corridor = b.LineX(p.ElevatedLine);
            // StreetOnX reports no street in the elevated band, so the kerb reaches the line
            // itself and the lot must step back 10 m from it.
            if (ElevatedBand(p, i, j)) block.Lot.Min.x = std::max(block.Lot.Min.x, corridor + CorridorHalfWidth);
            if (ElevatedBand(p, i + 1, j)) block.Lot.Max.x = std::min(block.Lot.Max.x, corridor - CorridorHalfWidth);
            bool low = kind == District::Docks;
            bool green = kind == District::Park || kind == District::Homes;
            SurfaceKind surface = green ? SurfaceKind::Lawn : low ? SurfaceKind::Yard : SurfaceKind::Lot;
            float top = low ? StreetY : SidewalkY;
            // Gardens and parks are green inside their sidewalks.
            if (green) b.AddGround(GroundRank::Block, {block.Lot, top, 0, 1, false, top - SeaLevel + 3, surface});
            // This has the lawn's rank and must be added after it: the stable sort lets the lawn
            // claim its ground first, leaving only the ring round it. The other way round, the
            // lawn would vanish.
            b.AddGround(GroundRank::Block,
                        {block.Kerb, top, 0, 1, false, top - SeaLevel + 3, green ? SurfaceKind::Lot : surface});
            b.Out.Blocks.push_back(block);
        }
    // The elevated road's corridor stays open below it.
    float x = b.LineX(p.ElevatedLine);
    b.KeepClear.push_back(
        {{x - CorridorHalfWidth, b.LineZ(p.RampSouthLine)}, {x + CorridorHalfWidth, b.LineZ(p.RampNorthLine)}});
}

void AddShoreAndFillers(LayoutBuilder& b) {
    const Plan& p = b.P;
    for (const Plan::Beach& beach : p.Beaches) {
        bool alongX = beach.Downhill.x != 0;
        float run = alongX ? beach.Area.Size().x : beach.Area.Size().y;
        // The slope's low end is at BeachSurface(run) and its high end meets the sidewalk's
        // height. Downhill toward larger x or z means it rises toward the minimum.
        Surface sand{beach.Area,
                     BeachSurface(run),
                     SidewalkY - BeachSurface(run),
                     alongX ? 0 : 1,
                     alongX ? beach.Downhill.x > 0 : beach.Downhill.y > 0,
                     3,
                     SurfaceKind::Sand};
        b.AddGround(GroundRank::Beach, sand);
    }
    const float land = SidewalkY - SeaLevel + 3;
    const float south = b.LineZ(int(p.LinesZ.size()) - 1), north = b.LineZ(0);
    const float west = b.LineX(0), east = b.LineX(int(p.LinesX.size()) - 1);
    // These rectangles may lie over ground already added, as FinishGround trims them wherever an
    // earlier rank has a claim. The calls below need at least two beaches and fourteen x lines,
    // and they depend on the order of the beaches.
    auto quay = [&](Rect r, float top = SidewalkY, SurfaceKind kind = SurfaceKind::Quay) {
        b.AddGround(GroundRank::Filler, {r, top, 0, 1, false, land, kind});
    };
    quay({{IslandMinX, north}, {IslandMaxX, IslandMaxZ}});
    quay({{IslandMinX, -403.5f}, {west, north}});
    quay({{east, -212.5f}, {IslandMaxX, north}});
    quay({{IslandMinX, p.Channel.Max.y}, {p.Beaches.back().Area.Min.x, south}});
    quay({{p.DockStrip.Min.x, p.Channel.Min.y}, {p.Channel.Min.x, -403.5f}});
    quay({{b.LineX(13), p.Channel.Max.y}, {p.Beaches.back().Area.Min.x, -200}});
    quay({{p.Beaches[0].Area.Max.x, IslandMinZ}, {p.Beaches[1].Area.Min.x, -403.5f}});  // the groyne
    b.AddGround(GroundRank::Block, {p.DockStrip, StreetY, 0, 1, false, StreetY - SeaLevel + 3, SurfaceKind::Yard});
}

// Goes through the ground by rank and keeps of each rectangle only what earlier ones left free, so
// each spot has one surface.
void FinishGround(LayoutBuilder& b) {
    // The sort must be stable: within a rank, the piece added first wins.
    std::stable_sort(b.Ground.begin(), b.Ground.end(),
                     [](const auto& x, const auto& y) { return int(x.Rank) < int(y.Rank); });
    std::vector<Rect> claimed;
    for (const auto& ranked : b.Ground) {
        std::vector<Rect> parts{ranked.Piece.Area};
        for (const Rect& taken : claimed) {
            std::vector<Rect> next;
            for (const Rect& part : parts)
                for (const Rect& left : Subtract(part, taken)) next.push_back(left);
            parts.swap(next);
            if (parts.empty()) break;
        }
        // Claiming the whole rectangle covers the same ground as claiming its parts, because the
        // rest was already taken, and keeps the list short.
        claimed.push_back(ranked.Piece.Area);
        for (const Rect& part : parts) {
            Surface s = ranked.Piece;
            // A cut slope keeps the heights of the whole: recompute its ends from the original.
            s.Area = part;
            if (s.Rise != 0) {
                Vec2 lo = part.Min, hi = part.Max;
                float a = ranked.Piece.HeightAt(lo), c = ranked.Piece.HeightAt(hi);
                // A slope over 0 to 10 m from height 2 with Rise 4, cut to its upper half, becomes
                // Height 4 and Rise 2. The direction flag is kept, so the original Rise has to be
                // positive.
                s.Height = std::min(a, c);
                s.Rise = std::abs(c - a);
            }
            b.Out.Ground.push_back(s);
        }
    }
    b.Out.Water = {{{WorldMinX, WorldMinZ}, {WorldMaxX, WorldMaxZ}}, b.P.Channel};
}

void LayoutBuilder::AddSolid(Vec3 centre, Vec3 half, int layer, float yawDegrees) {
    Out.Solids.push_back({centre, half, engine::AngleAxis(yawDegrees, engine::Axis::Up), layer});
}
void LayoutBuilder::AddTiltedSolid(Vec3 centre, Vec3 half, Quat rotation, int layer) {
    Out.Solids.push_back({centre, half, rotation, layer});
}
void LayoutBuilder::AddBlockSolid(const Rect& r, float base, float top, int layer) {
    // The rectangle's y is the world's z. A base of 0 and a top of 6 give a middle height of 3 and
    // a half height of 3.
    Vec2 c = r.Centre(), h = r.Size() * 0.5f;
    AddSolid({c.x, (base + top) / 2, c.y}, {h.x, (top - base) / 2, h.y}, layer);
}
void LayoutBuilder::AddProp(const Prop& prop) { Out.Props.push_back(prop); }
// Fells the trees inside the open sights, then removes their trunks. Prop and solid are linked
// only by position, hence the two passes. It must run after the dressing and before BuildIndex,
// since erasing shifts the positions the index stores.
void LayoutBuilder::ClearOpenSights() {
    constexpr float kSameSpot = 0.01f;  ///< m: a trunk stands on its tree's own point
    const auto inSight = [&](Vec2 at) {
        return std::ranges::any_of(OpenSights, [&](const Rect& r) { return r.Contains(at); });
    };
    std::vector<Vec2> felled;
    std::erase_if(Out.Props, [&](const Prop& prop) {
        const bool tree = prop.Kind == PropKind::Tree || prop.Kind == PropKind::Palm;
        if (!tree || !inSight({prop.At.x, prop.At.z})) return false;
        felled.push_back({prop.At.x, prop.At.z});
        return true;
    });
    std::erase_if(Out.Solids, [&](const SolidBox& s) {
        return std::ranges::any_of(felled, [&](Vec2 at) {
            return glm::distance(Vec2{s.Centre.x, s.Centre.z}, at) < kSameSpot;
        });
    });
}

// Looks only at the keep-clear areas and at a square round each named place: a clear radius of 5
// blocks 10 by 10 m. Solids and road ground are not considered, so lay-bys test those separately.
bool LayoutBuilder::IsClear(const Rect& r) const {
    for (const Rect& k : KeepClear)
        if (k.Overlaps(r)) return false;
    for (const NamedPlace& place : P.Places) {
        Vec2 at(place.Point.x, place.Point.z);
        if (Rect{at - place.ClearRadius, at + place.ClearRadius}.Overlaps(r)) return false;
    }
    return true;
}

}  // namespace Detail

namespace {

/// What others build with their own looks and parts; only the bake reads these.
void AddPlacedSolids(Layout& layout) {
    namespace L = Game::GameLayers;
    // Filled after ClearOpenSights, so these solids are never felled with a tree, and before
    // BuildIndex, so that Obstructed finds them.
    std::vector<SolidBox>& out = layout.PlacedSolids;
    for (const SolidBox& s : GarageShed::Solids(L::ComplexStaticObject)) out.push_back(s);
    out.push_back(AmmoKiosk::Solid(L::SimpleStaticObject));
    for (const SolidBox& s : HazardSolids()) out.push_back(s);
}

// The order of the steps matters, as later ones read what earlier ones left in the builder.
std::unique_ptr<Layout> MakeLayout() {
    auto layout = std::make_unique<Layout>();
    Detail::LayoutBuilder b{*layout, CityPlan(), {}, {}, {}};
    Detail::AddBlocks(b);
    Detail::AddLandmarks(b);
    Detail::AddStreets(b);
    Detail::AddStructures(b);
    Detail::AddShoreAndFillers(b);
    // Needs the blocks for their kerbs, the streets' ground and the solids so far to avoid them.
    // It must come before FinishGround, which turns the bays' road pieces into surfaces.
    Detail::AddLayBys(b);
    Detail::FinishGround(b);
    Detail::DressStreets(b);
    Detail::DressBlocks(b);
    Detail::DressYards(b);
    b.ClearOpenSights();
    AddPlacedSolids(*layout);
    layout->BuildIndex();
    return layout;
}

const Layout& Built() {
    // Built once, even if several threads ask first together, and kept until the program ends.
    // Nothing called by MakeLayout may ask for CityLayout, as that would re-enter this
    // initialisation.
    static const std::unique_ptr<Layout> layout = MakeLayout();
    return *layout;
}

}  // namespace

const Layout& CityLayout() { return Built(); }

}  // namespace Content::City
