#pragma once
// Everything the plan implies, worked out once: street pieces, ground surfaces, blocks, buildings, props and the
// solid boxes. Meshes, colliders, the navigation bake, the road graphs and the map picture all read this.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/city/city_plan.h"

namespace Content::City {

using engine::Quat;

/// A centre line of drivable road between two street nodes.
struct StreetPiece {
    Vec3 A, B;
    StreetKind Kind = StreetKind::Street;
    bool Traffic = true;  ///< false on the race-only loop
    bool Bridge = false;  ///< carried over water
    float Grade() const { return B.y - A.y; }
};

/// Deck: a drivable ramp (springboards); Skyway: the elevated road; Roof: a roof walked on.
enum class SurfaceKind { Road, Sidewalk, Lot, Lawn, Yard, Quay, Sand, Pit, Stairs, Deck, Bridge, Skyway, Roof };

/// A piece of walkable ground over a rectangle, level or rising along one axis.
struct Surface {
    Rect Area;
    float Height = 0;  ///< at the low edge of a slope, or everywhere when level
    float Rise = 0;    ///< m gained across the rectangle along `Axis`
    int Axis = 1;      ///< 0: x, 1: z
    bool RiseTowardsMin = false;
    float Thickness = 1.0f;  ///< m of solid below the top
    SurfaceKind Kind = SurfaceKind::Lot;
    float HeightAt(Vec2 p) const;
    float Top() const { return Height + (Rise > 0 ? Rise : 0); }
};

/// Which sides of a block or building face a street, as bits.
enum StreetSide : uint8_t { SouthSide = 1, EastSide = 2, NorthSide = 4, WestSide = 8 };

struct Block {
    int Col = 0, Row = 0;
    District Kind = District::Midtown;
    std::optional<LotUse> Use;
    Rect Kerb;  ///< inside the road edges: sidewalks and lot
    Rect Lot;   ///< inside the sidewalks
    uint8_t StreetSides = 0;
};

enum class Facade { Shutters, Arched, Brick, Plain, Glass, Piers, Shed, Villa };
enum class RoofKind { Flat, Hip, Deck };

struct Building {
    Rect Footprint;
    float Base = SidewalkY;
    float Top = 0;   ///< roof surface (eaves for a hip roof)
    int Floors = 1;  ///< above the shop storey
    Facade Style = Facade::Plain;
    RoofKind Roof = RoofKind::Flat;
    uint8_t StreetSides = 0;  ///< sides dressed as street fronts
    bool Shops = false;       ///< a shop storey on the street sides
    Vec3 Wall{1}, Accent{1}, RoofColour{1};
    uint32_t Seed = 0;
    District Kind = District::Midtown;
};

/// The narrower tier and cap on a tall tower's roof.
struct Crown {
    Rect Area;          ///< the tier's footprint
    float TierTop = 0;  ///< its flat top
    float CapTop = 0;   ///< tip of the pyramid cap (or of the mast)
    bool Pyramid = false;
};
/// A tower's crown, or none for ordinary buildings.
std::optional<Crown> CrownOf(const Building& b);

inline constexpr float CraneGauge = 6.0f;  ///< m between a quay crane's shore and sea rails

enum class PropKind {
    Tree,
    Palm,
    Lamp,
    Bench,
    Planter,
    Bin,
    Hydrant,
    TrafficLight,
    Sign,
    Parasol,
    LowWall,
    HighWall,
    Fence,
    Container,
    Dumpster,
    Bollard,
    Pillar,
    Crane,
    Shrub,
    MetroSign,
    Ship,
    Springboard,
    ClockTower,
    Lighthouse,
    Pond,
    Paint,       ///< a line painted on the ground along its yaw: Size.x long, Size.z wide
    WatchTower,  ///< a guard's tower on Size.x-square legs, Size.y to its roof
    Tyres,       ///< a stack of old tyres, Size.y high
    FuelTank,    ///< a fuel tank lying along its yaw on cradles, Size.x long
    Sailboat,    ///< a yacht moored at a pier, bow along its yaw, at the water's level
    // Yard dressing at the docks and the base; see DressYards for which of them are solid.
    Floodlight,   ///< a yard's lamp mast, Size.y to its lamps, facing along its yaw
    Pallets,      ///< wooden pallets stacked Size.y high
    Crates,       ///< two or three wooden crates, one on the others
    Drums,        ///< a group of oil drums
    Forklift,     ///< forks along its yaw
    GuardBooth,   ///< a sentry's hut, its window wall facing along its yaw
    BoomBarrier,  ///< a striped arm raised over a gateway, Size.x long, pivoting on its post
    Sandbags,     ///< a wall of bags Size.x long and Size.y high
    ArmyTruck,    ///< a covered lorry, cab along its yaw
    Jeep,         ///< an open utility car, bonnet along its yaw
    Tent,         ///< a ridge tent, ridge along its yaw, Size as its length, height, width
    FlagPole,     ///< Size.y tall, its flag in the prop's colour
    Windsock,     ///< by a helipad, the sock blowing along its yaw
    MooringLine,  ///< a rope from At to At + Size, sagging between
    RollerDoor,   ///< a warehouse's loading door on its wall, facing along its yaw, Size.x wide and Size.y high
};

struct Prop {
    PropKind Kind;
    Vec3 At;
    float Yaw = 0;  ///< degrees, 0 faces +z
    Vec3 Size{1};   ///< for walls and fences: length, height, depth
    uint32_t Seed = 0;
    Vec3 Colour{1};
};

/// A static collider box with its layer.
struct SolidBox {
    Vec3 Centre;
    Vec3 Half;
    Quat Rotation = engine::kIdentity;
    int Layer = 0;
};

/// A parking bay as built: its ground and where its car stands.
struct LayBySpot {
    Rect Area;
    Vec3 Park;        ///< the car's middle, on the bay's road surface
    float Yaw = 0;    ///< degrees: facing with the traffic of the lane beside it
    Vec2 Inward{0};   ///< unit, from the kerb into the sidewalk
    size_t Wish = 0;  ///< its place in the plan's list
};

/// A bound of a solid box's footprint on the ground.
Rect SolidFootprint(const SolidBox& s);

struct LayoutIndex;

/// The derived city.
struct Layout {
    std::vector<StreetPiece> Streets;
    std::vector<Surface> Ground;  ///< disjoint, in no particular order
    std::vector<Surface> Decks;   ///< over the ground: elevated road, ramps, bridges' decks, roofs walked on
    std::vector<Block> Blocks;
    std::vector<Building> Buildings;
    std::vector<Prop> Props;
    std::vector<SolidBox> Solids;  ///< buildings, walls, props, pillars: everything but the ground
    /// Solids that their owners build in the scene with parts of their own (the garage's shed): the walking mesh
    /// goes round them, the spot checks count them, the city makes no collider for them.
    std::vector<SolidBox> PlacedSolids;
    std::vector<Rect> Water;        ///< open water rectangles at sea level (sea and channel)
    std::vector<LayBySpot> LayBys;  ///< in the plan's order; a wish that fits no sidewalk is left out

    /// Height of the ground alone (no decks) at (x, z); -inf off the ground.
    float TerrainAt(Vec2 p) const;
    /// The ground piece at (x, z), or null off the ground.
    const Surface* GroundAt(Vec2 p) const;
    /// Highest walkable surface at or below `p.y + step`, -inf when there is none.
    float SurfaceBelow(Vec3 p, float step = 0.05f) const;
    /// True when a standing figure of `radius` and `height` at `feet` overlaps a solid box of either list.
    bool Obstructed(Vec3 feet, float radius, float height) const;
    /// Block at a cell, or null.
    const Block* BlockAt(int col, int row) const;

    /// Buckets for the queries above; rebuild after changing the lists.
    void BuildIndex();
    std::shared_ptr<const LayoutIndex> Index;
};

/// The city's one layout, worked out on first use.
const Layout& CityLayout();

/// Height a car stands at on any street piece or deck at (x, z) nearest to `y`.
float RoadHeightAt(const Layout& layout, Vec2 p, float y);

}  // namespace Content::City
