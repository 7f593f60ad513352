// Lane geometry and routing over small hand-made graphs, and the weighted template mixes.
#include <gtest/gtest.h>

#include <vector>

#include "core_fixture.h"
#include "engine/scene/template.h"
#include "game/traffic/prefab_distribution.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/dummy_driver.h"

namespace {

using engine::Vec3;
using namespace Game::Traffic;

// Checks the lane rules against coordinates worked out by hand. Graph turns a compact table of
// points and link indices into a linked RoadPointList, and the lane tests pass references or
// pointers into that list to TrafficManager, so the list has to outlive each check. Most of these
// calls are static and need no running engine; the sidewalk ones go through a bare manager whose
// lane width is set first. The mixes are tested apart from the graphs: first the arithmetic of the
// shares, then the choice of a driver, which needs the engine fixture.
struct GraphPoint {
    Vec3 at;
    int lines;
    std::vector<int> links;
    // Pairs with links by index. A shorter list is allowed, and Graph then gives the remaining
    // links a spacer width of 0.
    std::vector<float> widths = {};
};

// Works in two passes because a link holds the address of its target, and that target may stand
// later in the table: all points exist before the first address is taken.
RoadPointList Graph(const std::vector<GraphPoint>& points) {
    RoadPointList list;
    for (const GraphPoint& p : points) list.Add({.Point = p.at, .RoadLinks = {}, .LineCount = p.lines});
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t k = 0; k < points[i].links.size(); ++k)
            list[i].RoadLinks.push_back(
                {&list[size_t(points[i].links[k])], k < points[i].widths.size() ? points[i].widths[k] : 0});
    return list;
}

// Compares each axis with a small tolerance, as the offsets come from float arithmetic. The label
// tells which of several similar checks failed.
void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Lane widths. Lane n has its centre at (n - 0.5) widths from the middle, so road lanes 1 and 2
// lie at 1.5 and 4.5, and sidewalk lanes at 0.15 and 0.45.
constexpr float kRoad = 3, kSidewalk = 0.3f;

TEST(Lanes, StraightRoadsAndSidewalksLieRightOfTheWay) {
    // Chain points along +z: 0 - 1 - 2 - 3.
    auto g = Graph({{{0, 0, -20}, 2, {1}}, {{0, 0, 0}, 2, {0, 2}}, {{0, 0, 20}, 2, {1, 3}}, {{0, 0, 40}, 2, {2}}});
    // Heading +z, the right-hand side is +x. The y of 0.5 is the lift that road lanes get and
    // sidewalk lanes do not.
    auto lane1 = TrafficManager::RoadLaneEnds(g[1], g[2], 1, kRoad);
    ExpectNear(lane1.Start, {1.5f, 0.5f, 0}, "lane 1 start");
    ExpectNear(lane1.End, {1.5f, 0.5f, 20}, "lane 1 end");
    ExpectNear(TrafficManager::RoadLaneEnds(g[1], g[2], 2, kRoad).End, {4.5f, 0.5f, 20}, "lane 2");
    // With the ends swapped the right-hand side becomes -x, so the two directions of one road
    // never share a lane: 1.5 against -1.5.
    ExpectNear(TrafficManager::RoadLaneEnds(g[2], g[1], 1, kRoad).End, {-1.5f, 0.5f, 0}, "the other way");

    // The sidewalk width is a member, unlike the road width, which is passed in. That is why this
    // half needs a manager object.
    TrafficManager sidewalk;
    sidewalk.SideWalkLineSize = kSidewalk;
    ExpectNear(sidewalk.CalcTargetSidewalkPoint(g[1], g[2], 1).End, {0.15f, 0, 20}, "sidewalk lane 1, no lift");
    ExpectNear(sidewalk.CalcTargetSidewalkPoint(g[1], g[2], 2).End, {0.45f, 0, 20}, "sidewalk lane 2");
}

TEST(Lanes, SpacersWidenTheMedian) {
    // The two directions carry different spacers, 2 and 4. Their mean of 3 is added to the usual
    // 1.5 of lane 1, giving 4.5.
    auto both = Graph({{{0, 0, 0}, 1, {1}, {2}}, {{0, 0, 20}, 1, {0}, {4}}});
    EXPECT_NEAR(TrafficManager::RoadLaneEnds(both[0], both[1], 1, kRoad).End.x, 4.5f, 1e-4f);
    // Without a return link there is nothing to average with: the one spacer counts in full, 1.5 +
    // 2 = 3.5, and is not halved against a missing 0.
    auto oneWay = Graph({{{0, 0, 0}, 1, {1}, {2}}, {{0, 0, 20}, 1, {}}});
    EXPECT_NEAR(TrafficManager::RoadLaneEnds(oneWay[0], oneWay[1], 1, kRoad).Start.x, 3.5f, 1e-4f);
    // Asked from the end that has no link, the width is still found on the other end's link.
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(oneWay[1], oneWay[0]), 2);
}

TEST(Lanes, BendsAreMitredAndJunctionsPullBack) {
    // 0 -> 1 heads +z, then the road turns right to +x at 1.
    auto bend = Graph({{{0, 0, 0}, 1, {1}}, {{0, 0, 20}, 1, {0, 2}}, {{20, 0, 20}, 1, {1}}});
    // The incoming leg heads +z with its right at +x, so x is 1.5. The outgoing leg heads +x with
    // its right at -z, so z is 20 - 1.5 = 18.5. The lane ends where both offset lines meet, which
    // lets the next lane start there without a gap.
    const Vec3 end = TrafficManager::RoadLaneEnds(bend[0], bend[1], 1, kRoad).End;
    EXPECT_NEAR(end.x, 1.5f, 1e-4f) << "1.5 from the incoming leg";
    EXPECT_NEAR(end.z, 18.5f, 1e-4f) << "and 1.5 from the outgoing one";

    // A 4-way junction with two lanes: lanes stop 2 x 3 x 2 = 12 before it; a chain point pulls nothing back.
    auto cross = Graph({{{0, 0, 0}, 2, {1, 2, 3, 4}},
                        {{0, 0, -30}, 2, {0}},
                        {{0, 0, 30}, 2, {0}},
                        {{30, 0, 0}, 2, {0}},
                        {{-30, 0, 0}, 2, {0}}});
    const auto in = TrafficManager::RoadLaneEnds(cross[1], cross[0], 1, kRoad);
    EXPECT_NEAR(in.End.z, -12, 1e-4f);
    const auto out = TrafficManager::RoadLaneEnds(cross[0], cross[2], 1, kRoad);
    EXPECT_NEAR(out.Start.z, 12, 1e-4f);
    // The far point has a single link and is no junction, so the lane runs right up to it.
    EXPECT_NEAR(out.End.z, 30, 1e-4f);

    // Two points at one spot give a zero direction. Normalising that would yield NaN, which fails
    // the near checks; what must remain is the plain point with its lift.
    auto same = Graph({{{0, 0, 0}, 1, {1}}, {{0, 0, 0}, 1, {0}}});
    const auto flat = TrafficManager::RoadLaneEnds(same[0], same[1], 1, kRoad);
    ExpectNear(flat.Start, {0, 0.5f, 0}, "no direction, no offset");
}

TEST(Lanes, NextRouteGoesOnTurnsBackAtDeadEndsAndCapsLanes) {
    // 0 is a dead end off 1; 1 - 2 is a two-lane chain; 2 - 3 narrows to one lane.
    auto g = Graph({{{0, 0, -20}, 2, {1}}, {{0, 0, 0}, 2, {0, 2}}, {{0, 0, 20}, 2, {1, 3}}, {{0, 0, 40}, 1, {2}}});
    // The first three values go into GetNextRoute, the others are expected back. A wantLane of -1
    // means that either lane of the two-lane road is accepted.
    struct Case {
        int from, to, lane;
        int wantFrom, wantTo, wantLane;
    };
    const Case cases[] = {
        {0, 1, 2, 1, 2, 2},   // through a chain point: lane kept
        {1, 2, 2, 2, 3, 1},   // into fewer lanes: capped
        {1, 0, 2, 0, 1, -1},  // a dead end turns back, the lane drawn afresh
    };
    // Repeated because the lane after a dead end is drawn at random, and one run would show just
    // one draw.
    for (int run = 0; run < 20; ++run)
        for (const Case& c : cases) {
            // Fresh copies for each case, as GetNextRoute takes its arguments by reference and
            // moves them on: the old target becomes the new start.
            const RoadPoint* from = &g[size_t(c.from)];
            const RoadPoint* to = &g[size_t(c.to)];
            int lane = c.lane;
            TrafficManager::GetNextRoute(from, to, lane);
            EXPECT_EQ(from, &g[size_t(c.wantFrom)]);
            EXPECT_EQ(to, &g[size_t(c.wantTo)]) << c.from << " -> " << c.to;
            if (c.wantLane > 0)
                EXPECT_EQ(lane, c.wantLane);
            else
                EXPECT_TRUE(lane == 1 || lane == 2) << lane;
        }
}

// A junction point counts the lanes of its widest street: a one-lane street's cars keep its one lane into the
// junction and out of it, where a second lane would lie over the kerb.
TEST(Lanes, ANarrowStreetKeepsItsOneLaneIntoAndOutOfAWiderJunction) {
    // The street 0 - 1 - 2 - 3 crosses a two-lane avenue 4 - 2 - 5 at junction 2.
    auto g = Graph({{{0, 0, -40}, 1, {1}},
                    {{0, 0, -20}, 1, {0, 2}},
                    {{0, 0, 0}, 2, {1, 3, 4, 5}},
                    {{0, 0, 20}, 1, {2}},
                    {{-30, 0, 0}, 2, {2}},
                    {{30, 0, 0}, 2, {2}}});
    // The count fits the narrower end, in either direction: 1 and 2 lines give 1, while two ends
    // of 2 give 2.
    EXPECT_EQ(TrafficManager::SegmentLanes(g[1], g[2]), 1);
    EXPECT_EQ(TrafficManager::SegmentLanes(g[2], g[3]), 1);
    EXPECT_EQ(TrafficManager::SegmentLanes(g[2], g[4]), 2);
    // The exit taken at the junction can differ from run to run, so the second step is repeated
    // often enough to meet the street's own exit.
    for (int run = 0; run < 40; ++run) {
        const RoadPoint* from = &g[0];
        const RoadPoint* to = &g[1];
        int lane = 1;
        TrafficManager::GetNextRoute(from, to, lane);
        // Point 1 links back to 0 and on to 2; the route must go on. The next step starts from
        // this junction, so a wrong target ends the test here.
        ASSERT_EQ(to, &g[2]);
        EXPECT_EQ(lane, 1) << "into the junction";
        TrafficManager::GetNextRoute(from, to, lane);
        // The avenue's exits have two lanes, so the one-lane rule is checked just for the street.
        if (to == &g[3]) {
            EXPECT_EQ(lane, 1) << "out of it on the street";
        }
    }
}

TEST(PrefabMixes, NormaliseAverageAndBlend) {
    const engine::Template a("A", [](engine::SceneObject&) {}), b("B", [](engine::SceneObject&) {});
    // Plain weights, not percentages: 1 of 3 and 2 of 3 become 33.33 and 66.67, rounded to two
    // decimals.
    PrefabDistribution thirds{{{a, 1}, {b, 2}}};
    thirds.Normalize();
    EXPECT_FLOAT_EQ(thirds.Chances[0].Percent, 33.33f);
    EXPECT_FLOAT_EQ(thirds.Chances[1].Percent, 66.67f);

    const PrefabDistribution half{{{a, 50}, {b, 50}}}, onlyA{{{a, 100}}}, onlyB{{{b, 100}}};
    // Entries are merged by template, and one missing from a mix counts as 0 there: A gets (50 +
    // 100) / 2 = 75 and B gets (50 + 0) / 2 = 25.
    const auto avg = PrefabDistribution::AverageDistribution({&half, &onlyA});
    ASSERT_EQ(avg.Chances.size(), 2u);
    EXPECT_FLOAT_EQ(avg.Chances[0].Percent, 75);
    EXPECT_FLOAT_EQ(avg.Chances[1].Percent, 25);

    // The nearer mix weighs more. At distances 2 and 4 the shares are 4 to 2, so A gets 4 / 6 =
    // 66.67.
    const auto blend = PrefabDistribution::AverageDistanceDistribution({{&onlyA, 2}, {&onlyB, 4}});
    EXPECT_FLOAT_EQ(blend.Chances[0].Percent, 66.67f);
    EXPECT_FLOAT_EQ(blend.Chances[1].Percent, 33.33f);

    EXPECT_EQ(*half.PrefabAt(100), b) << "a draw of the whole sum picks the last";
    EXPECT_EQ(*half.PrefabAt(0), a);
    // An empty mix has nothing to draw and answers with null, which a caller has to expect.
    EXPECT_EQ(PrefabDistribution{}.GetRandomPrefab(), nullptr);
}

// Telling a seated driver from anything else builds the template's dormant copy, which takes a running engine.
class DriverMixes : public test::EngineFixture {};

TEST_F(DriverMixes, AVehicleWithoutAMixGetsTheDefaultDriver) {
    const engine::Template car("Car", [](engine::SceneObject&) {}), other("Other", [](engine::SceneObject&) {});
    // A DummyDriver on the root is what marks a template as able to drive; the standing one below
    // lacks it.
    const auto seated = [](engine::SceneObject& root) { root.Add<Game::Vehicle::DummyDriver>(); };
    const engine::Template cop("Cop", seated), anyone("Anyone", seated);
    const engine::Template standing("Standing", [](engine::SceneObject&) {}), bus("Bus", [](engine::SceneObject&) {});
    VehicleDriversWeight drivers;
    drivers.DefaultDriver = anyone;
    // Each mix holds one template at 100, so the random draw has a fixed result. The vehicle
    // called other is left out on purpose to reach the default.
    drivers.VehicleDistributions = {{car, {{{cop, 100}}}}, {bus, {{{standing, 100}}}}};
    EXPECT_EQ(drivers.GetVehicleDriver(car), cop);
    EXPECT_EQ(drivers.GetVehicleDriver(other), anyone);
    EXPECT_EQ(drivers.GetVehicleDriver(bus), anyone) << "a draw that cannot sit at the wheel";
}

}  // namespace
