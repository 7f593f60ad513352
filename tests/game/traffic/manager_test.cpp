// The traffic manager's start: missing and damaged road-map texts, and the police check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/traffic_manager.h"

namespace {

using Game::Traffic::TrafficManager;

// Starts traffic managers by hand on a test engine and watches the graphs they hold and the errors
// they log. Most tests create the object inactive, fill the manager's public fields and then
// activate it, so that the manager finds its input when it wakes. The deferred part of the start
// is either called directly or awaited on the game clock. Managers are destroyed at the end of
// each use, as Instance hands out a single one. Logged searches the last 20 log lines for a piece
// of text.
bool Logged(const std::string& line) {
    const auto lines = engine::Log::RecentLines(20);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != l.npos; });
}

class ManagerFixture : public test::EngineFixture {};

TEST_F(ManagerFixture, AMissingOrDamagedTextIsLoggedAndLeavesThatGraphEmpty) {
    // A good sidewalk text of two linked points.
    std::vector<Game::Traffic::Node> nodes(2);
    nodes[1].Position = {0, 0, 10};
    // Linked one way only. The cure below adds the return link; without it the second node would
    // have no links and the export would come back empty.
    nodes[0].NodeLinks = {{&nodes[1], 0}};
    Game::Traffic::RoadMapPreprocessor::CureNodes(std::vector<Game::Traffic::Node*>{&nodes[0], &nodes[1]});
    Game::Traffic::RoadMapPreprocessor exporter;
    std::vector<Game::Traffic::Node*> order{&nodes[0], &nodes[1]};
    const std::string sidewalks = exporter.PrebuildRoadPoints(&order);

    struct Case {
        std::string roads, sidewalks;
        const char* logged;
        size_t roadPoints, sidewalkPoints;
    };
    // One text is bad in each case and the other must still load. A text cut off in the middle is
    // reported just like an empty one, and the third case uses the sidewalk text for the roads, as
    // both share one format.
    const Case cases[] = {
        {"", sidewalks, "Missing SerializedMapForVehicle", 0, 2},
        {R"({"$content":[{"Point":)", sidewalks, "Missing SerializedMapForVehicle", 0, 2},
        {sidewalks, "", "Missing SerializedMapForPedestrian", 2, 0},
    };
    for (const Case& c : cases) {
        auto& object = engine->CreateObject("Traffic");
        object.SetActive(false);
        auto& manager = object.Add<TrafficManager>();
        manager.SerializedMapForVehicle = c.roads;
        manager.SerializedMapForPedestrian = c.sidewalks;
        // The count is taken before activation, so exactly one error must come from this start,
        // not merely some.
        const int errors = engine::Log::ErrorCount();
        object.SetActive(true);
        // Called directly to avoid waiting for the clock.
        manager.AwakeDeferred();
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        EXPECT_EQ(manager.RoadPoints().size(), c.roadPoints);
        EXPECT_EQ(manager.SidewalkPoints().size(), c.sidewalkPoints);
        Frames(2);  // the spawn ticks find nothing to do and throw nothing
        EXPECT_EQ(manager.CurrentVehicleCount(), 0);
        engine->DestroyImmediate(object);
    }
}

TEST_F(ManagerFixture, TheDeferredStartComesTenSecondsIn) {
    auto& manager = engine->CreateObject("Traffic").Add<TrafficManager>();
    // The instance is reachable at once, long before the deferred start has run.
    EXPECT_EQ(&TrafficManager::Instance(), &manager);
    while (engine::Time::GameTime() < 9.9) Frames(1);
    EXPECT_FALSE(manager.Awaked());
    while (engine::Time::GameTime() < 10.2) Frames(1);
    EXPECT_TRUE(manager.Awaked());
    engine->DestroyImmediate(manager.Owner());
    // Once its manager is gone, Instance throws rather than return a dangling reference.
    EXPECT_THROW(TrafficManager::Instance(), std::runtime_error);
}

}  // namespace

namespace {

TEST_F(ManagerFixture, AChaseRouteKeepsToTheRoads) {
    // A ring of four corners with one spur; the straight line from the spur to the far corner crosses no road.
    auto& object = engine->CreateObject("Traffic");
    object.SetActive(false);
    auto& manager = object.Add<TrafficManager>();
    // Makes the manager take the list filled here instead of the stored texts.
    manager.useRoadPointsList = true;
    auto& list = manager.roadPointsList;
    const engine::Vec3 at[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}, {-40, 0, 0}};
    for (const engine::Vec3& p : at) list.Add({.Point = p, .RoadLinks = {}, .LineCount = 1});
    // Links both ways. It takes addresses in the list, so it may run only after the points have
    // been added.
    auto link = [&](int a, int b) {
        list[size_t(a)].RoadLinks.push_back({&list[size_t(b)], 0});
        list[size_t(b)].RoadLinks.push_back({&list[size_t(a)], 0});
    };
    link(0, 1), link(1, 2), link(2, 3), link(3, 0), link(0, 4);
    object.SetActive(true);

    // The ends snap to their nearest points, the spur (4) and the far corner (2). From corner 0
    // the ring is equally long either way, 40 + 100 + 100 = 240 in total, so the third point is
    // left unchecked.
    const auto route = manager.RoadRoute({-38, 0, 2}, {95, 0, 99});
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route.front(), &list[4]);
    EXPECT_EQ(route[1], &list[0]);
    EXPECT_EQ(route.back(), &list[2]);
    EXPECT_EQ(manager.RoadRoute({1, 0, 1}, {2, 0, 2}).size(), 1u) << "start and goal at one point";
    engine->DestroyImmediate(object);
}

}  // namespace
