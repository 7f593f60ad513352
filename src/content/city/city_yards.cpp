// The dock street's quay and the base's yard, dressed as working places: bollards, lamp masts and cargo by the
// water; a guarded gate, sandbags, tents, stores and a motor pool inside the wall.
//
// Cars land on the docks from the channel's jumps and a tank drives out of the base's gate, and the plays run
// those on fixed seeds: what stands where a car or a walker could come stays drawn only, and the solids keep to
// quay edges, walls and corners.
#include <cmath>
#include <optional>

#include "content/city/city_palette.h"
#include "content/city/layout_builder.h"
#include "game/core/game_layers.h"

namespace Content::City::Detail {

namespace {

namespace L = Game::GameLayers;
namespace C = Palette;

constexpr float LandingLaneHalfWidth = 14.0f;  ///< m each side of a jump's line kept free on the docks
constexpr float CraneClearance = 8.0f;         ///< m from a quay crane's middle to any cargo
constexpr float BollardSpacing = 9.0f;         ///< m along the quay's edge
constexpr float BollardInset = 0.45f;          ///< m from the quay's edge to a bollard's middle
constexpr float CargoFromRoad = 1.9f;          ///< m from the dock street's edge to the middle of the cargo row
constexpr float MastHeight = 20.0f;            ///< m to a yard lamp's head
constexpr float PalletHalf = 0.62f;            ///< m, half a pallet's length (its width is a little less)

bool InLandingLane(const LayoutBuilder& b, float x) {
    for (const Springboard& s : b.P.Springboards)
        if (s.Direction.y < 0 && std::abs(s.Lip.x - x) < LandingLaneHalfWidth) return true;
    return false;
}

bool NearCrane(const LayoutBuilder& b, float x) {
    for (const Prop& p : b.Out.Props)
        if (p.Kind == PropKind::Crane && std::abs(p.At.x - x) < CraneClearance) return true;
    return false;
}

std::optional<Prop> ShipAlongside(const LayoutBuilder& b) {
    for (const Prop& p : b.Out.Props)
        if (p.Kind == PropKind::Ship) return p;
    return std::nullopt;
}

/// A prop with a solid box over it, standing on `y`.
void AddSolidProp(LayoutBuilder& b, const Prop& p, Vec3 half, int layer = L::SimpleStaticObject) {
    b.AddProp(p);
    b.AddSolid({p.At.x, p.At.y + half.y, p.At.z}, half, layer, p.Yaw);
}

/// Bollards along the quay's edge, with lines out to the ship where she lies alongside; none where a jump's car
/// runs out onto its pier or by a port's steps.
void QuayBollards(LayoutBuilder& b) {
    const Rect& strip = b.P.DockStrip;
    const float z = strip.Min.y + BollardInset;
    const std::optional<Prop> ship = ShipAlongside(b);
    int n = 0;
    for (float x = strip.Min.x + 6; x < strip.Max.x - 4; x += BollardSpacing) {
        if (InLandingLane(b, x) || !b.IsClear(Vec2(x, z), 1.5f)) continue;
        AddSolidProp(b, {PropKind::Bollard, {x, StreetY, z}}, {0.27f, 0.34f, 0.27f});
        if (!ship) continue;
        const float bow = ship->At.x - ship->Size.x / 2, stern = ship->At.x + ship->Size.x / 2;
        if (x < bow + 6 || x > stern - 6 || n++ % 2) continue;
        // Each line leads aft or forward to the deck's edge, as a ship is made fast.
        const Vec3 from{x, StreetY + 0.62f, z};
        const Vec3 to{x + (x < ship->At.x ? -5.0f : 5.0f), SeaLevel + 7.2f, ship->At.z + ship->Size.z / 2};
        b.AddProp({PropKind::MooringLine, from, 0, to - from});
    }
}

/// Lamp masts at the back of the container rows, facing the street.
void YardMasts(LayoutBuilder& b) {
    const float z = b.P.DockStrip.Max.y - 1.2f;
    for (float x : {85.0f, 150.0f, 300.0f, 356.0f, 455.0f}) {
        if (InLandingLane(b, x) || !b.IsClear(Vec2(x, z), 0.5f)) continue;
        AddSolidProp(b, {PropKind::Floodlight, {x, StreetY, z}, 180, {1, MastHeight, 1}},
                     {0.25f, MastHeight / 2, 0.25f});
    }
}

/// A pallet stack, crates and drums, set down in a row along x with the middle at `at`.
void CargoGroup(LayoutBuilder& b, Vec3 at, Dice& dice, float yaw = 0) {
    const float rad = yaw * engine::kDeg2Rad;
    const Vec3 along(std::cos(rad), 0, -std::sin(rad));
    const float palletHigh = 0.15f * float(5 + dice.Below(5));
    AddSolidProp(b, {PropKind::Pallets, at, yaw, {1, palletHigh, 1}, dice.Bits()},
                 {PalletHalf, palletHigh / 2, PalletHalf - 0.1f});
    const float crateHigh = dice.Chance(0.6f) ? 1.9f : 1.1f;
    AddSolidProp(b, {PropKind::Crates, at + along * 2.5f, yaw, {1, crateHigh, 1}, dice.Bits()},
                 {1.15f, crateHigh / 2, 0.58f});
    const int drums = 2 + dice.Below(3);
    AddSolidProp(b, {PropKind::Drums, at - along * 2.1f, yaw, {float(drums), 0.9f, 1}, dice.Bits()},
                 {0.65f, 0.45f, 0.62f});
}

/// Cargo set down on the quay between the street and the cranes' rails, in the gaps the cranes and the jumps
/// leave; now and then a forklift drawn beside it.
void QuayCargo(LayoutBuilder& b) {
    const float z = b.P.DockStreetZ - Profile(StreetKind::Street).RoadHalfWidth() - CargoFromRoad;
    Dice dice(5150);
    int group = 0;
    for (float x : {70.0f, 96.0f, 136.0f, 166.0f, 224.0f, 288.0f, 346.0f, 368.0f, 432.0f, 470.0f}) {
        const Rect spread{{x - 3.0f, z - 0.7f}, {x + 3.8f + 3.2f, z + 0.7f}};  // the forklift's room included
        if (InLandingLane(b, spread.Min.x) || InLandingLane(b, spread.Max.x) || NearCrane(b, spread.Min.x) ||
            NearCrane(b, spread.Max.x) || !b.IsClear(spread))
            continue;
        CargoGroup(b, {x, StreetY, z}, dice);
        if (group++ % 3 == 1) b.AddProp({PropKind::Forklift, {x + 6.2f, StreetY, z}, -90, {1, 1, 1}});
    }
}

/// True on yard ground at the given height: off the road, which lies level with the docks' yards.
bool OnYard(const Layout& city, Vec2 p, float height) {
    const Surface* ground = city.GroundAt(p);
    return ground && ground->Kind != SurfaceKind::Road && std::abs(ground->HeightAt(p) - height) < 0.05f;
}

/// The dock district's warehouses get loading doors on their street sides, each with its bay painted on the yard
/// in front. Wall and paint only: the avenue past them is the jumps' way to the channel.
void WarehouseFronts(LayoutBuilder& b) {
    constexpr float doorWidth = 4.2f, doorHeight = 4.6f, doorSpacing = 12.0f, bayLength = 7.0f;
    const Vec3 paints[] = {C::Hex(0x8d99a6), C::Hex(0x1f8f8f), C::Hex(0xd8d4cc), C::Hex(0x2a6496)};
    int shed = 0;
    for (const Building& house : b.Out.Buildings) {
        if (house.Kind != District::Docks || house.Style != Facade::Shed) continue;
        const Rect& r = house.Footprint;
        const Vec3 paint = paints[size_t(shed++) % 4];
        struct Face {
            uint8_t side;
            Vec2 from, to, out;
        };
        const Face faces[] = {{SouthSide, r.Min, {r.Max.x, r.Min.y}, {0, -1}},
                              {EastSide, {r.Max.x, r.Min.y}, r.Max, {1, 0}},
                              {NorthSide, r.Max, {r.Min.x, r.Max.y}, {0, 1}},
                              {WestSide, {r.Min.x, r.Max.y}, r.Min, {-1, 0}}};
        for (const Face& face : faces) {
            if (!(house.StreetSides & face.side)) continue;
            const float length = glm::length(face.to - face.from);
            const int doors = std::max(1, int((length - 4) / doorSpacing));
            const Vec2 along = (face.to - face.from) / length;
            const float yaw = std::atan2(face.out.x, face.out.y) * engine::kRad2Deg;
            for (int n = 0; n < doors; n++) {
                const Vec2 at = face.from + along * (length * (float(n) + 0.5f) / float(doors));
                b.AddProp({PropKind::RollerDoor, {at.x, house.Base, at.y}, yaw, {doorWidth, doorHeight, 1}, 0, paint});
                // The bay runs out to the road's edge or its own length, whichever is nearer.
                float reach = 0.6f;
                while (reach < bayLength && OnYard(b.Out, at + face.out * (reach + 0.5f), house.Base)) reach += 0.5f;
                for (float s : {-0.5f, 0.5f}) {
                    const Vec2 edge = at + along * (s * (doorWidth + 1.6f));
                    AddPaint(b, edge + face.out * 0.3f, edge + face.out * reach, house.Base, 0.15f, C::LaneWhite);
                }
                AddPaint(b, at - along * (doorWidth / 2) + face.out * 1.2f,
                         at + along * (doorWidth / 2) + face.out * 1.2f, house.Base, 0.2f, C::Gold);
            }
        }
    }
}

void DockStreet(LayoutBuilder& b) {
    QuayBollards(b);
    YardMasts(b);
    QuayCargo(b);
    WarehouseFronts(b);
}

/// A booth beside the gate and a barrier raised over its lane, sandbags on the other side.
void BaseGate(LayoutBuilder& b, const BaseGrounds& base) {
    const float inside = base.Yard.Max.y, x = base.GateX, open = base.GateWidth / 2;
    AddSolidProp(b,
                 {PropKind::GuardBooth,
                  {x + open + 4.0f, SidewalkY, inside - 2.6f},
                  -90,
                  {2.6f, 2.6f, 2.6f},
                  0,
                  C::Hex(0xd8d0b0)},
                 {1.3f, 1.3f, 1.3f}, L::ComplexStaticObject);
    b.AddProp({PropKind::BoomBarrier,
               {x + base.LaneWidth / 2 + 1.0f, SidewalkY, inside - 1.2f},
               180,
               {base.LaneWidth, 1, 1}});
    // A U of sandbags, its open side to the wall.
    const float west = x - open - 8.0f, east = x - open - 3.0f, front = inside - 4.5f;
    const float high = 1.0f, thick = 0.6f;
    AddSolidProp(b, {PropKind::Sandbags, {(west + east) / 2, SidewalkY, front}, 90, {east - west, high, thick}, 1},
                 {thick / 2, high / 2, (east - west) / 2});
    for (float side : {west, east})
        AddSolidProp(b,
                     {PropKind::Sandbags,
                      {side, SidewalkY, (front + inside) / 2},
                      0,
                      {inside - front - 0.6f, high, thick},
                      uint32_t(side)},
                     {thick / 2, high / 2, (inside - front - 0.6f) / 2});
}

// Half sizes of the base's vehicles' boxes (m: across, up, along), round their drawn bodies.
constexpr Vec3 TruckHalf{1.25f, 1.6f, 3.7f};
constexpr Vec3 JeepHalf{0.9f, 0.95f, 2.05f};
constexpr float FlagPoleHalfWidth = 0.1f;  // m

/// A row of trucks in painted bays, from `first` along +x, their cabs towards `facing` (+1 north, -1 south).
void TruckRow(LayoutBuilder& b, Vec2 first, int count, float facing) {
    constexpr float bay = 8.0f, reach = 4.5f;  // m: a bay's width, and from its middle to either end
    for (int n = 0; n < count; n++)
        AddSolidProp(b,
                     {PropKind::ArmyTruck,
                      {first.x + bay * float(n), SidewalkY, first.y},
                      facing > 0 ? 0.0f : 180.0f,
                      {1, 1, 1},
                      uint32_t(n)},
                     TruckHalf);
    for (int n = 0; n <= count; n++) {
        const float x = first.x + bay * (float(n) - 0.5f);
        AddPaint(b, {x, first.y - reach}, {x, first.y + reach}, SidewalkY, 0.15f, C::LaneWhite);
    }
    const float back = first.y - facing * reach;
    AddPaint(b, {first.x - bay / 2, back}, {first.x + bay * (float(count) - 0.5f), back}, SidewalkY, 0.15f,
             C::LaneWhite);
}

/// Trucks in bays each side of the cross lane, facing it, and two jeeps by the headquarters' door; the base's guards
/// walk between them.
void MotorPool(LayoutBuilder& b, const BaseGrounds& base) {
    const Rect& yard = base.Yard;
    const float lane = base.LaneWidth / 2;
    TruckRow(b, {yard.Min.x + 27, base.CrossZ - lane - 30}, 5, 1);
    TruckRow(b, {base.GateX + 22, base.CrossZ + lane + 8}, 4, -1);
    for (float dz : {-28.0f, -22.0f})
        AddSolidProp(b, {PropKind::Jeep, {yard.Min.x + 25, SidewalkY, base.CrossZ - dz}, 90, {1, 1, 1}}, JeepHalf);
}

/// Flags before the headquarters, which face east onto the yard; only their poles stand in the way.
void Flags(LayoutBuilder& b, const BaseGrounds& base) {
    const Vec3 colours[] = {C::Hex(0x27548f), C::Hex(0x2f8a57), C::Red};
    constexpr float height = 9.0f;  // m
    for (int n = 0; n < 3; n++)
        AddSolidProp(b,
                     {PropKind::FlagPole,
                      {base.Yard.Min.x + 25, SidewalkY, -49.0f + 4.0f * float(n)},
                      90,
                      {1, height, 1},
                      0,
                      colours[n]},
                     {FlagPoleHalfWidth, height / 2, FlagPoleHalfWidth});
}

/// A camp of tents in the yard's north-east corner, clear of the helipad.
void Camp(LayoutBuilder& b, const BaseGrounds& base) {
    const Vec2 corner(base.Yard.Max.x - 12.0f, base.Yard.Max.y - 9.0f);
    for (int col = 0; col < 2; col++)
        for (int row = 0; row < 2; row++) {
            const Vec2 at = corner - Vec2(8.0f * float(col), 11.0f * float(row));
            AddSolidProp(b, {PropKind::Tent, {at.x, SidewalkY, at.y}, 0, {7, 2.6f, 5}}, {2.5f, 1.3f, 3.5f});
        }
}

/// Stores stacked before the westmost shed and round the fuel tanks, and the fuel tanks' fence.
void Stores(LayoutBuilder& b, const BaseGrounds& base) {
    const Rect& yard = base.Yard;
    Dice dice(880);
    const float shedFront = yard.Min.y + 40;  // the sheds' doors face north
    CargoGroup(b, {yard.Min.x + 45, SidewalkY, shedFront + 2.2f}, dice);
    CargoGroup(b, {yard.Min.x + 58, SidewalkY, shedFront + 2.2f}, dice);
    const Rect fuel{{yard.Min.x + 4.5f, yard.Min.y + 9}, {yard.Min.x + 20, yard.Min.y + 30}};
    const Vec2 corners[] = {{fuel.Min.x, fuel.Max.y}, fuel.Min, {fuel.Max.x, fuel.Min.y}, fuel.Max};
    for (int i = 0; i < 3; i++) {  // open to the north, where the tankers come in
        const Vec2 a = corners[i], c = corners[i + 1], mid = (a + c) * 0.5f, d = c - a;
        const float yaw = std::atan2(d.x, d.y) * engine::kRad2Deg, length = glm::length(d);
        AddSolidProp(b, {PropKind::Fence, {mid.x, SidewalkY, mid.y}, yaw, {length, 2.0f, 0.1f}, 0, C::Iron},
                     {0.05f, 1.0f, length / 2});
    }
    CargoGroup(b, {fuel.Max.x + 3.5f, SidewalkY, fuel.Min.y + 3}, dice, 90);
}

void BaseYard(LayoutBuilder& b) {
    const BaseGrounds base = BaseGroundsOf(b);
    BaseGate(b, base);
    MotorPool(b, base);
    Flags(b, base);
    Camp(b, base);
    Stores(b, base);
    const Vec3 pad = Place("Helipad").Point;
    b.AddProp({PropKind::Windsock, {pad.x + 14, SidewalkY, pad.z - 10}, 90, {1, 6, 1}});
}

}  // namespace

void DressYards(LayoutBuilder& b) {
    DockStreet(b);
    BaseYard(b);
}

}  // namespace Content::City::Detail
