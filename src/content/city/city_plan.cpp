#include "content/city/city_plan.h"

#include <stdexcept>

namespace Content::City {

namespace {

constexpr float BeachSlope = 0.12f;  ///< m of drop per m of sand
/// Height of the sand `d` m out from the promenade's edge.
constexpr float BeachHeight(float d) { return SidewalkY - BeachSlope * d; }

Plan MakePlan() {
    using K = StreetKind;
    Plan p;
    //            0     1     2     3     4     5    6    7   8    9   10   11   12   13   14
    p.LinesX = {-498, -430, -370, -300, -230, -160, -90, -20, 50, 120, 190, 260, 330, 400, 475};
    p.KindX = {K::Street, K::Street, K::Street, K::Street, K::Street, K::Street, K::Street, K::Avenue,
               K::Street, K::Street, K::Street, K::Avenue, K::Street, K::Street, K::Street};
    //           0    1   2   3    4     5     6     7     8     9
    p.LinesZ = {197, 125, 60, -5, -70, -135, -200, -265, -330, -395};
    p.KindZ = {K::Street, K::Street, K::Street, K::Avenue, K::Street,
               K::Street, K::Avenue, K::Street, K::Street, K::Street};
    // One letter per block, rows from north to south; see District.
    p.Districts = {
        "HHOMMCMMNNNHHH",  // 197..125: homes, mafia villa, north harbour
        "OOOMMTTTCHHHHH",  // 125..60: old town, towers, garage and dealer
        "OCOMMTCTTHCHHH",  // 60..-5: metro square, arcade, hospital
        "OCCCMTTCMMCXXX",  // -5..-70: landing square, mentor's house, an empty caged court, metro, police, base
        "OOOBBTTTMMMXXX",  // -70..-135: Blacktown begins
        "HHMBBMPPBMMXXX",  // -135..-200: the park, the gang hangout east of it
        "HHMBCMPPMMMHHS",  // -200..-265: the eastern beach begins
        "PHHMMMMMMMCDDS",  // -265..-330: the springboard loop, the arena, the docks
        "HHHMMHHHMDDDDS",  // -330..-395
    };
    p.Lots = {
        {LotUse::MafiaDen, 5, 0},      {LotUse::HarbourQuay, 8, 0}, {LotUse::HarbourQuay, 9, 0},
        {LotUse::HarbourQuay, 10, 0},  {LotUse::CarDealer, 8, 1},   {LotUse::MetroStation, 1, 2},
        {LotUse::Arcade, 6, 2},        {LotUse::Hospital, 10, 2},   {LotUse::Square, 1, 3},
        {LotUse::MentorHouse, 2, 3},   {LotUse::GangHangout, 3, 3}, {LotUse::GangHangout, 8, 5},
        {LotUse::MetroStation, 7, 3},  {LotUse::Pizzeria, 8, 3},    {LotUse::PoliceStation, 10, 3},
        {LotUse::MilitaryBase, 11, 3}, {LotUse::Blacktown, 4, 6},   {LotUse::Arena, 10, 7},
        {LotUse::DockYard, 11, 7},     {LotUse::DockYard, 12, 7},   {LotUse::MetroStation, 9, 8},
        {LotUse::MetroStation, 11, 1}, {LotUse::Landmark, 6, 0},
    };
    p.Gaps = {
        {false, 0, 1, 3},  // a dead end at the north cliff, between two bends
        {true, 12, 3, 6},  // the military base is one walled lot
        {true, 13, 3, 6},   {false, 4, 11, 14},
        {false, 5, 11, 14}, {false, 6, 6, 8},  // the park runs on across the old cross street
        {true, 14, 6, 9},                      // the eastern beach
        {false, 7, 13, 14}, {false, 8, 13, 14},
        {false, 9, 13, 14}, {false, 3, 1, 2},  // the landing square
        {true, 7, 0, 1},                       // the main avenue ends at the landmark tower
    };
    p.RaceOnly = {{false, 9, 0, 1}};
    p.ElevatedLine = 10;
    p.RampNorthLine = 1;
    p.RampSouthLine = 8;
    p.RampLength = 100;
    p.Channel = {{62, -445}, {IslandMaxX, -410}};
    p.DockStrip = {{41.5f, IslandMinZ}, {490, -445}};
    p.DockStreetZ = -465;
    p.BridgeLinesX = {9, 12};
    p.Beaches = {
        {"SouthwesternBeach", {{IslandMinX, IslandMinZ}, {-306, -403.5f}}, {0, -1}},
        {"SouthBeach", {{-294, IslandMinZ}, {41.5f, -403.5f}}, {0, -1}},
        {"EasternBeach", {{408.5f, -410}, {IslandMaxX, -208.5f}}, {1, 0}},
    };
    // Three on the channel's north quay, jumping south over the water to the docks; one on the beach loop.
    p.Springboards = {
        {{190, SidewalkY + 1.8f, -409.2f}, {0, -1}, 9.0f, 9.0f},
        {{256, SidewalkY + 1.8f, -409.2f}, {0, -1}, 9.0f, 9.0f},  // in line with the avenue's southbound lanes
        {{400, SidewalkY + 1.8f, -409.2f}, {0, -1}, 9.0f, 9.0f},
        {{-464, StreetY + 1.2f, -395}, {1, 0}, 8.0f, 6.0f, 1.2f},
    };

    // The parked cars' bays, each filled in this order by its car.
    p.LayBys = {
        {true, 3, -60, 1, true}, {false, 4, -350, 1}, {true, 7, 38, -1},    {false, 3, 215, -1},  {false, 4, 225, 1},
        {false, 3, -262, -1},    {true, 9, 88, -1},   {true, 9, -56, -1},   {false, 4, -322, -1}, {false, 4, -280, 1},
        {false, 4, -250, -1},    {false, 4, -205, 1}, {true, 2, -50, 1},    {true, 2, -25, -1},   {true, 2, -110, -1},
        {true, 3, -35, -1},      {true, 3, -112, 1},  {true, 4, -40, 1},    {true, 4, -100, -1},  {false, 3, -340, 1},
        {false, 3, -265, -1},    {false, 5, -335, 1}, {false, 5, -262, -1}, {true, 5, -40, 1},    {true, 5, -100, -1},
        {false, 3, -190, 1},
    };

    using L = PlaceLevel;
    p.Places = {
        // Quest givers and the points the quests name.
        {"RaceClub", {474.2f, 2.26f, 110.23f}, L::Street, 4},
        {"MentorRoof", {-330, 12.3f, -38.7f}, L::Roof, 1.5f},
        {"MentorRoofEdge", {-357.53f, 12.3f, -29}, L::Roof, 1.5f},
        {"MentorRoofCorner", {-355, 12.2f, -30}, L::Roof, 1.5f},
        {"MentorRoofGoal", {-357.53f, 12.3f, -31.15f}, L::Roof, 1.5f},
        {"Redezur", {-125.67f, 1.8f, 98.98f}, L::Street, 3},
        {"MrVured", {111.54f, 1.8f, 188.63f}, L::Street, 3},
        {"Voda", {-176.25f, 1.8f, -24.62f}, L::Street, 3},
        {"Dodi", {-246.27f, 1.8f, -87.88f}, L::Street, 3},
        {"DragStart", {170.76f, 1.8f, -73.39f}, L::Street, 3},
        {"WestRaceStart", {-498.231f, 2.22f, -300.55f}, L::Street, 3},
        {"JumpStart", {204.2238f, 1.5678f, -458.3584f}, L::Street, 3},
        {"Doz", {111.7f, 1.8f, 97.27f}, L::Street, 3},
        {"DropOff", {112.46f, 1.8f, 81.24f}, L::Street, 6},
        {"Vuved", {-35.88f, 1.8f, -154.57f}, L::Street, 3},
        {"Pizzeria", {111.95f, 1.8f, -64.3f}, L::Street, 3},
        {"ArenaForecourt", {224.45f, ArenaFloorY, -292.06f}, L::Sunken, 3},
        {"ArenaDoor", {239.81f, ArenaFloorY, -295.57f}, L::Sunken, 1.5f},
        // Places the quests and the other systems send the player to.
        {"HeroStart", {-293, SidewalkY, -47}, L::Street, 2},
        {"AmmoCounter", {-308.2f, SidewalkY, -48}, L::Street, 2.5f},
        {"MainStreet", {-9, SidewalkY, 27.5f}, L::Street, 2},
        {"RoofHopWest", {-349, 15.6f, -53}, L::Roof, 1.5f},
        {"RoofHopEast", {-316, 18.9f, -50}, L::Roof, 1.5f},
        {"RoofHopNorth", {-316, 18.9f, -32}, L::Roof, 1.5f},
        {"Blacktown", {-265, SidewalkY, -141}, L::Street, 3},
        {"BlacktownYard", {-265, SidewalkY, -168}, L::Street, 8},
        {"TrashCans", {-200, SidewalkY, -214}, L::Street, 4},
        {"MafiaDenGate", {-125, SidewalkY, 137}, L::Street, 4},
        {"MafiaDen", {-125, SidewalkY, 148}, L::Street, 6},
        {"GangHangout", {85, SidewalkY, -167.5f}, L::Street, 9},
        {"MilitaryBase", {312, SidewalkY, -45}, L::Street, 8},
        {"Helipad", {430, SidewalkY, -60}, L::Street, 9},
        {"TankPark", {360, SidewalkY, -133}, L::Street, 6},
        {"ProvingGround", {405, SidewalkY, -110}, L::Street, 10},
        {"LandingSquare", {-400, SidewalkY, -40}, L::Street, 11},
        {"PoliceStation", {227, SidewalkY, -57}, L::Street, 4},
        {"Hospital", {227, SidewalkY, 12}, L::Street, 4},
        {"Garage", {92, SidewalkY, 92}, L::Street, 5},
        {"Arcade", {-30, SidewalkY, 27.5f}, L::Street, 2},
        {"MetroOldTown", {-400, SidewalkY, 22}, L::Street, 2},
        {"MetroTowers", {17, SidewalkY, -34}, L::Street, 2},
        {"MetroEast", {295, SidewalkY, 84}, L::Street, 2},
        {"MetroDocks", {155, SidewalkY, -370}, L::Street, 2},
        {"NorthHarbour", {155, SidewalkY, 203}, L::Street, 4},
        {"SouthDocks", {300, SidewalkY, -476}, L::Street, 3},
        {"SouthBeach", {-120, BeachHeight(20) + 0.1f, -423.5f}, L::Street, 4},
        {"SouthwesternBeach", {-420, BeachHeight(20) + 0.1f, -423.5f}, L::Street, 4},
        {"EasternBeach", {428.5f, BeachHeight(20) + 0.1f, -300}, L::Street, 4},
        {"Park", {-50, SidewalkY, -200}, L::Street, 2},
        {"ChannelLanding", {260, StreetY, -465}, L::Street, 3},
        {"Skyway", {190, ElevatedY, -100}, L::Elevated, 3},
        // Doors and a window for the delivery round.
        {"DeliveryDoor", {30, SidewalkY, 131}, L::Street, 1.5f},
        {"DeliveryDoorEast", {300, SidewalkY, 66}, L::Street, 1.5f},
        {"DeliveryWindow", {-60, SidewalkY, -64}, L::Street, 1.5f},
        {"DeliveryBackDoor", {-72, SidewalkY, -64}, L::Street, 1.5f},
    };
    return p;
}

}  // namespace

const StreetProfile& Profile(StreetKind kind) {
    static const StreetProfile street{1, 0.0f, 0.0f};
    static const StreetProfile avenue{2, 2.0f, 60.0f};
    static const StreetProfile elevated{2, 1.0f, 90.0f};
    switch (kind) {
        case StreetKind::Avenue:
            return avenue;
        case StreetKind::Elevated:
            return elevated;
        case StreetKind::Street:
            break;
    }
    return street;
}

const Plan& CityPlan() {
    static const Plan plan = MakePlan();
    return plan;
}

const NamedPlace& Place(std::string_view name) {
    for (const NamedPlace& place : CityPlan().Places)
        if (place.Name == name) return place;
    throw std::out_of_range("no city place named " + std::string(name));
}

District DistrictAt(int i, int j) {
    const Plan& plan = CityPlan();
    if (j < 0 || j >= int(plan.Districts.size()) || i < 0 || i >= int(plan.Districts[j].size())) return District::Sea;
    return District(plan.Districts[j][i]);
}

MetroStationShape MetroStationAt(const NamedPlace& entrance) {
    constexpr float kStairLength = 12, kStairWidth = 4, kCourtLength = 9, kCourtHalfWidth = 5;
    const Vec2 top(entrance.Point.x, entrance.Point.z);
    MetroStationShape shape;
    shape.Court = {{top.x + kStairLength, top.y - kCourtHalfWidth},
                   {top.x + kStairLength + kCourtLength, top.y + kCourtHalfWidth}};
    shape.Stair = {{top.x, top.y - kStairWidth / 2}, {top.x + kStairLength, top.y + kStairWidth / 2}};
    shape.FloorY = -2.6f;
    return shape;
}

float BeachSurface(float distanceFromPromenade) { return BeachHeight(distanceFromPromenade); }

}  // namespace Content::City
