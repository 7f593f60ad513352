// Road points laid as scene objects: chained along their row by the children aid and by the sibling aid, and
// handed to the traffic as the same graph the road-map text carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/tools/road_graph_aids.h"
#include "game/tools/road_map_tools.h"
#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/road_point_authoring.h"
#include "game/traffic/traffic_manager.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using Game::Traffic::Authoring::RoadLink;
using Game::Traffic::Authoring::RoadPoint;

class RoadPointAids : public test::EngineFixture {
protected:
    /// `count` children 20 m apart under `parent`, each with a point and a link; the points take their places.
    std::vector<RoadPoint*> Row(SceneObject& parent, int count) {
        std::vector<RoadPoint*> points;
        for (int i = 0; i < count; ++i) {
            SceneObject& child = parent.AddChild("P" + std::to_string(i), {0, 0, 20.0f * float(i)});
            points.push_back(&child.Add<RoadPoint>());
            child.Add<RoadLink>();
            points.back()->Edited();
        }
        return points;
    }
    static const RoadPoint* Next(const RoadPoint& p, int slot) {
        const RoadLink* link = p.RoadLinks.at(size_t(slot)).TryGet();
        return link ? link->Link.TryGet() : nullptr;
    }
};

TEST_F(RoadPointAids, BothAidsChainARowBothWaysWithEmptyEnds) {
    enum class Aid { Children, Siblings };
    for (Aid aid : {Aid::Children, Aid::Siblings})
        for (int count : {1, 2, 3}) {
            SceneObject& parent = engine->CreateObject("Row");
            const std::vector<RoadPoint*> points = Row(parent, count);
            if (aid == Aid::Children) {
                parent.Add<Game::AttachRoadLinks>().Edited();
            } else {
                for (RoadPoint* p : points) p->Owner().Get<RoadLink>()->setobject();
                for (RoadPoint* p : points) p->SetSize();
                // The last point's two lines: its previous neighbour, and an empty name for the slot past the end.
                const auto lines = engine::Log::RecentLines(2);
                EXPECT_EQ(lines[0], count > 1 ? "I P" + std::to_string(count - 2) : "I ") << count;
                EXPECT_EQ(lines[1], "I ") << count;
            }
            for (int k = 0; k < count; ++k) {
                const RoadPoint& p = *points[size_t(k)];
                ASSERT_EQ(p.RoadLinks.size(), 2u);
                EXPECT_EQ(Next(p, 0), k > 0 ? points[size_t(k - 1)] : nullptr) << int(aid) << count << k;
                EXPECT_EQ(Next(p, 1), k + 1 < count ? points[size_t(k + 1)] : nullptr) << int(aid) << count << k;
            }
            engine->DestroyImmediate(parent);
        }
}

TEST_F(RoadPointAids, ATopLevelPointHasNoRowAndFewSlotsAreGrown) {
    SceneObject& alone = engine->CreateObject("Alone");
    auto& point = alone.Add<RoadPoint>();
    alone.Add<RoadLink>().setobject();
    point.Ulbar();  // no slots yet and no siblings: two empty slots, no crash
    ASSERT_EQ(point.RoadLinks.size(), 2u);
    EXPECT_FALSE(point.RoadLinks[0]);
    EXPECT_FALSE(point.RoadLinks[1]);
    EXPECT_EQ(alone.Get<RoadLink>()->Link.TryGet(), &point);
}

TEST_F(RoadPointAids, TheLaidPointsReachTheTrafficAsTheTextOfTheSameNodes) {
    SceneObject& root = engine->CreateObject("Level");
    SceneObject& laid = root.AddChild(Game::Tools::kRoadPointsObject);
    const std::vector<RoadPoint*> points = Row(laid, 4);
    points[1]->LineCount = 2;
    points[2]->SpeedLimit = 40;
    laid.Add<Game::AttachRoadLinks>().Edited();
    for (RoadPoint* p : points) p->Owner().Get<RoadLink>()->SpacerLineWidth = 1.5f;
    points[3]->Owner().SetLocalPosition({0, 0, 70});  // moved after it was laid: the fill takes it along

    SceneObject& traffic = root.AddChild("Traffic");
    traffic.SetActive(false);
    auto& manager = traffic.Add<Game::Traffic::TrafficManager>();
    manager.useRoadPointsList = true;
    Game::Tools::FillRoadPointsLists(manager);
    EXPECT_TRUE(manager.PedestrainPointsList.Empty()) << "no sidewalk points laid";

    // The same row as graph nodes, cured and exported as the city's texts are.
    std::vector<Game::Traffic::Node> nodes(points.size());
    std::vector<Game::Traffic::Node*> order;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].Position = points[i]->Point;
        nodes[i].LineCount = points[i]->LineCount;
        nodes[i].SpeedLimit = i == 2 ? 40 : nodes[i].SpeedLimit;
        if (i > 0) nodes[i].NodeLinks.push_back({&nodes[i - 1], 1.5f});
        if (i + 1 < nodes.size()) nodes[i].NodeLinks.push_back({&nodes[i + 1], 1.5f});
        order.push_back(&nodes[i]);
    }
    Game::Traffic::RoadMapPreprocessor::CureNodes(order);
    Game::Traffic::RoadMapPreprocessor exporter;
    const std::string cityText = exporter.PrebuildRoadPoints(&order);

    std::vector<Game::Traffic::RoadPoint*> records;
    for (const auto& p : manager.roadPointsList.Points()) records.push_back(p.get());
    const std::string text = Game::Traffic::RoadMapText::Write(records);
    EXPECT_EQ(text, cityText);

    const auto read = Game::Traffic::RoadMapText::Read(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Size(), 4u);
    EXPECT_EQ((*read)[0].RoadLinks.size(), 1u) << "an end of the row is a dead end";
    ASSERT_EQ((*read)[1].RoadLinks.size(), 2u);
    EXPECT_EQ((*read)[1].RoadLinks[1].Link, &(*read)[2]) << "one shared point, not a copy";
    EXPECT_EQ((*read)[2].RoadLinks[0].Link->RoadLinks[1].Link, &(*read)[2]);
    EXPECT_EQ((*read)[3].Point, (Vec3{0, 0, 70}));
    EXPECT_EQ((*read)[2].SpeedLimit, 40);

    traffic.SetActive(true);  // the manager reads its list now, and it stays put
    ASSERT_EQ(manager.RoadPoints().size(), 4u);
    const Game::Traffic::RoadPoint* first = manager.RoadPoints()[0];
    Game::Tools::FillRoadPointsLists(manager);
    EXPECT_EQ(manager.RoadPoints()[0], first);
    EXPECT_EQ(&manager.roadPointsList[0], first);
    engine->DestroyImmediate(root);
}

}  // namespace
