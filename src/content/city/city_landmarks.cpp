// The lots with one purpose: the mentor's house and its roofs, the villa, the base, the arena pit, the stations...
#include <cmath>

#include "content/city/city_palette.h"
#include "content/city/layout_builder.h"
#include "game/core/game_layers.h"

namespace Content::City::Detail {

void AddPaint(LayoutBuilder& b, Vec2 a, Vec2 c, float y, float width, Vec3 colour) {
    const Vec2 d = c - a, mid = (a + c) * 0.5f;
    if (glm::length(d) < 0.05f) return;
    b.AddProp({PropKind::Paint,
               {mid.x, y, mid.y},
               std::atan2(d.x, d.y) * engine::kRad2Deg,
               {glm::length(d), 0, width},
               0,
               colour});
}

BaseGrounds BaseGroundsOf(const LayoutBuilder& b) {
    // The base spans every 'X' block; its wall follows their outline with a gate on the avenue.
    Rect area{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Block& block : b.Out.Blocks)
        if (block.Kind == District::Military)
            area.Min = glm::min(area.Min, block.Lot.Min), area.Max = glm::max(area.Max, block.Lot.Max);
    BaseGrounds out;
    out.Area = area;
    out.Yard = area.Grown(-0.5f);
    out.GateX = out.Yard.Centre().x;
    return out;
}

namespace {

namespace L = Game::GameLayers;
namespace C = Palette;

constexpr float WallThickness = 0.5f;
constexpr float HighWall = 2.6f;  ///< m: a wall to climb, not to vault
constexpr float LowWall = 0.9f;   ///< m: vaulted at a run
constexpr float PitStairWidth = 4.0f;

/// A building whose roof is walked on: its top also becomes a deck.
void AddBuilding(LayoutBuilder& b, Building building) {
    building.Seed = HashBits(uint32_t(building.Footprint.Min.x * 7 + building.Footprint.Min.y * 131));
    b.AddBlockSolid(building.Footprint, building.Base, building.Top, L::ComplexStaticObject);
    if (building.Roof != RoofKind::Hip) {
        b.Out.Decks.push_back({building.Footprint, building.Top, 0, 1, false, 0.3f, SurfaceKind::Roof});
        b.AddBlockSolid(building.Footprint.Grown(-0.05f), building.Top - 0.05f, building.Top, L::Roof);
    }
    b.KeepClear.push_back(building.Footprint.Grown(1.5f));
    b.Out.Buildings.push_back(building);
}

Building Make(Rect footprint, float top, Facade style, RoofKind roof, Vec3 wall, Vec3 accent, District kind,
              uint8_t streetSides = 0, bool shops = false) {
    Building out;
    out.Footprint = footprint;
    out.Top = top;
    out.Floors = std::max(0, int(std::round((top - SidewalkY - ShopStorey) / Storey)));
    out.Style = style;
    out.Roof = roof;
    out.Wall = wall;
    out.Accent = accent;
    out.RoofColour =
        roof == RoofKind::Hip ? C::Pick(C::Tiles, int(footprint.Min.x)) : C::Pick(C::Decks, int(footprint.Min.y));
    out.Kind = kind;
    out.StreetSides = streetSides;
    out.Shops = shops;
    return out;
}

/// A run of wall from a to b (on the ground plane) standing on `base`.
void AddWall(LayoutBuilder& b, Vec2 a, Vec2 c, float base, float height, Vec3 colour, PropKind kind) {
    Vec2 d = c - a;
    float length = glm::length(d);
    if (length < 0.1f) return;
    float yaw = std::atan2(d.x, d.y) * engine::kRad2Deg;
    Vec2 mid = (a + c) * 0.5f;
    int layer = kind == PropKind::HighWall ? L::ComplexStaticObject : L::SimpleStaticObject;
    b.AddSolid({mid.x, base + height / 2, mid.y}, {WallThickness / 2, height / 2, length / 2}, layer, yaw);
    b.AddProp({kind, {mid.x, base, mid.y}, yaw, {length, height, WallThickness}, 0, colour});
}

/// The outline of a rectangle in paint; dashed in two colours (hazard stripes) when `stripe` is over 0.
void AddPaintedFrame(LayoutBuilder& b, const Rect& r, float y, float width, Vec3 colour, float stripe = 0) {
    const Vec2 corners[] = {r.Min, {r.Max.x, r.Min.y}, r.Max, {r.Min.x, r.Max.y}};
    for (int i = 0; i < 4; i++) {
        const Vec2 a = corners[i], c = corners[(i + 1) % 4];
        if (stripe <= 0) {
            AddPaint(b, a, c, y, width, colour);
            continue;
        }
        const float length = glm::length(c - a);
        const Vec2 dir = (c - a) / length;
        for (float t = 0; t < length; t += stripe)
            AddPaint(b, a + dir * t, a + dir * std::min(t + stripe, length), y, width,
                     int(t / stripe) % 2 ? C::Hazard : colour);
    }
}

/// Walls round a rectangle with one opening of `gate` m centred on the given side.
void AddWalledYard(LayoutBuilder& b, const Rect& r, float height, uint8_t gateSide, float gate, Vec3 colour) {
    PropKind kind = height > 1.5f ? PropKind::HighWall : PropKind::LowWall;
    Vec2 sw = r.Min, ne = r.Max, se{ne.x, sw.y}, nw{sw.x, ne.y};
    auto side = [&](Vec2 a, Vec2 c, bool gated) {
        if (!gated) return AddWall(b, a, c, SidewalkY, height, colour, kind);
        Vec2 mid = (a + c) * 0.5f, dir = glm::normalize(c - a);
        AddWall(b, a, mid - dir * (gate / 2), SidewalkY, height, colour, kind);
        AddWall(b, mid + dir * (gate / 2), c, SidewalkY, height, colour, kind);
    };
    side(sw, se, gateSide & SouthSide);
    side(se, ne, gateSide & EastSide);
    side(ne, nw, gateSide & NorthSide);
    side(nw, sw, gateSide & WestSide);
}

/// A sunken court at `floorY`: its rectangle, and a stair ramp up to the sidewalk along -x from its west side.
void AddSunkenCourt(LayoutBuilder& b, const Rect& court, float floorY, float stairLength, float stairZ) {
    b.AddGround(GroundRank::Special, {court, floorY, 0, 1, false, 3, SurfaceKind::Pit});
    Rect stair{{court.Min.x - stairLength, stairZ - PitStairWidth / 2}, {court.Min.x, stairZ + PitStairWidth / 2}};
    b.AddGround(GroundRank::Special, {stair, floorY, SidewalkY - floorY, 0, true, 3, SurfaceKind::Stairs});
    b.KeepClear.push_back(Rect{{stair.Min.x, court.Min.y}, court.Max}.Grown(1.5f));
    // Rails round the drop, open where the stair comes up.
    Vec2 sw = court.Min, ne = court.Max, se{ne.x, sw.y}, nw{sw.x, ne.y};
    for (auto [a, c] : {std::pair{sw, se}, std::pair{se, ne}, std::pair{ne, nw}})
        AddWall(b, a, c, SidewalkY, 1.0f, C::Iron, PropKind::Fence);
    AddWall(b, nw, {sw.x, stair.Max.y}, SidewalkY, 1.0f, C::Iron, PropKind::Fence);
    AddWall(b, {sw.x, stair.Min.y}, sw, SidewalkY, 1.0f, C::Iron, PropKind::Fence);
    AddWall(b, {stair.Min.x, stair.Max.y}, {stair.Max.x, stair.Max.y}, SidewalkY, 1.0f, C::Iron, PropKind::Fence);
    AddWall(b, {stair.Min.x, stair.Min.y}, {stair.Max.x, stair.Min.y}, SidewalkY, 1.0f, C::Iron, PropKind::Fence);
}

void MentorHouse(LayoutBuilder& b, const Block&) {
    const Vec3 stone = C::Hex(0xf0d2a0), blue = C::Hex(0x92c8f4);
    // The mentor's flat roof, and two taller neighbours a rope's throw away.
    AddBuilding(b, Make({{-360, -42}, {-328, -26}}, 12.2f, Facade::Arched, RoofKind::Deck, stone, C::Hex(0x168c8c),
                        District::OldTown, SouthSide | EastSide | NorthSide, true));
    AddBuilding(b, Make({{-360, -58}, {-338, -48}}, 15.5f, Facade::Shutters, RoofKind::Deck, C::Hex(0xee9c7c),
                        C::Hex(0x27548f), District::OldTown, SouthSide | WestSide, true));
    // The red brick house is cut by a passage in line with the stair's foot, so a new player on the street sees
    // the stair and the start's light through it; its roof goes on over the passage as a footbridge.
    const Vec3 brick = C::Hex(0xc4664a);
    const Rect passage{{-322, -51}, {-310, -40}};
    AddBuilding(b, Make({{-322, -58}, {passage.Max.x, passage.Min.y}}, 18.8f, Facade::Brick, RoofKind::Deck, brick,
                        C::Cream, District::OldTown, EastSide | SouthSide, true));
    AddBuilding(b, Make({{passage.Min.x, passage.Max.y}, {-310, -26}}, 18.8f, Facade::Brick, RoofKind::Deck, brick,
                        C::Cream, District::OldTown, EastSide | SouthSide, true));
    b.Out.Decks.push_back({passage, 18.8f, 0, 1, false, 0.6f, SurfaceKind::Roof});
    b.AddBlockSolid(passage, 18.2f, 18.8f, L::Roof);
    AddBuilding(b, Make({{-356, -23}, {-312, -19}}, 9.0f, Facade::Shutters, RoofKind::Hip, blue, C::Hex(0xdc4a3d),
                        District::OldTown, NorthSide, true));
    // An outside stair up the mentor's south wall, so the first quest needs no powers. It is as wide as the gap to
    // the shuttered house, so its foot lies across the way west from the start through the passage: a narrow one
    // by the wall stood beside that way, and a new player ran past it.
    constexpr float kStairSouth = -48;  ///< the shuttered house's north wall
    const Rect flight{{-347, kStairSouth}, {-326, -42}};
    b.AddGround(GroundRank::Special, {{{-326, kStairSouth}, {-324, -42}}, SidewalkY, 0, 0, false, 3, SurfaceKind::Lot});
    b.Out.Decks.push_back({flight, SidewalkY, 12.2f - SidewalkY, 0, true, 0.4f, SurfaceKind::Stairs});
    b.Out.Decks.push_back({{{-351, kStairSouth}, {-347, -42}}, 12.2f, 0, 1, false, 0.4f, SurfaceKind::Stairs});
    float run = flight.Size().x, rise = 12.2f - SidewalkY;
    Quat tilt = engine::AngleAxis(-90, engine::Axis::Up) *
                engine::AngleAxis(-std::atan2(rise, run) * engine::kRad2Deg, engine::Axis::Right);
    Vec3 up = tilt * engine::Axis::Up;
    Vec3 mid{flight.Centre().x, (SidewalkY + 12.2f) / 2, flight.Centre().y};
    b.AddTiltedSolid(mid - up * 0.2f, {flight.Size().y / 2, 0.2f, std::hypot(run, rise) / 2}, tilt, L::Terrain);
    b.AddBlockSolid({{-351, kStairSouth}, {-347, -42}}, 11.8f, 12.2f, L::Terrain);
    b.AddProp({PropKind::Fence, {-336.5f, 12.2f, kStairSouth}, 90, {21, 1.0f, 0.1f}, 0, C::Iron});
    b.KeepClear.push_back({{-362, -62}, {-308, -17}});
    // The pavement before the passage too: a tree there hid the start's light from the street across.
    b.OpenSights.push_back({{-308, passage.Min.y}, {-300, passage.Max.y}});
}

void MafiaDen(LayoutBuilder& b, const Block& block) {
    Rect yard = block.Lot.Grown(-1.0f);
    AddWalledYard(b, yard, HighWall, SouthSide, 9.0f, C::Hex(0xf3e3c3));
    Vec2 c = yard.Centre();
    AddBuilding(b, Make({{c.x - 16, yard.Max.y - 22}, {c.x + 16, yard.Max.y - 4}}, SidewalkY + ShopStorey + 2 * Storey,
                        Facade::Villa, RoofKind::Hip, C::Hex(0xf6ecda), C::Hex(0x2f8a57), District::Homes, SouthSide));
    for (float x : {-20.0f, 20.0f})
        b.AddProp({PropKind::Palm, {c.x + x, SidewalkY, yard.Min.y + 10}, 0, {1, 1, 1}, uint32_t(x + 99)});
    b.KeepClear.push_back(yard);
}

void GangHangout(LayoutBuilder& b, const Block& block) {
    Rect court{block.Lot.Centre() - Vec2(14, 8), block.Lot.Centre() + Vec2(14, 8)};
    AddWalledYard(b, court, 3.0f, WestSide | EastSide, 4.0f, C::Iron);  // a caged court
    // Sheds, and low walls to vault round the corner.
    AddBuilding(b, Make({{block.Lot.Min.x + 1, block.Lot.Min.y + 1}, {block.Lot.Min.x + 15, block.Lot.Min.y + 11}},
                        SidewalkY + 4.2f, Facade::Shed, RoofKind::Flat, C::Hex(0x5e3a36), C::Hex(0xeb9a22),
                        District::Blacktown, SouthSide));
    AddBuilding(b, Make({{block.Lot.Max.x - 16, block.Lot.Max.y - 12}, {block.Lot.Max.x - 1, block.Lot.Max.y - 1}},
                        SidewalkY + ShopStorey + Storey, Facade::Brick, RoofKind::Flat, C::Hex(0x7a3b32),
                        C::Hex(0xc2456f), District::Blacktown, NorthSide | EastSide, true));
    for (int n = 0; n < 3; n++) {
        float x = block.Lot.Min.x + 20 + n * 6.0f, z = block.Lot.Max.y - 4;
        AddWall(b, {x, z}, {x + 4, z}, SidewalkY, n == 1 ? 1.3f : LowWall, C::Concrete, PropKind::LowWall);
    }
    b.KeepClear.push_back(block.Lot);
}

void CarDealer(LayoutBuilder& b, const Block& block) {
    const Rect& lot = block.Lot;
    AddBuilding(b,
                Make({{lot.Min.x + 1, lot.Min.y + 5}, {lot.Min.x + 26, lot.Max.y - 5}}, SidewalkY + 7.5f, Facade::Shed,
                     RoofKind::Flat, C::Hex(0xe8ecee), C::Hex(0xdc4a3d), District::Midtown, EastSide | NorthSide));
    b.AddProp(
        {PropKind::Sign, {lot.Min.x + 27, SidewalkY, lot.Centre().y + 10}, 90, {4, 5, 0.3f}, 7, C::Hex(0xdc4a3d)});
    b.KeepClear.push_back(lot);
}

void Pizzeria(LayoutBuilder& b, const Block& block) {
    const Rect& lot = block.Lot;
    AddBuilding(b, Make({{lot.Max.x - 18, lot.Min.y}, {lot.Max.x, lot.Min.y + 15}}, SidewalkY + ShopStorey + Storey,
                        Facade::Shutters, RoofKind::Hip, C::Hex(0xf2c879), C::Hex(0x2f8a57), District::Midtown,
                        SouthSide | EastSide, true));
}

void OneBigBuilding(LayoutBuilder& b, const Block& block, int floors, Facade style, Vec3 wall, Vec3 accent,
                    uint8_t front, float frontYard) {
    Rect r = block.Lot.Grown(-2.0f);
    if (front & SouthSide) r.Min.y += frontYard;
    if (front & NorthSide) r.Max.y -= frontYard;
    if (front & EastSide) r.Max.x -= frontYard;
    if (front & WestSide) r.Min.x += frontYard;
    AddBuilding(b, Make(r, SidewalkY + ShopStorey + floors * Storey, style, RoofKind::Flat, wall, accent,
                        District::Civic, block.StreetSides, false));
    b.KeepClear.push_back(block.Lot);
}

void Arena(LayoutBuilder& b, const Block& block) {
    const NamedPlace& door = Place("ArenaDoor");
    const NamedPlace& forecourt = Place("ArenaForecourt");
    Rect court{{forecourt.Point.x - 10, door.Point.z - 0.5f}, {door.Point.x + 8, forecourt.Point.z + 9}};
    AddSunkenCourt(b, court, ArenaFloorY, 14, court.Centre().y);
    // The hall itself, its door wall on the court's south side.
    Rect hall{{block.Lot.Min.x + 1, block.Lot.Min.y + 1}, {block.Lot.Max.x - 1, court.Min.y}};
    b.AddBlockSolid(hall, ArenaFloorY, SidewalkY + 14, L::ComplexStaticObject);
    Building shell = Make(hall, SidewalkY + 14, Facade::Piers, RoofKind::Flat, C::Hex(0xe8ecee), C::Hex(0xdc4a3d),
                          District::Civic, NorthSide);
    shell.Base = ArenaFloorY;
    b.Out.Buildings.push_back(shell);
    b.KeepClear.push_back(block.Lot);
}

void MetroStation(LayoutBuilder& b, std::string_view placeName) {
    const NamedPlace& entrance = Place(placeName);
    const MetroStationShape shape = MetroStationAt(entrance);
    AddSunkenCourt(b, shape.Court, shape.FloorY, shape.Stair.Size().x, shape.Stair.Centre().y);
    b.AddProp({PropKind::MetroSign, {entrance.Point.x - 1.5f, SidewalkY, entrance.Point.z + 3}, 0, {1, 1, 1}});
}

/// Paint in a ring about c, dashed when `dash` is under 1 (the share of each step painted), from one angle to another.
void AddPaintedArc(LayoutBuilder& b, Vec2 c, float radius, float from, float to, int steps, float y, float width,
                   Vec3 colour, float dash = 1) {
    for (int i = 0; i < steps; i++) {
        const float a0 = glm::mix(from, to, float(i) / float(steps)) * engine::kDeg2Rad;
        const float a1 = glm::mix(from, to, (float(i) + dash) / float(steps)) * engine::kDeg2Rad;
        AddPaint(b, c + radius * Vec2(std::cos(a0), std::sin(a0)), c + radius * Vec2(std::cos(a1), std::sin(a1)), y,
                 width, colour);
    }
}

/// A band of black and white squares across a lane: a start line.
void AddChequers(LayoutBuilder& b, Vec2 from, Vec2 to, float y, float square) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    const Vec2 along = d / length, across(along.y, -along.x);
    int n = 0;
    for (float t = 0; t + square * 0.5f < length; t += square, ++n)
        for (int row = 0; row < 2; row++) {
            const Vec2 a = from + along * (t + square / 2) + across * (float(row) * square);
            AddPaint(b, a - across * (square / 2), a + across * (square / 2), y, square,
                     (n + row) % 2 ? C::Hazard : C::LaneWhite);
        }
}

/// The proving ground: a dark test pad inside hazard stripes round the square where robot cars are sent for, a
/// skid ring worn with tyre marks, the press's sweep boxed and hatched, the live fence's keep-off strips, asphalt
/// test lanes leading in from the yard with start lines and kerbs at their ends, and stacks of tyres at the
/// square's corners. Paint only: what stands here is solid and moves the traffic's runs.
void ProvingGround(LayoutBuilder& b) {
    const Vec3 ground = Place("ProvingGround").Point;
    const Vec2 c(ground.x, ground.z);
    const float y = ground.y;
    const Vec3 gold = C::Gold, white = C::LaneWhite, red = C::Red, worn = C::Asphalt * 0.55f;
    constexpr float under = 0.006f;  // the pads lie under the marks painted on them
    AddPaint(b, c - Vec2(13, 0), c + Vec2(13, 0), y - under, 26, C::Asphalt * 0.8f);
    AddPaintedArc(b, c, 9.6f, 0, 360, 40, y, 0.18f, white, 0.55f);
    for (float start : {20.0f, 150.0f, 250.0f})
        for (float r : {8.4f, 8.9f}) AddPaintedArc(b, c, r, start, start + 70, 7, y, 0.22f, worn);
    AddPaintedFrame(b, Rect{c - 12.0f, c + 12.0f}, y, 0.6f, gold, 1.5f);
    AddPaintedFrame(b, Rect{c - 11.0f, c + 11.0f}, y, 0.12f, white);
    // The press slides out toward +x from two metres east and south of the middle.
    const Rect sweep{c + Vec2(1.3f, -3.8f), c + Vec2(6.0f, -0.2f)};
    AddPaintedFrame(b, sweep, y, 0.25f, gold);
    for (float x = sweep.Min.x + 0.6f; x < sweep.Max.x - 0.9f; x += 0.9f)
        AddPaint(b, {x, sweep.Min.y + 0.3f}, {x + 0.8f, sweep.Max.y - 0.3f}, y, 0.18f, gold);
    for (float dx : {-7.0f, -5.0f}) AddPaint(b, c + Vec2(dx, -4), c + Vec2(dx, 4), y, 0.35f, red);
    // Test lanes: asphalt with dashed centre lines from the square's east side out across the yard, a start line
    // near the square and red and white kerbs where they end.
    for (float dz : {-6.0f, 6.0f}) {
        AddPaint(b, c + Vec2(12.3f, dz), c + Vec2(40, dz), y - under, 6, C::Asphalt * 0.8f);
        AddChequers(b, c + Vec2(16, dz - 3), c + Vec2(16, dz + 3), y, 0.75f);
        for (float z = -3; z < 3; z += 1)
            AddPaint(b, c + Vec2(40, dz + z), c + Vec2(40, dz + z + 1), y, 0.8f, int(z + 3) % 2 ? white : red);
        AddPaint(b, c + Vec2(12, dz - 3), c + Vec2(40, dz - 3), y, 0.15f, white);
        AddPaint(b, c + Vec2(12, dz + 3), c + Vec2(40, dz + 3), y, 0.15f, white);
        for (float x = 18; x < 38; x += 4) AddPaint(b, c + Vec2(x, dz), c + Vec2(x + 2, dz), y, 0.15f, gold);
    }
    uint32_t stack = 50;
    for (Vec2 corner : {Vec2(-14, -14), Vec2(-14, 14), Vec2(14, -14), Vec2(14, 14)}) {
        const Vec2 at = c + corner;
        b.AddBlockSolid({at - 0.7f, at + 0.7f}, y, y + 1.2f, L::SimpleStaticObject);
        b.AddProp({PropKind::Tyres, {at.x, y, at.y}, 0, {1.4f, 1.2f, 1.4f}, stack++});
    }
}

/// Asphalt lanes across the base's yard: from the gate down to the sheds, across to the helipad and the proving
/// ground, each with a dashed centre line.
void BaseRoads(LayoutBuilder& b, const BaseGrounds& base) {
    const Rect& yard = base.Yard;
    const float y = SidewalkY, width = base.LaneWidth;
    const Vec3 asphalt = C::Asphalt, white = C::LaneWhite;
    const float gateX = base.GateX, crossZ = base.CrossZ;
    const Vec2 lanes[][2] = {
        {{gateX, yard.Max.y - 1}, {gateX, crossZ - width / 2}},
        {{yard.Min.x + 24, crossZ}, {yard.Max.x - 10, crossZ}},
        {{Place("Helipad").Point.x, crossZ + width / 2}, {Place("Helipad").Point.x, Place("Helipad").Point.z - 9}},
        {{gateX + 4, crossZ - width / 2}, {gateX + 4, yard.Min.y + 44}},
    };
    for (const auto& lane : lanes) {
        AddPaint(b, lane[0], lane[1], y - 0.01f, width, asphalt);
        const Vec2 d = lane[1] - lane[0];
        const float length = glm::length(d);
        for (float t = 2; t + 2 < length; t += 6)
            AddPaint(b, lane[0] + d * (t / length), lane[0] + d * ((t + 2.5f) / length), y, 0.15f, white);
    }
}

void MilitaryBase(LayoutBuilder& b) {
    const BaseGrounds base = BaseGroundsOf(b);
    const Rect& yard = base.Yard;
    b.AddGround(GroundRank::Special, {yard, SidewalkY, 0, 1, false, 8, SurfaceKind::Yard});
    AddWalledYard(b, yard, 3.2f, NorthSide, base.GateWidth, C::Khaki);
    const Vec3 khaki = C::Khaki, olive = C::Hex(0x6b7046);
    for (int n = 0; n < 3; n++) {
        float x0 = yard.Min.x + 40 + n * 34;
        AddBuilding(b, Make({{x0, yard.Min.y + 8}, {x0 + 26, yard.Min.y + 40}}, SidewalkY + 9, Facade::Shed,
                            RoofKind::Flat, olive, C::Hex(0xeb9a22), District::Military, NorthSide));
    }
    AddBuilding(b, Make({{yard.Min.x + 6, yard.Max.y - 60}, {yard.Min.x + 20, yard.Max.y - 22}},
                        SidewalkY + ShopStorey + Storey, Facade::Plain, RoofKind::Flat, khaki, C::Hex(0x27548f),
                        District::Military, EastSide));
    const NamedPlace& pad = Place("Helipad");
    b.AddProp({PropKind::Sign, pad.Point, 0, {16, 0.05f, 16}, 1, C::Hex(0xffc533)});
    for (Vec2 corner : {yard.Min, yard.Max, Vec2{yard.Min.x, yard.Max.y}, Vec2{yard.Max.x, yard.Min.y}}) {
        Vec2 in = glm::sign(yard.Centre() - corner) * 3.0f;
        Rect tower{corner + in - 1.5f, corner + in + 1.5f};
        b.AddBlockSolid(tower, SidewalkY, SidewalkY + 8, L::ComplexStaticObject);
        b.AddProp({PropKind::WatchTower, {tower.Centre().x, SidewalkY, tower.Centre().y}, 0, {3, 8, 3}, 0, khaki});
    }
    BaseRoads(b, base);
    ProvingGround(b);
    const Vec3 tanks = Place("TankPark").Point;
    AddPaintedFrame(b, Rect{{tanks.x - 6, tanks.z - 8}, {tanks.x + 6, tanks.z + 8}}, SidewalkY, 0.3f, C::Cream);
    // Fuel tanks on cradles behind the sheds.
    for (int n = 0; n < 3; n++) {
        const Vec2 at{yard.Min.x + 12, yard.Min.y + 12 + float(n) * 7};
        b.AddBlockSolid({at - Vec2(5.5f, 1.6f), at + Vec2(5.5f, 1.6f)}, SidewalkY, SidewalkY + 3.4f,
                        L::ComplexStaticObject);
        b.AddProp({PropKind::FuelTank, {at.x, SidewalkY, at.y}, 90, {11, 3.4f, 3.2f}, uint32_t(n)});
    }
    b.KeepClear.push_back(base.Area);
}

void Harbour(LayoutBuilder& b, const Block& block) {
    // A shed per block and a pier out into the bay.
    const Rect& lot = block.Lot;
    AddBuilding(
        b, Make({{lot.Min.x + 4, lot.Min.y + 4}, {lot.Max.x - 4, lot.Min.y + 30}}, SidewalkY + 8, Facade::Shed,
                RoofKind::Flat, C::Pick(C::Bricks, block.Col), C::Cream, District::Harbour, SouthSide | NorthSide));
    float x = lot.Centre().x;
    Rect pier{{x - 4, IslandMaxZ - 1}, {x + 4, IslandMaxZ + 32}};
    b.AddGround(GroundRank::Special, {pier, SidewalkY, 0, 1, false, 1.2f, SurfaceKind::Quay});
    for (float z = pier.Min.y + 4; z < pier.Max.y; z += 8)
        for (float s : {-3.0f, 3.0f})
            b.AddBlockSolid({{x + s - 0.4f, z - 0.4f}, {x + s + 0.4f, z + 0.4f}}, SeaBedY, SidewalkY - 1.2f,
                            L::ComplexStaticObject);
    b.KeepClear.push_back(pier);
    // Yachts moored along the pier, one each side, in boxes round their hulls and cabins.
    const Vec3 sails[] = {C::Red, C::Hex(0x27548f), C::Hex(0x168c8c), C::Hex(0xeb9a22)};
    constexpr Vec3 yachtHalf{1.25f, 1.1f, 3.9f};  // m: across, from the keel to the cabin's roof, stern to bow
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 at(x + s * 6.5f, SeaLevel, pier.Min.y + (s < 0 ? 12.0f : 22.0f));
        const float yaw = s < 0 ? 0.0f : 180.0f;
        b.AddProp({PropKind::Sailboat, at, yaw, {1, 1, 1}, 0, sails[size_t(block.Col + (s < 0 ? 0 : 1)) % 4]});
        b.AddSolid(at + Vec3(0, 0.6f, 0), yachtHalf, L::ComplexStaticObject, yaw);
    }
}

void Docks(LayoutBuilder& b, const Block& block) {
    Dice dice(uint32_t(block.Col * 97 + block.Row));
    const Rect& lot = block.Lot;
    for (float x = lot.Min.x + 4; x + 3 < lot.Max.x - 2; x += 4.3f)
        for (float z = lot.Min.y + 8; z + 12 < lot.Max.y - 6; z += 16) {
            if (!dice.Chance(0.7f)) continue;
            AddPaintedFrame(b, Rect{{x - 0.4f, z - 0.6f}, {x + 2.9f, z + 12.6f}}, StreetY, 0.12f, C::LaneWhite);
            int high = 1 + dice.Below(3);
            b.AddBlockSolid({{x, z}, {x + 2.5f, z + 12}}, StreetY, StreetY + high * 2.6f, L::ComplexStaticObject);
            b.AddProp({PropKind::Container, {x + 1.25f, StreetY, z + 6}, 0, {2.5f, high * 2.6f, 12}, dice.Bits()});
        }
    b.KeepClear.push_back(lot);
}

constexpr float RunOutLength = 62.0f;     ///< m of pier beyond the quay: room to brake from a flying landing
constexpr float RunOutHalfWidth = 12.0f;  ///< m each side of the jump's line
constexpr float BarrierHeight = 1.2f;
constexpr float BarrierDepth = 2.0f;  ///< m thick, so a car at full speed cannot pass through it in one step

/// A concrete crash barrier from a to c on the road's level, thick enough to stop a car in flight.
void AddCrashBarrier(LayoutBuilder& b, Vec2 a, Vec2 c) {
    const Vec2 d = c - a, mid = (a + c) * 0.5f;
    const float length = glm::length(d), yaw = std::atan2(d.x, d.y) * engine::kRad2Deg;
    b.AddSolid({mid.x, StreetY + BarrierHeight / 2, mid.y}, {BarrierDepth / 2, BarrierHeight / 2, length / 2},
               L::SimpleStaticObject, yaw);
    b.AddProp({PropKind::LowWall, {mid.x, StreetY, mid.y}, yaw, {length, BarrierHeight, BarrierDepth}, 0, C::Concrete});
    // Red and white blocks along its top, so it reads from the air as the end of the run.
    const Vec2 dir = d / length;
    for (float t = 0; t < length; t += 4)
        AddPaint(b, a + dir * t, a + dir * std::min(t + 2, length), StreetY + BarrierHeight + 0.11f, BarrierDepth,
                 C::Red);
}

/// Each channel jump comes down on a pier that runs on over the sea past the quay, so that a car landing at
/// jump speed has room to brake; a barrier closes its sides and end, with tyres stacked before the end.
void LandingRunOuts(LayoutBuilder& b) {
    for (const Springboard& s : b.P.Springboards) {
        if (s.Direction.y >= 0) continue;  // only the channel's jumps land on the docks
        const float west = s.Lip.x - RunOutHalfWidth, east = s.Lip.x + RunOutHalfWidth;
        const float end = IslandMinZ - RunOutLength;
        const Rect pier{{west, end}, {east, IslandMinZ}};
        b.AddGround(GroundRank::Special, {pier, StreetY, 0, 1, false, 1.2f, SurfaceKind::Yard});
        for (float z = IslandMinZ - 6; z > end; z -= 8)
            for (float x : {west + 1.0f, s.Lip.x, east - 1.0f})
                b.AddBlockSolid({{x - 0.5f, z - 0.5f}, {x + 0.5f, z + 0.5f}}, SeaBedY, StreetY - 1.2f,
                                L::ComplexStaticObject);
        const float in = BarrierDepth / 2;
        AddCrashBarrier(b, {west + in, IslandMinZ}, {west + in, end + in});
        AddCrashBarrier(b, {east - in, IslandMinZ}, {east - in, end + in});
        AddCrashBarrier(b, {west, end + in}, {east, end + in});
        uint32_t stack = uint32_t(s.Lip.x);
        for (float x = west + 3; x < east - 2; x += 1.6f) {
            const Vec2 at{x, end + BarrierDepth + 0.8f};
            b.AddBlockSolid({at - 0.7f, at + 0.7f}, StreetY, StreetY + 1.2f, L::SimpleStaticObject);
            b.AddProp({PropKind::Tyres, {at.x, StreetY, at.y}, 0, {1.4f, 1.2f, 1.4f}, stack++});
        }
        b.KeepClear.push_back(pier);
    }
}

constexpr float DockSlab = 9.0f;  ///< m: the docks' concrete slabs, joint to joint

/// The south docks: stacks of containers between the jump landings, cranes on the quay and a ship alongside.
void DockStrip(LayoutBuilder& b) {
    const Rect& strip = b.P.DockStrip;
    const float northYard = b.P.DockStreetZ + 3.5f + 1.0f, southQuay = b.P.DockStreetZ - 3.5f;
    Dice dice(4242);
    // Containers stand where no jump comes down (clear of the springboards' lines).
    for (float x = strip.Min.x + 22; x < strip.Max.x - 14; x += 3.2f) {
        bool landing = false;
        for (const Springboard& s : b.P.Springboards)
            if (s.Direction.y < 0 && std::abs(s.Lip.x - x) < 26) landing = true;
        if (landing || std::abs(x - b.LineX(9)) < 14 || std::abs(x - b.LineX(12)) < 14 || !dice.Chance(0.8f)) continue;
        int high = 1 + dice.Below(3);
        Rect r{{x, northYard + 1}, {x + 2.5f, northYard + 13}};
        if (!b.IsClear(r)) continue;
        b.AddBlockSolid(r, StreetY, StreetY + high * 2.6f, L::ComplexStaticObject);
        b.AddProp({PropKind::Container, {x + 1.25f, StreetY, r.Centre().y}, 0, {2.5f, high * 2.6f, 12}, dice.Bits()});
    }
    // The yard's marks: a bay line at every slot of the container row, the cranes' rails along the quay and a
    // yellow line along its edge.
    for (float x = strip.Min.x + 22; x < strip.Max.x - 14; x += 3.2f)
        AddPaint(b, {x - 0.35f, northYard + 0.4f}, {x - 0.35f, northYard + 13.6f}, StreetY, 0.12f, C::LaneWhite);
    for (float z : {northYard + 0.4f, northYard + 13.6f})
        AddPaint(b, {strip.Min.x + 21, z}, {strip.Max.x - 14, z}, StreetY, 0.12f, C::LaneWhite);
    // The concrete is laid in slabs: their joints break up the yard and the quay, which read as one grey sheet.
    for (float x = strip.Min.x + DockSlab; x < strip.Max.x - 1; x += DockSlab) {
        AddPaint(b, {x, northYard}, {x, strip.Max.y}, StreetY, 0.14f, C::YardConcrete * 0.8f);
        AddPaint(b, {x, IslandMinZ + 1.4f}, {x, southQuay}, StreetY, 0.14f, C::Paving * 0.74f);
    }
    AddPaint(b, {strip.Min.x, southQuay - 6.5f}, {strip.Max.x, southQuay - 6.5f}, StreetY, 0.14f, C::Paving * 0.74f);
    // Both crane rails lie on the quay, the sea rail inside its yellow edge line.
    const float shoreRail = southQuay - 3.0f, seaRail = shoreRail - CraneGauge;
    for (float z : {shoreRail, seaRail})
        AddPaint(b, {strip.Min.x + 2, z}, {strip.Max.x - 2, z}, StreetY, 0.22f, C::Iron);
    AddPaint(b, {strip.Min.x + 2, IslandMinZ + 0.8f}, {strip.Max.x - 2, IslandMinZ + 0.8f}, StreetY, 0.3f, C::Gold);
    for (float x : {150.0f, 310.0f, 450.0f}) {
        for (float dx : {-5.0f, 5.0f})
            for (float z : {shoreRail, seaRail})
                b.AddBlockSolid({{x + dx - 0.5f, z - 0.5f}, {x + dx + 0.5f, z + 0.5f}}, StreetY, StreetY + 22,
                                L::ComplexStaticObject);
        b.AddProp({PropKind::Crane, {x, StreetY, shoreRail}, 180, {1, 1, 1}, uint32_t(x)});
        // The crane's working bay between its legs: boxed and hatched in yellow, kept clear of cargo.
        const Rect bay{{x - 5.2f, seaRail + 0.6f}, {x + 5.2f, shoreRail - 0.6f}};
        AddPaintedFrame(b, bay, StreetY, 0.2f, C::Gold);
        for (float hx = bay.Min.x + 0.8f; hx + 1.6f < bay.Max.x; hx += 1.2f)
            AddPaint(b, {hx, bay.Min.y + 0.3f}, {hx + 1.6f, bay.Max.y - 0.3f}, StreetY, 0.16f, C::Gold);
    }
    // The ship lies along the quay between the middle and the east landings, her hull a wall against the sea.
    Rect hull{{274, IslandMinZ - 19}, {384, IslandMinZ - 3}};
    b.AddBlockSolid(hull, SeaLevel - 6, SeaLevel + 9, L::ComplexStaticObject);
    b.AddProp(
        {PropKind::Ship, {hull.Centre().x, SeaLevel, hull.Centre().y}, 90, {hull.Size().x, 13, hull.Size().y}, 77});
}

}  // namespace

/// Palms along the promenade and parasols on the sand of every beach.
void Beaches(LayoutBuilder& b) {
    for (const Plan::Beach& beach : b.P.Beaches) {
        Dice dice(uint32_t(beach.Area.Min.x * 3 + 7));
        const bool alongX = beach.Downhill.x == 0;  // the shore runs along x when the sand falls along z
        const Rect& r = beach.Area;
        float from = alongX ? r.Min.x : r.Min.y, to = alongX ? r.Max.x : r.Max.y;
        for (float t = from + 6; t < to - 6; t += 14) {
            Vec2 palm = alongX ? Vec2(t, r.Max.y - 1.5f) : Vec2(r.Min.x + 1.5f, t);
            if (b.IsClear(palm, 1)) {
                b.AddProp(
                    {PropKind::Palm, {palm.x, SidewalkY - 0.2f, palm.y}, dice.Range(0, 360), {1, 1, 1}, dice.Bits()});
                b.AddSolid({palm.x, SidewalkY + 1.3f, palm.y}, {0.3f, 1.5f, 0.3f}, L::SimpleStaticObject);
            }
            for (int n = 0; n < 2; n++) {
                float out = dice.Range(10, 26);
                Vec2 at =
                    alongX ? Vec2(t + dice.Range(-5, 5), r.Max.y - out) : Vec2(r.Min.x + out, t + dice.Range(-5, 5));
                if (!b.IsClear(at, 1.5f) || !dice.Chance(0.7f)) continue;
                b.AddProp({PropKind::Parasol,
                           {at.x, BeachSurface(out), at.y},
                           0,
                           {1, 1, 1},
                           dice.Bits(),
                           Palette::Pick(Palette::Accents, dice.Below(6))});
            }
        }
    }
}

/// Each quarter's own landmark: a clock tower on the old town's square, a pond in the park, a lighthouse on the groyne.
void QuarterLandmarks(LayoutBuilder& b) {
    const NamedPlace& square = Place("LandingSquare");
    Vec2 clock(square.Point.x, square.Point.z - square.ClearRadius - 5);
    b.AddBlockSolid({clock - 3.6f, clock + 3.6f}, SidewalkY, SidewalkY + 28, L::ComplexStaticObject);
    b.AddProp({PropKind::ClockTower, {clock.x, SidewalkY, clock.y}, 0, {7.2f, 33, 7.2f}});
    b.KeepClear.push_back({clock - 5.0f, clock + 5.0f});

    // The pond is shallow: a sunken bed the hero wades through, water drawn over it.
    const NamedPlace& park = Place("Park");
    Rect pond{{park.Point.x - 11, park.Point.z + 15}, {park.Point.x + 11, park.Point.z + 29}};
    b.AddGround(GroundRank::Special, {pond, SidewalkY - 0.5f, 0, 1, false, 3, SurfaceKind::Pit});
    b.AddProp({PropKind::Pond, {pond.Centre().x, SidewalkY, pond.Centre().y}, 0, {pond.Size().x, 0.5f, pond.Size().y}});
    b.KeepClear.push_back(pond.Grown(2.0f));

    const Rect& groyne = b.P.Beaches[0].Area;
    Vec2 light(groyne.Max.x + 6, IslandMinZ + 6);
    b.AddBlockSolid({light - 3.0f, light + 3.0f}, SidewalkY, SidewalkY + 20, L::ComplexStaticObject);
    b.AddProp({PropKind::Lighthouse, {light.x, SidewalkY, light.y}, 0, {6, 22, 6}});
}

/// A mole runs out to sea from the docks' west end with a harbour light at its head, where the beach meets the
/// port: the skyline's mark of a harbour city, seen from the beach, the sea and the air.
void HarbourMole(LayoutBuilder& b) {
    constexpr float halfWidth = 4.0f, length = 42.0f;
    const float x = b.P.DockStrip.Min.x + halfWidth + 0.5f;
    const Rect mole{{x - halfWidth, IslandMinZ - length}, {x + halfWidth, IslandMinZ}};
    b.AddGround(GroundRank::Special, {mole, StreetY, 0, 1, false, StreetY - SeaBedY, SurfaceKind::Quay});
    b.KeepClear.push_back(mole);
    const Vec2 light{x, mole.Min.y + 4};
    b.AddBlockSolid({light - 3.0f, light + 3.0f}, StreetY, StreetY + 20, L::ComplexStaticObject);
    b.AddProp({PropKind::Lighthouse, {light.x, StreetY, light.y}, 0, {6, 22, 6}});
}

/// Yachts lying at anchor off the south beach, each in a box round its hull and cabin like those at the piers.
void AnchoredYachts(LayoutBuilder& b) {
    struct Mooring {
        Vec2 at;
        float yaw;
        uint32_t sail;
    };
    constexpr Mooring moorings[] = {{{-40, -522}, 35, 0x27548f},
                                    {{-165, -538}, -20, 0xdc4a3d},
                                    {{-238, -512}, 80, 0x168c8c},
                                    {{96, -552}, 60, 0xeb9a22}};
    constexpr Vec3 yachtHalf{1.25f, 1.1f, 3.9f};  // m: across, from the keel to the cabin's roof, stern to bow
    for (const Mooring& m : moorings) {
        const Vec3 at(m.at.x, SeaLevel, m.at.y);
        b.AddProp({PropKind::Sailboat, at, m.yaw, {1, 1, 1}, 0, C::Hex(m.sail)});
        b.AddSolid(at + Vec3(0, 0.6f, 0), yachtHalf, L::ComplexStaticObject, m.yaw);
    }
}

void AddLandmarks(LayoutBuilder& b) {
    DockStrip(b);
    HarbourMole(b);
    AnchoredYachts(b);
    LandingRunOuts(b);
    QuarterLandmarks(b);
    Beaches(b);
    bool baseDone = false;
    for (const Block& block : b.Out.Blocks) {
        if (!block.Use) continue;
        switch (*block.Use) {
            case LotUse::MentorHouse:
                MentorHouse(b, block);
                break;
            case LotUse::MafiaDen:
                MafiaDen(b, block);
                break;
            case LotUse::GangHangout:
                GangHangout(b, block);
                break;
            case LotUse::CarDealer:
                CarDealer(b, block);
                break;
            case LotUse::Pizzeria:
                Pizzeria(b, block);
                break;
            case LotUse::PoliceStation:
                OneBigBuilding(b, block, 3, Facade::Piers, C::Hex(0xe8ecee), C::Hex(0x27548f), SouthSide, 9);
                break;
            case LotUse::Hospital:
                OneBigBuilding(b, block, 5, Facade::Plain, C::Hex(0xf6ecda), C::Hex(0xdc4a3d), SouthSide, 9);
                break;
            case LotUse::Arcade:
                OneBigBuilding(b, block, 1, Facade::Glass, C::Hex(0x27548f), C::Hex(0xc2456f), EastSide, 6);
                break;
            case LotUse::Arena:
                Arena(b, block);
                break;
            case LotUse::MetroStation: {
                // Stations are listed by place; each block takes the one inside it.
                for (std::string_view name : MetroStationPlaces) {
                    const NamedPlace& place = Place(name);
                    if (block.Kerb.Contains({place.Point.x, place.Point.z})) MetroStation(b, name);
                }
                break;
            }
            case LotUse::MilitaryBase:
                if (!baseDone) MilitaryBase(b), baseDone = true;
                break;
            case LotUse::HarbourQuay:
                Harbour(b, block);
                break;
            case LotUse::DockYard:
                Docks(b, block);
                break;
            case LotUse::Blacktown:
            case LotUse::Landmark:
            case LotUse::Square:
                break;
        }
    }
}

}  // namespace Content::City::Detail
