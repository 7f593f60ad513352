#pragma once
// The one table the whole city comes from: street lines, districts, special lots and named places.
// Meshes, colliders, navigation, road graphs, lights, the map picture and quest points all read it.
#include <array>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Content::City {

using engine::Vec2;
using engine::Vec3;

// Heights (m).
inline constexpr float StreetY = 1.5f;      ///< road surface
inline constexpr float KerbHeight = 0.16f;  ///< sidewalks and lots stand this much above the road
inline constexpr float SidewalkY = StreetY + KerbHeight;
inline constexpr float SeaLevel = -4.0f;  ///< the water volumes' surface
inline constexpr float SeaBedY = -16.0f;  ///< open sea floor, out of every car's reach
inline constexpr float ChannelBedY = -11.0f;
inline constexpr float ElevatedY = 14.0f;     ///< deck of the elevated road
inline constexpr float RoofLimitY = 90.0f;    ///< nothing stands higher
inline constexpr float ArenaFloorY = -2.86f;  ///< the sunken arena forecourt

// Sizes (m).
inline constexpr float LaneWidth = 3.0f;
inline constexpr float Gutter = 0.5f;  ///< asphalt beyond the outer lane, each side
inline constexpr float SidewalkWidth = 5.0f;
inline constexpr float Storey = 3.3f;
inline constexpr float ShopStorey = 4.4f;
inline constexpr float Bay = 3.2f;

/// The island's outline (x, z) and the world's walls around it.
inline constexpr float IslandMinX = -520, IslandMaxX = 500, IslandMinZ = -480, IslandMaxZ = 210;
inline constexpr float WorldMinX = -620, WorldMaxX = 600, WorldMinZ = -580, WorldMaxZ = 310;
/// The sector grid laid over it: 12 x 12 sectors of 100, centred on the origin.
inline constexpr int SectorLineCount = 12;
inline constexpr float SectorSize = 100.0f;

enum class District : char {
    Sea = '~',
    Towers = 'T',
    Midtown = 'M',
    OldTown = 'O',
    Blacktown = 'B',
    Homes = 'H',
    Park = 'P',
    Docks = 'D',
    Harbour = 'N',  ///< the north port
    Military = 'X',
    Beach = 'S',  ///< sand down to the sea
    Civic = 'C',  ///< police, hospital, arena and other lots with one big building
};

enum class StreetKind { Street, Avenue, Elevated };

/// Lanes and sizes of one kind of street.
struct StreetProfile {
    int LanesEachWay = 1;
    float Median = 0.0f;      ///< m, between the two directions
    float SpeedLimit = 0.0f;  ///< km/h; 0 is no limit
    float RoadHalfWidth() const { return LanesEachWay * LaneWidth + Median / 2 + Gutter; }
    float HalfWidth() const { return RoadHalfWidth() + SidewalkWidth; }
};
const StreetProfile& Profile(StreetKind kind);

/// An axis-aligned rectangle on the ground plane (x, z).
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    Rect Grown(float by) const { return {Min - by, Max + by}; }
};

/// What a named place is for; street-level places must be reachable on foot from the start.
enum class PlaceLevel { Street, Roof, Sunken, Elevated };

struct NamedPlace {
    std::string_view Name;
    Vec3 Point;
    PlaceLevel Level = PlaceLevel::Street;
    float ClearRadius = 2.5f;  ///< m kept free of buildings and props
};

/// A lot given over to one purpose; the generic buildings stay off it.
enum class LotUse {
    MentorHouse,
    MafiaDen,
    GangHangout,
    Blacktown,
    PoliceStation,
    Hospital,
    CarDealer,
    Pizzeria,
    Arcade,
    MetroStation,
    Arena,
    MilitaryBase,
    HarbourQuay,
    DockYard,
    Landmark,
    Square,
};

/// A whole block given to one use: the cell east of x line `Col` and south of z line `Row`.
struct SpecialLot {
    LotUse Use;
    int Col = 0, Row = 0;
};

/// A ramp cars jump from, rising along `Direction` to its lip at `Lip` (street level below it).
struct Springboard {
    Vec3 Lip;
    Vec2 Direction{0, 1};
    float Length = 9.0f;  ///< m of ramp before the lip
    float Width = 5.0f;
    float Rise = 1.8f;  ///< m the lip stands above the road
};

/// A bay at road level cut into the sidewalk at the kerb, where one car parks out of the lanes.
struct LayBy {
    bool OnXLine;  ///< true: beside a north-south street (x line); false: an east-west one (z line)
    int Line;
    float Along;  ///< m along the street to the bay's middle, as wished; the layout slides it to fit its block
    float Side;   ///< -1 or +1 of the centre line
    /// Its car stands at the back of the bay with its nose turned out toward the lane, so that driving straight
    /// on takes it into the street: the start's car, the first a new player gets into.
    bool NoseOut = false;
};
inline constexpr float LayByLength = 12.0f;
inline constexpr float LayByDepth = 2.3f;

/// The street lines: every x line is a north-south street, every z line an east-west one.
struct Plan {
    std::vector<float> LinesX;
    std::vector<float> LinesZ;
    std::vector<StreetKind> KindX;  ///< one per x line
    std::vector<StreetKind> KindZ;
    /// Districts, one row per z band from north to south, one letter per x band.
    std::vector<std::string_view> Districts;
    /// A run of one street line between two crossing lines.
    struct Run {
        bool AlongX;  ///< true: x line `Line` between z lines From and To; false: z line between x lines
        int Line, From, To;
    };
    std::vector<Run> Gaps;      ///< street pieces left out: squares, the base, the beach
    std::vector<Run> RaceOnly;  ///< drivable, but traffic keeps off (the springboard loop)
    std::vector<SpecialLot> Lots;
    std::vector<NamedPlace> Places;
    std::vector<Springboard> Springboards;
    /// Elevated road: along x line `ElevatedLine`, ramps from z line RampNorth and to RampSouth.
    int ElevatedLine = 0;
    int RampNorthLine = 0, RampSouthLine = 0;
    float RampLength = 100.0f;  ///< m
    /// The south docks: a strip beyond the channel, with its own street.
    Rect Channel;
    Rect DockStrip;
    float DockStreetZ = 0;
    std::vector<int> BridgeLinesX;  ///< x lines carried over the channel
    struct Beach {
        std::string_view Name;
        Rect Area;
        Vec2 Downhill;  ///< unit direction towards the sea
    };
    std::vector<Beach> Beaches;  ///< sand sloping from the promenade into the sea
    std::vector<LayBy> LayBys;   ///< near the hero's start first, then by the places people go
};

/// The city's one plan, built once.
const Plan& CityPlan();

/// A named place by name; throws std::out_of_range for an unknown name.
const NamedPlace& Place(std::string_view name);

/// The metro stations' entrance places.
inline constexpr std::array<std::string_view, 4> MetroStationPlaces = {"MetroOldTown", "MetroTowers", "MetroDocks",
                                                                       "MetroEast"};

/// A metro station's sunken court with its doors, and the stair that runs east down to it from the entrance.
struct MetroStationShape {
    Rect Court;
    Rect Stair;
    float FloorY = 0;
};
MetroStationShape MetroStationAt(const NamedPlace& entrance);

/// Height of beach sand `distance` m out from the promenade's edge.
float BeachSurface(float distance);

/// District letter of the cell east of x line i and south of z line j, or Sea outside the table.
District DistrictAt(int i, int j);

}  // namespace Content::City
