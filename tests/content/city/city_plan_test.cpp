/*
 * Checks the city as data, without drawing it: its named places, streets, sidewalks, map picture,
 * bounds and baked navigation mesh. The tests take the shared layout, plan and graphs from
 * accessor functions and probe them at sampled points, asking how high the ground is and whether a
 * body of a given size fits there. Reachability is tested twice, by a flood fill over a one metre
 * grid and by paths on the baked mesh. The mesh tests need a live engine, and add the mesh before
 * asking for paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <tuple>

#include "content/city/ammo_kiosk.h"
#include "content/city/city_bake.h"
#include "content/city/city_layout.h"
#include "content/city/city_map.h"
#include "content/city/road_graph.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"

namespace Content::City {
namespace {

constexpr float HeroRadius = 0.35f, HeroHeight = 1.8f;

/// Where the hero stands at a place: the counter's place is its kiosk, and he stands at its front.
Vec3 StandingPoint(const NamedPlace& place) {
    constexpr float kAtTheFront = 1.0f;  ///< m beyond the kiosk's front face
    if (std::string_view(place.Name) != "AmmoCounter") return place.Point;
    // The kiosk's front is its local -x side. The offset is turned by the kiosk's own facing, so
    // the standing point follows if the kiosk is turned or resized.
    return place.Point + engine::Euler({0, AmmoKiosk::Facing, 0}) * Vec3{-AmmoKiosk::Half.x - kAtTheFront, 0, 0};
}
// Neighbouring cells at 1.5 m and 2.0 m are joined; at 1.5 m and 2.2 m they are not.
constexpr float MaxStep = 0.6f;    ///< m climbed between two cells a metre apart
constexpr float WadeDepth = 1.2f;  ///< m of water the hero still walks in
constexpr float PlaceAboveGround = 0.8f;

/// Where a figure can walk at street level, on a one metre grid over the world.
class WalkGrid {
public:
    explicit WalkGrid(const Layout& layout) : m_cols(int(WorldMaxX - WorldMinX)), m_rows(int(WorldMaxZ - WorldMinZ)) {
        m_height.resize(size_t(m_cols * m_rows));
        m_open.resize(m_height.size());
        for (int r = 0; r < m_rows; r++)
            for (int c = 0; c < m_cols; c++) {
                // A cell is judged at its centre alone, with the hero's body standing there.
                Vec2 p = Centre(c, r);
                float h = layout.TerrainAt(p);
                size_t n = size_t(r * m_cols + c);
                m_height[n] = h;
                // The finite check comes first, because places off shore have no finite ground and
                // no body can be stood on that height.
                m_open[n] = std::isfinite(h) && h > SeaLevel - WadeDepth &&
                            !layout.Obstructed({p.x, h, p.y}, HeroRadius, HeroHeight);
            }
    }
    /// Cells reached on foot from `start`.
    std::vector<bool> Reach(Vec2 start) const {
        std::vector<bool> seen(m_open.size());
        std::queue<int> todo;
        int first = Index(start);
        // A start outside the world or on a closed cell reaches nothing, so the result is all
        // false but still has one entry per cell.
        if (first < 0 || !m_open[size_t(first)]) return seen;
        seen[size_t(first)] = true;
        todo.push(first);
        while (!todo.empty()) {
            int n = todo.front();
            todo.pop();
            int c = n % m_cols, r = n / m_cols;
            // Four neighbours and no diagonals, so the fill cannot slip between two blocked cells
            // that touch at a corner.
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int cc = c + dc, rr = r + dr;
                // Without the column check, a step right from the last column would land on the
                // first cell of the next row.
                if (cc < 0 || rr < 0 || cc >= m_cols || rr >= m_rows) continue;
                int m = rr * m_cols + cc;
                if (seen[size_t(m)] || !m_open[size_t(m)]) continue;
                // The limit holds between neighbours, not from the start, so a long gentle slope
                // may climb to any height.
                if (std::abs(m_height[size_t(m)] - m_height[size_t(n)]) > MaxStep) continue;
                // Marked when queued rather than when taken out, so a cell reached from several
                // sides is queued once.
                seen[size_t(m)] = true;
                todo.push(m);
            }
        }
        return seen;
    }
    // The vector's y carries the world's z. A point 3.7 m and 2.2 m in from the minimum corner is
    // column 3, row 2; outside the grid the answer is -1, which callers must test before indexing.
    int Index(Vec2 p) const {
        int c = int(p.x - WorldMinX), r = int(p.y - WorldMinZ);
        return c < 0 || r < 0 || c >= m_cols || r >= m_rows ? -1 : r * m_cols + c;
    }

private:
    // The half metre puts the point in the middle of the cell, so Index gives the same cell back.
    Vec2 Centre(int c, int r) const { return {WorldMinX + c + 0.5f, WorldMinZ + r + 0.5f}; }
    int m_cols, m_rows;
    std::vector<float> m_height;
    std::vector<bool> m_open;
};

TEST(CityPlaces, EveryPlaceHasGroundAtItsHeightAndRoomForTheHero) {
    const Layout& city = CityLayout();
    for (const NamedPlace& place : CityPlan().Places) {
        SCOPED_TRACE(std::string(place.Name));
        const Vec3 at = StandingPoint(place);
        float ground = city.SurfaceBelow(at);
        // Stops here when there is no ground, since the height difference and the body check below
        // would mean nothing.
        ASSERT_TRUE(std::isfinite(ground));
        EXPECT_LE(at.y - ground, PlaceAboveGround);
        // The body is stood on the ground that was found, not at the place's own height, which may
        // be up to 0.8 m higher.
        EXPECT_FALSE(city.Obstructed({at.x, ground, at.z}, HeroRadius, HeroHeight));
    }
}

TEST(CityPlaces, ABodyWiderThanItIsTallFeelsAWallBesideIt) {
    // The clock tower stands 7.2 m square south of the landing square; probes stand 1.5 m off its east face.
    const Layout& city = CityLayout();
    const NamedPlace& square = Place("LandingSquare");
    // Half the tower's 7.2 m plus 1.5 m puts the probe beside the east face. The hero's 0.35 m
    // radius stays clear of the wall, while the car's 2.55 m reaches into it.
    const Vec3 feet{square.Point.x + 3.6f + 1.5f, SidewalkY, square.Point.z - square.ClearRadius - 5};
    struct Body {
        const char* what;
        float radius, height;
        bool obstructed;
    };
    for (const Body& body :
         {Body{"the hero", HeroRadius, HeroHeight, false}, Body{"a car with room for its doors", 2.55f, 2.9f, true}}) {
        EXPECT_EQ(city.Obstructed(feet, body.radius, body.height), body.obstructed) << body.what;
    }
}

TEST(CityPlaces, TheQuestPointsKeepTheirCoordinates) {
    struct Expected {
        const char* name;
        Vec3 at;
    };
    const Expected expected[] = {
        {"RaceClub", {474.2f, 2.26f, 110.23f}},
        {"MentorRoof", {-330, 12.3f, -38.7f}},
        {"DropOff", {112.46f, 1.8f, 81.24f}},
        {"Pizzeria", {111.95f, 1.8f, -64.3f}},
        {"ArenaForecourt", {224.45f, -2.86f, -292.06f}},
        {"ArenaDoor", {239.81f, -2.86f, -295.57f}},
        {"JumpStart", {204.2238f, 1.5678f, -458.3584f}},
    };
    // Compared exactly, with no tolerance: a point moved by a centimetre fails.
    for (const Expected& e : expected) EXPECT_EQ(Place(e.name).Point, e.at) << e.name;
    // An unknown name throws, so a misspelt place cannot pass for a real point.
    EXPECT_THROW(Place("Atlantis"), std::out_of_range);
}

TEST(CityPlaces, StreetPlacesAreReachedOnFootFromTheStart) {
    const Layout& city = CityLayout();
    WalkGrid grid(city);
    const Vec3 start = Place("HeroStart").Point;
    // One fill from the start serves all the places and buildings below.
    std::vector<bool> reach = grid.Reach({start.x, start.z});
    for (const NamedPlace& place : CityPlan().Places) {
        // The grid holds terrain heights, not decks or roofs, so it has no answer for these
        // levels.
        if (place.Level == PlaceLevel::Roof || place.Level == PlaceLevel::Elevated) continue;
        const Vec3 at = StandingPoint(place);
        int n = grid.Index({at.x, at.z});
        // The index is tested first, so a place off the grid fails the check instead of reading
        // outside the vector.
        EXPECT_TRUE(n >= 0 && reach[size_t(n)]) << place.Name;
    }
    // Most of the island is walked, but nobody walks into a building.
    EXPECT_GT(std::count(reach.begin(), reach.end(), true), 300000);
    for (const Building& b : city.Buildings) {
        int n = grid.Index(b.Footprint.Centre());
        ASSERT_FALSE(reach[size_t(n)]) << b.Footprint.Centre().x << ", " << b.Footprint.Centre().y;
    }
}

TEST(CityPlaces, TheMentorsRoofIsClimbedByItsStair) {
    const Layout& city = CityLayout();
    // Up the flight a step at a time, never more than a stair's rise at once.
    float last = city.SurfaceBelow({-325, 2.0f, -43.3f});
    // Half a metre is exact in binary, so the loop does end on -350, the value the height check
    // after it relies on.
    for (float x = -325; x >= -350; x -= 0.5f) {
        // Looks down from just above the last tread, so the climb follows the flight and a surface
        // higher than one rise is not taken for the next step.
        float h = city.SurfaceBelow({x, last + 0.45f, -43.3f});
        // Has to stop at the first failure, because the next probe starts from this height.
        ASSERT_LE(std::abs(h - last), 0.45f) << x;
        last = h;
    }
    // Flat ground would also pass the loop; this proves that the flight really climbs to the roof.
    EXPECT_NEAR(last, 12.2f, 0.01f);
    EXPECT_NEAR(city.SurfaceBelow({-349, 12.5f, -41}), 12.2f, 0.01f);  // and onto the deck
}

TEST(CityStreets, EveryLaneIsClearOfStaticCollidersAndConnected) {
    const Layout& city = CityLayout();
    const Graph& roads = CityRoads();
    ASSERT_GT(roads.Nodes.size(), 100u);
    for (size_t n = 0; n < roads.Nodes.size(); n++) {
        const GraphNode& node = roads.Nodes[n];
        for (const GraphLink& link : node.Links) {
            Vec3 a = node.Point, b = roads.Nodes[size_t(link.To)].Point;
            Vec3 d = b - a;
            // The right-hand side of the travel direction: a link heading +z gives +x. Height is
            // left out, so a slope does not shorten the sideways offset.
            Vec3 right = glm::normalize(Vec3(d.z, 0, -d.x));
            // A segment carries the lanes both its points allow.
            const int lanes = std::min(node.LineCount, roads.Nodes[size_t(link.To)].LineCount);
            for (int lane = 0; lane < lanes; lane++) {
                // The spacer comes first, then the middle of the lane: lane 0 lies half a lane
                // width beyond it, lane 1 one and a half.
                Vec3 offset = right * (link.SpacerLineWidth + (lane + 0.5f) * LaneWidth);
                // Samples are at most 2 m apart: a 45 m link is cut into ceil(22.5) = 23 steps of
                // about 1.96 m.
                for (float t = 0; t <= 1; t += 1.0f / std::ceil(glm::length(d) / 2)) {
                    Vec3 p = a + d * t + offset;
                    float road = RoadHeightAt(city, {p.x, p.z}, p.y);
                    ASSERT_NEAR(road, p.y, 0.3f) << "no road under lane at " << p.x << ", " << p.z;
                    // The clearance body is 1.8 m wide and 2 m tall, and stands on the road height
                    // found, not on the line's own.
                    ASSERT_FALSE(city.Obstructed({p.x, road, p.z}, 0.9f, 2.0f))
                        << "lane blocked at " << p.x << ", " << p.z;
                }
            }
        }
    }
    // One network: every node reached from the first.
    std::vector<bool> seen(roads.Nodes.size());
    // Links are followed in their own direction, so a node that others never link to would be left
    // unseen and fail below.
    std::vector<int> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
        int n = todo.back();
        todo.pop_back();
        for (const GraphLink& l : roads.Nodes[size_t(n)].Links)
            if (!seen[size_t(l.To)]) seen[size_t(l.To)] = true, todo.push_back(l.To);
    }
    for (size_t n = 0; n < seen.size(); n++)
        EXPECT_TRUE(seen[n]) << roads.Nodes[n].Point.x << ", " << roads.Nodes[n].Point.z;
}

TEST(CityStreets, TheNetworkHasEveryKindOfStreet) {
    const Graph& roads = CityRoads();
    int deadEnds = 0, bends = 0, tees = 0, crosses = 0, oneLane = 0, twoLanes = 0, medians = 0, limited = 0, long50 = 0;
    for (const GraphNode& node : roads.Nodes) {
        size_t degree = node.Links.size();
        // Comparisons add 0 or 1, so these lines count the nodes that match.
        deadEnds += degree == 1;
        tees += degree == 3;
        crosses += degree == 4;
        if (degree == 2) {
            Vec3 a = roads.Nodes[size_t(node.Links[0].To)].Point - node.Point,
                 b = roads.Nodes[size_t(node.Links[1].To)].Point - node.Point;
            // The absolute cosine is 1 for a straight road and 0 for a square corner. Below 0.5
            // the two links meet at between 60 and 120 degrees. Heights are dropped, so a slope is
            // not taken for a bend.
            bends += std::abs(glm::dot(glm::normalize(Vec3(a.x, 0, a.z)), glm::normalize(Vec3(b.x, 0, b.z)))) < 0.5f;
        }
        oneLane += node.LineCount == 1;
        twoLanes += node.LineCount == 2;
        // A node without a limit holds a speed that is not finite.
        limited += std::isfinite(node.SpeedLimit);
        for (const GraphLink& l : node.Links) {
            // These two count links, not streets, so a street linked both ways counts twice.
            medians += l.SpacerLineWidth > 0;
            long50 += glm::length(roads.Nodes[size_t(l.To)].Point - node.Point) > 50;
        }
    }
    EXPECT_GT(deadEnds, 0);
    EXPECT_GT(bends, 0);
    EXPECT_GT(tees, 0);
    EXPECT_GT(crosses, 0);
    EXPECT_GT(oneLane, 0);
    EXPECT_GT(twoLanes, 0);
    EXPECT_GT(medians, 0);
    EXPECT_GT(limited, 0);
    EXPECT_GT(long50, 0);
    int elevated = 0;
    // Only nodes at the deck's height count, to a centimetre; those part-way up a ramp do not.
    for (const GraphNode& node : roads.Nodes) elevated += std::abs(node.Point.y - ElevatedY) < 0.01f;
    EXPECT_GE(elevated, 3);
}

TEST(CityStreets, BusyJunctionsHaveLightsOnTheirCorners) {
    const std::vector<LightedJunction> junctions = LightedJunctions(CityLayout(), CityRoads());
    ASSERT_GT(junctions.size(), 20u);
    int fourWay = 0, wellLit = 0;
    for (const LightedJunction& j : junctions) {
        const GraphNode& node = CityRoads().Nodes[size_t(j.Node)];
        EXPECT_GE(node.Links.size(), 3u);
        // Three lit corners are enough here, even where four streets meet.
        wellLit += j.Lights.size() >= 3;
        fourWay += node.Links.size() == 4;
        for (Vec3 light : j.Lights) EXPECT_NEAR(CityLayout().TerrainAt({light.x, light.z}), SidewalkY, 1e-3f);
    }
    EXPECT_GT(fourWay, 0);
    // More than half must be well lit. Doubling avoids a rounded division: of 21 junctions 11 are
    // needed, as 22 > 21.
    EXPECT_GT(wellLit * 2, int(junctions.size()));
}

TEST(CityMap, ThePictureShowsStreetsLandAndSeaWhereTheyAre) {
    const Kit::Image& map = CityMap();
    // The picture must be exactly 16 by 9, checked by cross-multiplying in whole numbers.
    ASSERT_EQ(map.Width() * 9, map.Height() * 16);
    auto at = [&](Vec3 p) {
        Vec2 px = MapPixel(p, map.Width(), map.Height());
        return Vec3(map.At(int(px.x), int(px.y)));
    };
    const Vec3 sea = at({0, 0, 224}), road = at({-15, 0, 40}), lawn = at({-55, 0, -200});
    // x, y and z are red, green and blue. Comparing channels with each other lets the exact shades
    // change without failing the test.
    EXPECT_GT(sea.z, sea.x + 0.2f);      // blue water off the north shore
    EXPECT_NEAR(road.x, road.z, 0.08f);  // grey asphalt on the main avenue
    EXPECT_GT(lawn.y, lawn.x + 0.1f);    // green in the park
}

TEST(CityStreets, SidewalksCrossTheStreetsAtJunctions) {
    const Graph& walks = CitySidewalks();
    ASSERT_GT(walks.Nodes.size(), 100u);
    int crossings = 0;
    for (const GraphNode& node : walks.Nodes)
        for (const GraphLink& l : node.Links) {
            EXPECT_NEAR(node.Point.y, SidewalkY, 1e-4f);
            Vec3 d = walks.Nodes[size_t(l.To)].Point - node.Point;
            // A crossing is known by its length alone: links shorter than 16 m plus a sidewalk's
            // width are counted.
            crossings += glm::length(d) < 2 * 7.5f + SidewalkWidth + 1;
        }
    EXPECT_GT(crossings, 100);
}

TEST(CityStreets, ParkingBaysAreRoadAtTheKerbWithTheWalkersPassingBehind) {
    constexpr float kWalkersClear = 0.9f;  ///< m from a bay's back edge to the nearest walking line
    const Layout& city = CityLayout();
    // The message only makes sense of a shortfall: a planned bay missing from the layout would
    // otherwise go unnoticed by the loop below.
    ASSERT_EQ(city.LayBys.size(), CityPlan().LayBys.size()) << "a bay found no sidewalk";
    const Graph& walks = CitySidewalks();
    for (const LayBySpot& bay : city.LayBys) {
        const Vec2 in = bay.Inward, c = bay.Area.Centre();
        // Inward points from the road to the sidewalk. The probes lie 0.3 m beyond the bay's inner
        // edge and 0.5 m out on the road side.
        const Vec2 back = c + in * (LayByDepth / 2 + 0.3f), front = c - in * (LayByDepth / 2 + 0.5f);
        EXPECT_NEAR(city.TerrainAt(c), StreetY, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(city.TerrainAt(back), SidewalkY, 1e-4f) << "a kerb behind the bay at " << c.x << ", " << c.y;
        EXPECT_NEAR(city.TerrainAt(front), StreetY, 1e-4f) << "the road beside the bay at " << c.x << ", " << c.y;
        EXPECT_FALSE(city.Obstructed(bay.Park, 1.0f, 2.0f)) << c.x << ", " << c.y;
        // No walking line runs through the bay or along its edge.
        for (const GraphNode& node : walks.Nodes)
            for (const GraphLink& l : node.Links) {
                const Vec3 a = node.Point, b = walks.Nodes[size_t(l.To)].Point;
                for (float t = 0; t <= 1; t += 0.05f) {
                    const Vec3 p = a + (b - a) * t;
                    // Clamping gives the bay's nearest point to the walker. A walker inside the
                    // bay is its own nearest point, so the distance is 0 and the check fails.
                    const Vec2 q{std::clamp(p.x, bay.Area.Min.x, bay.Area.Max.x),
                                 std::clamp(p.z, bay.Area.Min.y, bay.Area.Max.y)};
                    ASSERT_GT(glm::length(Vec2{p.x, p.z} - q), kWalkersClear) << "by the bay at " << c.x << ", " << c.y;
                }
            }
    }
}

TEST(CityBounds, TheCityStaysInsideItsWorld) {
    const Layout& city = CityLayout();
    for (const Surface& s : city.Ground) {
        EXPECT_GE(s.Area.Min.x, WorldMinX);
        EXPECT_LE(s.Area.Max.x, WorldMaxX);
        EXPECT_GE(s.Area.Min.y, WorldMinZ);
        EXPECT_LE(s.Area.Max.y, WorldMaxZ);
    }
    // Strictly below: a roof exactly at the limit fails.
    for (const Building& b : city.Buildings) EXPECT_LT(b.Top, RoofLimitY);
    // The sector grid is taken as centred on the origin, so a place must lie within half its width
    // both ways.
    const float half = SectorLineCount * SectorSize / 2;
    for (const NamedPlace& place : CityPlan().Places) {
        EXPECT_LT(std::abs(place.Point.x), half) << place.Name;
        EXPECT_LT(std::abs(place.Point.z), half) << place.Name;
    }
    // Off shore the ground gives way to the sea bed far below the water.
    EXPECT_FALSE(std::isfinite(city.TerrainAt({0, 260})));
    EXPECT_NEAR(city.TerrainAt({0, 100}), SidewalkY, 0.2f);
}

TEST(CityBounds, GroundPiecesDoNotOverlap) {
    const Layout& city = CityLayout();
    for (size_t i = 0; i < city.Ground.size(); i++)
        for (size_t j = i + 1; j < city.Ground.size(); j++)
            ASSERT_FALSE(city.Ground[i].Area.Overlaps(city.Ground[j].Area)) << i << " and " << j;
}

}  // namespace
}  // namespace Content::City

namespace Content::City {
namespace {

TEST(CityNavigation, TheBakedMeshLeadsFromTheStartToEveryPlaceOnFoot) {
    engine::Engine engine;  // the navigation service lives with an engine
    auto mesh = CityNavMesh();
    ASSERT_TRUE(mesh);
    engine::NavDataHandle handle = engine::NavMesh::AddData(mesh);
    const Vec3 start = Place("HeroStart").Point;
    // Restricts the paths to walkable ground, so one that needs another kind of area does not
    // count as walked.
    const int walk = engine::NavAreas::Mask(engine::kNavWalkableArea);
    for (const NamedPlace& place : CityPlan().Places) {
        // Roofs are climbed and roped to, but the first quest's roof has its stair.
        bool walked = place.Level == PlaceLevel::Street || place.Level == PlaceLevel::Sunken ||
                      place.Name.starts_with("MentorRoof");
        if (!walked) continue;
        engine::NavPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(start, place.Point, walk, path)) << place.Name;
        // Getting a path back is not enough: the status tells one that arrives from one that stops
        // short.
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << place.Name;
    }
    // A roof with no stair is reached by climbing or the rope, not on foot.
    engine::NavPath path;
    engine::NavMesh::CalculatePath(start, Place("RoofHopEast").Point, walk, path);
    EXPECT_NE(path.status, engine::NavPathStatus::Complete);
    // The gang's yard is a long walk from the start: a new player sees some of the city before it sees him.
    constexpr float kQuietWalk = 350;  ///< m
    ASSERT_TRUE(engine::NavMesh::CalculatePath(start, Place("GangHangout").Point, walk, path));
    float walkedToTheGang = 0;
    // Adds up the legs between corners, so this is the length walked and not the straight-line
    // distance. Fewer than two corners would give 0 and fail.
    for (size_t i = 1; i < path.corners.size(); ++i)
        walkedToTheGang += glm::length(path.corners[i] - path.corners[i - 1]);
    EXPECT_GT(walkedToTheGang, kQuietWalk);
    engine::NavMesh::RemoveData(handle);
}

TEST(CityNavigation, PathsGoRoundTheSolidsOthersBuild) {
    // The mesh was once baked without the garage's shed: paths ran through its back wall, and a walker sent into
    // it stood in its back corner for good.
    constexpr float kBody = 0.5f;  ///< m above the path, where a walker meets a wall
    constexpr float kSample = 0.1f;
    engine::Engine engine;
    engine::NavDataHandle handle = engine::NavMesh::AddData(CityNavMesh());
    const Layout& layout = CityLayout();
    // With no solids the test inside would be false everywhere, and the paths would pass without
    // being checked.
    ASSERT_FALSE(layout.PlacedSolids.empty());
    const auto inASolid = [&](Vec3 p) {
        return std::ranges::any_of(layout.PlacedSolids, [&](const SolidBox& s) {
            // Lifts the point to body height, then turns it into the box's own frame, where a
            // rotated box can be compared with its half sizes axis by axis.
            const Vec3 local = glm::inverse(s.Rotation) * (p + Vec3{0, kBody, 0} - s.Centre);
            // All three axes must be inside. With half sizes of 1 m, (0.9, 0, 0) is in the box and
            // (1.1, 0, 0) is not; a point exactly on a face is outside.
            return glm::all(glm::lessThan(glm::abs(local), s.Half));
        });
    };
    const Vec3 garage = Place("Garage").Point, fence = Place("ProvingGround").Point + Vec3{-6, 0, 0};
    const Vec3 kiosk = Place("AmmoCounter").Point;
    const int walk = engine::NavAreas::Mask(engine::kNavWalkableArea);
    struct Row {
        const char* name;
        Vec3 from, to;
    };
    const Row rows[] = {
        // A building stands a couple of metres behind its back wall, with an alley between.
        {"from the alley behind it to its floor", garage + Vec3{-6.5f, 0, 0}, garage},
        {"from one side to the other", garage + Vec3{0, 0, -8}, garage + Vec3{0, 0, 8}},
        {"from its back corner to the alley", garage + Vec3{-4.2f, 0, -2.8f}, garage + Vec3{-6.5f, 0, 2}},
        {"across the proving ground's live fence", fence + Vec3{-3, 0, 0}, fence + Vec3{3, 0, 0}},
        {"along the ammunition kiosk", kiosk + Vec3{0, 0, -4}, kiosk + Vec3{0, 0, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::NavPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(row.from, row.to, walk, path));
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
        for (size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 a = path.corners[i - 1], b = path.corners[i];
            // Samples stay within 0.1 m of each other: a 1.05 m leg is cut into 11 parts. The
            // added one also avoids dividing by zero on a leg of no length.
            const int samples = int(glm::length(b - a) / kSample) + 1;
            for (int k = 0; k <= samples; ++k)
                ASSERT_FALSE(inASolid(glm::mix(a, b, float(k) / float(samples))))
                    << "leg " << i << " from " << a.x << ", " << a.z << " to " << b.x << ", " << b.z;
        }
    }
    // Removed while the engine declared above is still alive, as the navigation service lives with
    // it.
    engine::NavMesh::RemoveData(handle);
}

TEST(CityNavigation, TrafficAndSpotsKeepClearOfTheSolidsOthersBuild) {
    // Walkers came to life and walked inside the ammunition kiosk: its front stood over the walking line, and the
    // spot checks did not see it.
    constexpr float kWalker = 0.4f;  ///< m, a walker's radius with a little room
    const Layout& city = CityLayout();
    // Measures from the point to the box's surface, so a body's radius counts and not just its
    // middle. With half sizes of 1 m, a point at (1.3, 0, 1.4) is 0.3 and 0.4 over, or 0.5 m away:
    // a radius of 1 touches, one of 0.4 does not.
    const auto touches = [&](Vec3 p, float radius) {
        return std::ranges::any_of(city.PlacedSolids, [&](const SolidBox& s) {
            const Vec3 local = glm::inverse(s.Rotation) * (p + Vec3{0, 0.5f, 0} - s.Centre);
            return glm::length(glm::max(glm::abs(local) - s.Half, Vec3(0))) < radius;
        });
    };
    // Roads and sidewalks go through the same loop, each with its own lane width and body radius.
    for (auto [graph, width, radius] :
         {std::tuple{&CityRoads(), LaneWidth, 1.0f}, std::tuple{&CitySidewalks(), SidewalkSpacer, kWalker}})
        for (const GraphNode& node : graph->Nodes)
            for (const GraphLink& link : node.Links) {
                const GraphNode& to = graph->Nodes[size_t(link.To)];
                const Vec3 d = to.Point - node.Point, right = glm::normalize(Vec3(d.z, 0, -d.x));
                for (int lane = 0; lane < std::min(node.LineCount, to.LineCount); lane++)
                    for (float t = 0; t <= 1; t += 0.5f / glm::length(d)) {
                        // The lanes are laid out as in the street test: to the right of the link,
                        // past its spacer, in the middle of the lane.
                        const Vec3 p = node.Point + d * t + right * (link.SpacerLineWidth + (lane + 0.5f) * width);
                        ASSERT_FALSE(touches(p, radius)) << "a lane at " << p.x << ", " << p.z;
                    }
            }
    // The other direction: the layout's own check must see these solids too, or a spot picked with
    // Obstructed could lie inside one.
    for (const SolidBox& s : city.PlacedSolids)
        EXPECT_TRUE(city.Obstructed({s.Centre.x, s.Centre.y - s.Half.y, s.Centre.z}, HeroRadius, HeroHeight))
            << "unseen at " << s.Centre.x << ", " << s.Centre.z;
}

TEST(CityNavigation, WalkersPassClearOfEverySolid) {
    // Walkers brushed the dumpsters in front of the trash cans, and the sidewalks along the skyway's ramps ran
    // through their parapets.
    constexpr float kWalker = 0.4f;   ///< m, a walker's radius with a little room
    constexpr float kLane = 0.45f;    ///< m right of the line, where walkers go
    constexpr float kSample = 0.25f;  ///< m
    const Layout& city = CityLayout();
    const Graph& walks = CitySidewalks();
    int grazed = 0;
    for (const GraphNode& node : walks.Nodes)
        for (const GraphLink& link : node.Links) {
            const Vec3 d = walks.Nodes[size_t(link.To)].Point - node.Point;
            // Walkers keep to the right of their direction, so a link tests one side of the line;
            // the link back, where there is one, tests the other.
            const Vec3 right = glm::normalize(Vec3(d.z, 0, -d.x)) * kLane;
            for (float t = 0; t <= 1; t += kSample / glm::length(d)) {
                const Vec3 p = node.Point + d * t + right;
                // The line runs at sidewalk height, but at a crossing the street below is lower,
                // so the feet are put on the surface found there.
                const Vec3 feet{p.x, city.SurfaceBelow(p, 2 * KerbHeight), p.z};
                if (!city.Obstructed(feet, kWalker, HeroHeight)) continue;
                ADD_FAILURE() << "a walker at " << p.x << ", " << p.z;
                // Ends the test at the eleventh blocked link, so one bad row of solids does not
                // flood the output.
                if (++grazed > 10) return;
                // Leaves this link after its first hit, so a solid beside it is reported once and
                // not at every sample.
                break;
            }
        }
}

}  // namespace
}  // namespace Content::City
