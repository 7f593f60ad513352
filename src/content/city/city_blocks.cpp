// The ordinary blocks of each district, and the furniture along every sidewalk.
#include <algorithm>
#include <cmath>

#include "content/city/city_palette.h"
#include "content/city/layout_builder.h"
#include "game/core/game_layers.h"

namespace Content::City::Detail {

namespace {

namespace L = Game::GameLayers;
namespace C = Palette;

constexpr float FrontageMin = 12.0f, FrontageMax = 19.0f;  ///< m of street front per building
constexpr float KerbInset = 1.2f;                          ///< m from the kerb to the furniture line
constexpr float TreeSpacing = 15.0f;                       ///< m along a sidewalk
constexpr float TowerLimitY = 76.0f;                       ///< roofs of towers, leaving room for their crowns

/// True for lots that a landmark fills whole.
bool OwnedWhole(const Block& block) {
    // A lot without a special use is still left to its landmark in the military and harbour
    // districts.
    if (!block.Use) return block.Kind == District::Military || block.Kind == District::Harbour;
    switch (*block.Use) {
        case LotUse::Pizzeria:
        case LotUse::MetroStation:
        case LotUse::Blacktown:
        case LotUse::Landmark:
            return false;
        // A new LotUse counts as owned unless it is listed above, and Dress then leaves its lot
        // empty.
        default:
            return true;
    }
}

/// Taller towards the middle of the island, so the skyline has a peak.
float TowerPeak(Vec2 at) { return std::clamp(89.0f - 0.16f * glm::length(at - Vec2(-20, 20)), 38.0f, 89.0f); }

// Fills one block with buildings and props, starting at Dress. Base makes a building without
// adding it, the caller adjusts it, and Place tests the ground and writes it to the layout with
// its solids. The choices draw from Roll one after another, so an added, removed or moved draw
// changes what follows in the same block.
struct Dresser {
    LayoutBuilder& B;
    const Block& Blk;
    Dice Roll;

    Building Base(Rect footprint, int floors, Facade style, RoofKind roof, uint8_t sides) {
        Building out;
        out.Footprint = footprint;
        out.Floors = floors;
        // floors counts the storeys above the ground storey, so 0 still gives a building of one
        // storey. Callers that need another height overwrite Top before Place.
        out.Top = SidewalkY + ShopStorey + floors * Storey;
        out.Style = style;
        out.Roof = roof;
        out.StreetSides = sides;
        out.Shops = sides != 0 && Blk.Kind != District::Homes;
        out.Kind = Blk.Kind;
        out.Seed = Roll.Bits();
        switch (style) {
            case Facade::Brick:
                out.Wall = C::Pick(Blk.Kind == District::Blacktown ? C::DarkBricks : C::Bricks, Roll.Below(3));
                break;
            case Facade::Glass:
            case Facade::Piers:
                out.Wall = C::Pick(C::Stones, Roll.Below(5));
                break;
            case Facade::Shed:
                out.Wall = C::Pick(C::Bricks, Roll.Below(3));
                break;
            default:
                out.Wall = C::Pick(C::Stucco, Roll.Below(8));
                break;
        }
        // Glass and Piers share the glazing colours here, as they share the stones above; other
        // styles take a painted accent.
        out.Accent = style == Facade::Glass || style == Facade::Piers ? C::Pick(C::Glazing, Roll.Below(4))
                                                                      : C::Pick(C::Accents, Roll.Below(6));
        out.RoofColour = roof == RoofKind::Hip ? C::Pick(C::Tiles, Roll.Below(4)) : C::Pick(C::Decks, Roll.Below(4));
        return out;
    }

    bool Place(Building building) {
        // A refused building leaves nothing behind: this test comes before anything is written.
        // The extra 0.3 m keeps walls off whatever must stay clear.
        if (!B.IsClear(building.Footprint.Grown(0.3f))) return false;
        // The limit is applied first because the solids, the crown and the roof deck below take
        // their heights from Top.
        if (building.Top > TowerLimitY) building.Top = TowerLimitY;
        B.AddBlockSolid(building.Footprint, building.Base, building.Top, L::ComplexStaticObject);
        // The crown's solid stands on the main roof, from the building's Top up to the top of the
        // tier.
        if (auto crown = CrownOf(building))
            B.AddBlockSolid(crown->Area, building.Top, crown->TierTop, L::ComplexStaticObject);
        if (building.Roof != RoofKind::Hip) {
            // Every roof but a hip roof can be walked on: it gets a deck and a 5 cm solid on the
            // Roof layer. The solid's top is level with the deck, and it is drawn in 5 cm from the
            // walls.
            B.Out.Decks.push_back({building.Footprint, building.Top, 0, 1, false, 0.3f, SurfaceKind::Roof});
            B.AddBlockSolid(building.Footprint.Grown(-0.05f), building.Top - 0.05f, building.Top, L::Roof);
        }
        B.Out.Buildings.push_back(building);
        return true;
    }

    Facade StyleFor() {
        switch (Blk.Kind) {
            case District::OldTown:
                return Roll.Chance(0.7f) ? Facade::Shutters : Facade::Arched;
            case District::Blacktown:
                return Roll.Chance(0.8f) ? Facade::Brick : Facade::Shed;
            case District::Towers:
                return Facade::Plain;
            default: {
                static constexpr Facade choices[] = {Facade::Shutters, Facade::Arched, Facade::Brick, Facade::Plain};
                // Below(4) gives 0 to 3, matching the four entries; a longer list needs a larger
                // number here.
                return choices[Roll.Below(4)];
            }
        }
    }

    int FloorsFor() {
        switch (Blk.Kind) {
            case District::OldTown:
                // 1 to 3 storeys over the ground storey; Blacktown gets 2 to 4 and the default 2
                // to 5.
                return 1 + Roll.Below(3);
            case District::Blacktown:
                return 2 + Roll.Below(3);
            case District::Towers:
                return 4 + Roll.Below(3);
            default:
                return 2 + Roll.Below(4);
        }
    }

    /// Buildings round the lot's edge, their backs to a courtyard.
    void Perimeter(float depth) {
        const Rect& lot = Blk.Lot;
        const bool old = Blk.Kind == District::OldTown;
        // Cuts the stretch from `from` to `to` into building fronts and lets footprintAt turn each
        // piece into a rectangle, so one walk serves all four edges. A stretch of 8.4 m or less
        // gets no building.
        auto row = [&](float from, float to, auto footprintAt, uint8_t side) {
            float x = from;
            while (to - x > FrontageMin * 0.7f) {
                float w = std::min(Roll.Range(FrontageMin, FrontageMax), to - x);
                // A rest too short for its own building joins this one. With 15 m left and a draw
                // of 13 m, the 2 m over would be a sliver, so the front becomes 15 m.
                if (to - x - w < FrontageMin * 0.7f) w = to - x;
                Facade style = StyleFor();
                RoofKind roof =
                    old || (style == Facade::Shutters && Roll.Chance(0.5f)) ? RoofKind::Hip : RoofKind::Flat;
                // Old town houses stand apart by an alley a rope crosses easily.
                float gap = old ? 1.6f : 0.0f;
                Place(Base(footprintAt(x, x + w - gap), FloorsFor(), style, roof, side));
                // Moves on even when Place refused the building, so a blocked spot stays a gap and
                // its neighbours keep their places.
                x += w;
            }
        };
        // Keeps at least 4 m between the north and south rows: a lot 24 m deep gets rows of 10 m,
        // not 14.
        float inner = std::min(depth, lot.Size().y / 2 - 2);
        row(
            lot.Min.x, lot.Max.x,
            [&](float a, float c) {
                return Rect{{a, lot.Max.y - inner}, {c, lot.Max.y}};
            },
            uint8_t(NorthSide | (Blk.StreetSides & (EastSide | WestSide))));
        row(
            lot.Min.x, lot.Max.x,
            [&](float a, float c) {
                return Rect{{a, lot.Min.y}, {c, lot.Min.y + inner}};
            },
            uint8_t(SouthSide | (Blk.StreetSides & (EastSide | WestSide))));
        // The side rows fit between the two long rows, half a metre from each. A lot 40 m deep
        // with rows of 14 m leaves 11 m, under FrontageMin, so its sides stay open; one of 46 m
        // leaves 17 m and gets them.
        float z0 = lot.Min.y + inner + 0.5f, z1 = lot.Max.y - inner - 0.5f;
        if (z1 - z0 > FrontageMin) {
            float sideDepth = std::min(depth, lot.Size().x / 2 - 2);
            row(
                z0, z1,
                [&](float a, float c) {
                    return Rect{{lot.Max.x - sideDepth, a}, {lot.Max.x, c}};
                },
                EastSide);
            row(
                z0, z1,
                [&](float a, float c) {
                    return Rect{{lot.Min.x, a}, {lot.Min.x + sideDepth, c}};
                },
                WestSide);
        }
        // Courtyard green breaks up the roofs from above.
        Vec2 c = lot.Centre();
        if (B.IsClear(c, 3)) B.AddProp({PropKind::Tree, {c.x, SidewalkY, c.y}, 0, {1.8f, 1.8f, 1.8f}, Roll.Bits()});
    }

    void Towers() {
        const Rect& lot = Blk.Lot;
        Vec2 c = lot.Centre(), half = lot.Size() * 0.5f;
        // 89 m at the point (-20, 20), less 0.16 m for every metre away: 73 m at a distance of 100
        // m, and 38 m from about 319 m outwards.
        float peak = TowerPeak(c);
        // Mirrors the plan on every other block, like a chessboard, so neighbouring blocks do not
        // line up their tall towers.
        float s = (Blk.Col + Blk.Row) % 2 ? 1.0f : -1.0f;
        Rect a{{c.x - s * half.x * 0.5f - 11, c.y - 13}, {c.x - s * half.x * 0.5f + 11, c.y + 13}};
        Rect b{{c.x + s * half.x * 0.45f - 9, c.y - half.y + 2}, {c.x + s * half.x * 0.45f + 9, c.y - half.y + 20}};
        for (auto [r, h] :
             {std::pair{a, peak * Roll.Range(0.85f, 1.0f)}, std::pair{b, peak * Roll.Range(0.45f, 0.7f)}}) {
            // The sizes are fixed in metres, so on a small lot the footprint is cut back to the
            // lot's edges.
            r.Min = glm::max(r.Min, lot.Min), r.Max = glm::min(r.Max, lot.Max);
            Building t = Base(r, int((h - SidewalkY - ShopStorey) / Storey),
                              Roll.Chance(0.5f) ? Facade::Glass : Facade::Piers, RoofKind::Flat, Blk.StreetSides);
            // Base worked from whole floors, rounded down; this restores the drawn height, held to
            // the limit, since a peak of up to 89 m can pass it.
            t.Top = std::min(SidewalkY + h, TowerLimitY);
            Place(t);
        }
        // A low block on the same side as the smaller tower, against the opposite edge of the lot.
        Rect podium{{c.x + s * half.x * 0.45f - 11, c.y + half.y - 14}, {c.x + s * half.x * 0.45f + 11, c.y + half.y}};
        podium.Min = glm::max(podium.Min, lot.Min), podium.Max = glm::min(podium.Max, lot.Max);
        Place(Base(podium, 1, Facade::Plain, RoofKind::Flat, Blk.StreetSides));
    }

    /// The tower on the main avenue's axis, closing the view up it.
    void Landmark() {
        // Centred on the lot's east edge, so half of the 26 m square stands beyond the lot.
        Vec2 c(Blk.Lot.Max.x, Blk.Lot.Centre().y - 4);
        Building t = Base({c - 13.0f, c + 13.0f}, 24, Facade::Piers, RoofKind::Flat, 0xF);
        t.Top = TowerLimitY;
        t.Wall = C::Cream;
        t.Accent = C::Hex(0x4fb39c);
        t.Kind = District::Civic;  // drawn with its crown
        Place(t);
        // Added after Place, which would otherwise refuse the tower on its own ground. Dress calls
        // this before the ordinary buildings, so they keep 4 m away.
        B.KeepClear.push_back(t.Footprint.Grown(4.0f));
    }

    void Homes() {
        const Rect& lot = Blk.Lot;
        // q is a quarter of the lot: on one of 60 by 40 m the houses stand 15 m and 10 m from the
        // middle, one in each quarter.
        Vec2 c = lot.Centre(), q = lot.Size() * 0.25f;
        for (Vec2 d : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            Vec2 at = c + d * q;
            Building house = Base({at - Vec2(7, 5.5f), at + Vec2(7, 5.5f)}, Roll.Below(2),
                                  Roll.Chance(0.6f) ? Facade::Shutters : Facade::Arched, RoofKind::Hip,
                                  d.y < 0 ? SouthSide : NorthSide);
            // Replaces the height from Base: a home has a 3.6 m ground storey instead of a shop's,
            // with 0 or 1 floor above.
            house.Top = SidewalkY + 3.6f + house.Floors * Storey;
            Place(house);
            // 2.5 m beyond the house's outer end wall, as the house reaches 7 m from its middle.
            Vec2 tree = at + Vec2(d.x * 9.5f, -d.y * 1.0f);
            if (B.IsClear(tree, 1.5f))
                B.AddProp({PropKind::Tree, {tree.x, SidewalkY, tree.y}, 0, {1.5f, 1.5f, 1.5f}, Roll.Bits()});
        }
        // Garden walls along the streets, low enough to vault, with gaps to walk through.
        const float inset = 0.6f;
        auto wallRun = [&](Vec2 a, Vec2 e) {
            Vec2 dir = glm::normalize(e - a);
            float length = glm::length(e - a);
            // 8 m of wall, then a 3 m gap. A further piece starts only if more than 6 m remain: a
            // 30 m run has pieces at 0, 11 and 22, the last ending at 30.
            for (float t = 0; t + 6 < length; t += 11) {
                Vec2 p0 = a + dir * t, p1 = a + dir * std::min(t + 8, length);
                Rect r{glm::min(p0, p1) - 0.4f, glm::max(p0, p1) + 0.4f};
                if (!B.IsClear(r)) continue;
                float height = Roll.Chance(0.25f) ? 1.25f : 0.8f;
                Vec2 mid = (p0 + p1) * 0.5f;
                // 0 for a run along z and 90 for one along x, because the solid below has its
                // length on its own z axis.
                float yaw = std::atan2(dir.x, dir.y) * engine::kRad2Deg;
                B.AddSolid({mid.x, SidewalkY + height / 2, mid.y}, {0.25f, height / 2, glm::length(p1 - p0) / 2},
                           L::SimpleStaticObject, yaw);
                B.AddProp({PropKind::LowWall,
                           {mid.x, SidewalkY, mid.y},
                           yaw,
                           {glm::length(p1 - p0), height, 0.5f},
                           0,
                           C::Cream});
            }
        };
        if (Blk.StreetSides & SouthSide)
            wallRun({lot.Min.x + 2, lot.Min.y + inset}, {lot.Max.x - 2, lot.Min.y + inset});
        if (Blk.StreetSides & NorthSide)
            wallRun({lot.Min.x + 2, lot.Max.y - inset}, {lot.Max.x - 2, lot.Max.y - inset});
    }

    void Park() {
        const Rect& lot = Blk.Lot;
        Vec2 c = lot.Centre(), half = lot.Size() * 0.5f;
        for (int n = 0; n < 26; n++) {
            // 2.4 radians is close to the golden angle, so the trees spread round the ellipse
            // without forming spokes. The radius starts at 0.45, which leaves the middle of the
            // park open.
            float angle = n * 2.4f, r = Roll.Range(0.45f, 0.95f);
            Vec2 at = c + Vec2(std::cos(angle) * half.x * r, std::sin(angle) * half.y * r);
            if (!B.IsClear(at, 2.0f)) continue;
            float size = Roll.Range(1.1f, 1.7f);
            B.AddProp({PropKind::Tree, {at.x, SidewalkY, at.y}, Roll.Range(0, 360), {size, size, size}, Roll.Bits()});
            // Only the trunk blocks the way: 3 m high, with a half-width of 0.33 to 0.51 m by the
            // tree's size.
            B.AddSolid({at.x, SidewalkY + 1.5f, at.y}, {0.3f * size, 1.5f, 0.3f * size}, L::SimpleStaticObject);
        }
        for (int n = 0; n < 4; n++) {
            // n % 2 picks the side and n / 2 the row, giving the four corners of a 16 by 12 m
            // rectangle.
            Vec2 at = c + Vec2(n % 2 ? 8.0f : -8.0f, n / 2 ? 6.0f : -6.0f);
            if (B.IsClear(at, 1.2f))
                B.AddProp({PropKind::Bench, {at.x, SidewalkY, at.y}, n % 2 ? 90.0f : 270.0f, {1, 1, 1}});
        }
    }

    void Sheds() {
        const Rect& lot = Blk.Lot;
        // With the offset of w / 2 + 1.5 below, this leaves a 3 m lane between the sheds and 1.5 m
        // at the lot's outer sides.
        float w = lot.Size().x / 2 - 3;
        for (float s : {-1.0f, 1.0f}) {
            Vec2 c = lot.Centre() + Vec2(s * (w / 2 + 1.5f), 0);
            Building shed = Base({c - Vec2(w / 2, lot.Size().y / 2 - 6), c + Vec2(w / 2, lot.Size().y / 2 - 6)}, 1,
                                 Facade::Shed, RoofKind::Flat, Blk.StreetSides);
            // Sheds stand at street level, not on the sidewalk. Base and Top must be set before
            // Place, which builds the solid between them.
            shed.Base = StreetY;
            shed.Top = StreetY + 8.5f;
            shed.Shops = false;
            Place(shed);
        }
    }

    /// In a row at the road's edge in front of the trash cans, so the sidewalk's walking lines pass clear of them; a
    /// place with street furniture too close for a walker to pass between is left empty.
    void Dumpsters() {
        constexpr Vec3 kHalf{1.0f, 0.7f, 0.7f};
        constexpr float kSpacing = 3.0f;     ///< m between their middles: 1 m between two
        constexpr float kOffTheRoad = 0.1f;  ///< m between their backs and the road's edge
        constexpr float kWalkerRoom = 0.9f;  ///< m to other solids, for a walker to pass between
        const NamedPlace& cans = City::Place("TrashCans");
        const float z = Blk.Kerb.Max.y - kOffTheRoad - kHalf.z;
        for (int n = 0; n < 3; n++) {
            // n - 1 gives -1, 0 and 1, so the row is centred on the named place.
            const Vec2 at(cans.Point.x + float(n - 1) * kSpacing, z);
            const Rect room = Rect{at - Vec2(kHalf.x, kHalf.z), at + Vec2(kHalf.x, kHalf.z)}.Grown(kWalkerRoom);
            // Looks at every solid laid so far, earlier dumpsters too. Those are 1 m away, more
            // than the 0.9 m asked for, so they do not shut out the next one.
            if (std::ranges::any_of(B.Out.Solids, [&](const SolidBox& s) { return SolidFootprint(s).Overlaps(room); }))
                continue;
            B.AddSolid({at.x, SidewalkY + kHalf.y, at.y}, kHalf, L::SimpleStaticObject);
            // Colours come from n and not from Roll, so the dumpsters do not shift the block's
            // later draws.
            B.AddProp({PropKind::Dumpster,
                       {at.x, SidewalkY, at.y},
                       0,
                       kHalf * 2.0f,
                       uint32_t(n),
                       C::Pick(C::Accents, n + 2)});
        }
    }

    void Dress() {
        if (OwnedWhole(Blk)) return;
        // The special contents go first, so that the ordinary buildings of the district fit
        // themselves round the landmark's clear ground.
        if (Blk.Use == LotUse::Blacktown) Dumpsters();
        if (Blk.Use == LotUse::Landmark) Landmark();
        switch (Blk.Kind) {
            case District::Towers:
                Towers();
                break;
            case District::Homes:
                Homes();
                break;
            case District::Park:
                Park();
                break;
            case District::Docks:
                Sheds();
                break;
            case District::OldTown:
                Perimeter(11);
                break;
            case District::Blacktown:
            case District::Midtown:
            case District::Civic:
                Perimeter(14);
                break;
            default:
                break;
        }
    }
};

void AddTrafficLights(LayoutBuilder& b) {
    // A junction of three or more ground streets gets a light on each corner it has.
    struct Node {
        Vec2 At;
        int Degree = 0;
        float HalfX = 0, HalfZ = 0;
    };
    std::vector<Node> nodes;
    // Finds the junction at a point, taking ends within half a metre as the same one, or adds it.
    // The reference holds only until the next call, since adding a node can move the vector's
    // contents.
    auto node = [&](Vec2 at) -> Node& {
        for (Node& n : nodes)
            if (glm::length(n.At - at) < 0.5f) return n;
        nodes.push_back({at});
        return nodes.back();
    };
    for (const StreetPiece& s : b.Out.Streets) {
        if (s.Kind == StreetKind::Elevated || !s.Traffic) continue;
        float half = Profile(s.Kind).RoadHalfWidth();
        // True when both ends share x, so the street itself runs along z. Its width then lies in x
        // and widens HalfX; the widest street at the junction counts.
        bool alongX = s.A.x == s.B.x;
        for (Vec3 end : {s.A, s.B}) {
            Node& n = node({end.x, end.z});
            n.Degree++;
            (alongX ? n.HalfX : n.HalfZ) = std::max(alongX ? n.HalfX : n.HalfZ, half);
        }
    }
    for (const Node& n : nodes) {
        // Three ends are not enough by themselves: without streets in both directions one
        // half-width stays 0 and there is no corner to stand on.
        if (n.Degree < 3 || n.HalfX == 0 || n.HalfZ == 0) continue;
        for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            // 0.9 m past the road's edge both ways: half-widths of 5 and 4 m put the post 5.9 and
            // 4.9 m from the middle.
            Vec2 at = n.At + corner * Vec2(n.HalfX + 0.9f, n.HalfZ + 0.9f);
            float ground = b.Out.TerrainAt(at);
            // A corner whose ground is more than 5 cm off sidewalk height has no sidewalk and gets
            // no light.
            if (std::abs(ground - SidewalkY) > 0.05f || !b.IsClear(at, 0.5f)) continue;
            // The arm reaches over the road that the light's traffic drives along.
            float yaw = corner.x > 0 ? (corner.y > 0 ? 270.0f : 0.0f) : (corner.y > 0 ? 180.0f : 90.0f);
            b.AddProp({PropKind::TrafficLight, {at.x, SidewalkY, at.y}, yaw, {1, 1, 1}});
            b.AddSolid({at.x, SidewalkY + 1.5f, at.y}, {0.15f, 1.5f, 0.15f}, L::SimpleStaticObject);
        }
    }
}

}  // namespace

void DressBlocks(LayoutBuilder& b) {
    for (const Block& block : b.Out.Blocks) {
        // The seed comes from the block's place in the grid alone, so a block looks the same on
        // every run and is not changed by draws in others. Column 2, row 3 gives 2140. The Dresser
        // keeps a reference to the block, so Blocks must not grow during this loop.
        Dresser d{b, block, Dice(uint32_t(block.Col * 1009 + block.Row * 37 + 11))};
        d.Dress();
    }
}

void DressStreets(LayoutBuilder& b) {
    // The layout's ground exists by now: the furniture stands only where there is sidewalk.
    b.Out.BuildIndex();
    AddTrafficLights(b);
    for (const Block& block : b.Out.Blocks) {
        Dice roll(uint32_t(block.Col * 31 + block.Row * 7 + 5));
        bool avenueSide = false;
        for (int side = 0; side < 4; side++) {
            // Bits 0 to 3 stand for the edges at Min.y, Max.x, Max.y and Min.x. The choice of
            // `fixed` below follows that order and must change with it.
            uint8_t bit = uint8_t(1 << side);
            if (!(block.StreetSides & bit)) continue;
            const Rect& k = block.Kerb;
            bool alongX = side == 0 || side == 2;
            float fixed = side == 0   ? k.Min.y + KerbInset
                          : side == 2 ? k.Max.y - KerbInset
                          : side == 1 ? k.Max.x - KerbInset
                                      : k.Min.x + KerbInset;
            // Starts and stops 7 m from the block's corners, which keeps the furniture out of the
            // junctions.
            float from = (alongX ? k.Min.x : k.Min.y) + 7, to = (alongX ? k.Max.x : k.Max.y) - 7;
            int slot = 0;
            // Steps of 7.5 m alternate planting and lamps, so trees are 15 m apart. slot also
            // counts places that are skipped, so a blocked one does not swap the order of the
            // rest. A 50 m side has five places.
            for (float t = from; t <= to; t += TreeSpacing / 2, slot++) {
                Vec2 at = alongX ? Vec2(t, fixed) : Vec2(fixed, t);
                if (!b.IsClear(at, 0.8f) || std::abs(b.Out.TerrainAt(at) - SidewalkY) > 0.05f) continue;
                bool palm = block.Kind == District::Harbour || block.Kind == District::Towers || avenueSide;
                PropKind kind = slot % 2 ? PropKind::Lamp : palm ? PropKind::Palm : PropKind::Tree;
                // Docks and Blacktown get bins where other districts have trees; the lamps stay.
                if (block.Kind == District::Docks || block.Kind == District::Blacktown)
                    kind = slot % 2 ? PropKind::Lamp : PropKind::Bin;
                float yaw = float(side) * 90.0f;
                b.AddProp({kind, {at.x, SidewalkY, at.y}, yaw, {1, 1, 1}, roll.Bits()});
                float r = kind == PropKind::Tree || kind == PropKind::Palm ? 0.3f : 0.15f;
                b.AddSolid({at.x, SidewalkY + 1.5f, at.y}, {r, 1.5f, r}, L::SimpleStaticObject);
                // The chance is rolled for lamps only, and the bench stands 2.2 m further along
                // the same line, well short of the next place at 7.5 m.
                if (kind == PropKind::Lamp && roll.Chance(0.4f)) {
                    Vec2 seat = at + (alongX ? Vec2(2.2f, 0) : Vec2(0, 2.2f));
                    if (b.IsClear(seat, 1.0f)) {
                        b.AddProp({PropKind::Bench, {seat.x, SidewalkY, seat.y}, yaw + 180, {1, 1, 1}});
                        b.AddSolid({seat.x, SidewalkY + 0.45f, seat.y},
                                   alongX ? Vec3(0.95f, 0.45f, 0.35f) : Vec3(0.35f, 0.45f, 0.95f),
                                   L::SimpleStaticObject);
                    }
                }
            }
        }
    }
    // Palms down the avenues' medians.
    for (const Surface& s : b.Out.Ground) {
        // A median is known by its shape: a lawn no more than 2.5 m across its narrow side. Wider
        // lawns are passed over.
        if (s.Kind != SurfaceKind::Lawn || std::min(s.Area.Size().x, s.Area.Size().y) > 2.5f) continue;
        // True when the strip's long side lies in z, so t then walks along z while x stays at the
        // middle.
        bool alongX = s.Area.Size().y > s.Area.Size().x;
        float from = (alongX ? s.Area.Min.y : s.Area.Min.x) + 8, to = (alongX ? s.Area.Max.y : s.Area.Max.x) - 8;
        Vec2 c = s.Area.Centre();
        // One palm every 18 m, starting 8 m from the end: a 50 m strip gets them at 8 and 26 m,
        // and one of 16 m gets a single palm.
        for (float t = from; t <= to; t += 18) {
            Vec2 at = alongX ? Vec2(c.x, t) : Vec2(t, c.y);
            if (!b.IsClear(at, 0.6f)) continue;
            b.AddProp({PropKind::Palm, {at.x, SidewalkY, at.y}, 0, {1, 1, 1}, HashBits(uint32_t(t * 13 + c.x))});
            b.AddSolid({at.x, SidewalkY + 1.5f, at.y}, {0.3f, 1.5f, 0.3f}, L::SimpleStaticObject);
        }
    }
}

}  // namespace Content::City::Detail
