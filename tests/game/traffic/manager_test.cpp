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

bool Logged(const std::string& line) {
    const auto lines = engine::Log::RecentLines(20);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != l.npos; });
}

class ManagerFixture : public test::EngineFixture {};

TEST_F(ManagerFixture, AMissingOrDamagedTextIsLoggedAndLeavesThatGraphEmpty) {
    // A good sidewalk text of two linked points.
    std::vector<Game::Traffic::Node> nodes(2);
    nodes[1].Position = {0, 0, 10};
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
        const int errors = engine::Log::ErrorCount();
        object.SetActive(true);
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
    EXPECT_EQ(&TrafficManager::Instance(), &manager);
    while (engine::Time::GameTime() < 9.9) Frames(1);
    EXPECT_FALSE(manager.Awaked());
    while (engine::Time::GameTime() < 10.2) Frames(1);
    EXPECT_TRUE(manager.Awaked());
    engine->DestroyImmediate(manager.Owner());
    EXPECT_THROW(TrafficManager::Instance(), std::runtime_error);
}

}  // namespace
