// The road graph's export: the cure, the split of long links and the stored text, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/traffic/road_map_preprocessor.h"
#include "game/traffic/road_map_text.h"

namespace {

using engine::Vec3;
using namespace Game::Traffic;

/// Nodes at the given spots, linked both ways in a chain.
struct Chain {
    // Owns the nodes, while order and the links point into it. The vector must not grow after
    // construction, and a copied Chain would still point at the nodes of the first.
    std::vector<Node> nodes;
    std::vector<Node*> order;
    // The nodes get their full number up front, so the addresses taken in the loops stay valid.
    explicit Chain(const std::vector<Vec3>& at) : nodes(at.size()) {
        for (size_t i = 0; i < at.size(); ++i) {
            nodes[i].Position = at[i];
            order.push_back(&nodes[i]);
        }
        // Written as i + 1 < size because size - 1 would wrap round for an empty list. An inner
        // node gets the link to its predecessor first, then the one to its successor.
        for (size_t i = 0; i + 1 < at.size(); ++i) {
            nodes[i].NodeLinks.push_back({&nodes[i + 1], 0});
            nodes[i + 1].NodeLinks.push_back({&nodes[i], 0});
        }
    }
};

// Exports a single link of the given length and returns the z of the points added to it. The call
// inside the check is also what fills Points: the two ends come first, so the added ones start at
// index 2.
std::vector<float> InsertedAlong(float length) {
    Chain chain({{0, 0, 0}, {0, 0, length}});
    RoadMapPreprocessor export_;
    EXPECT_FALSE(export_.PrebuildRoadPoints(&chain.order).empty());
    std::vector<float> at;
    for (size_t i = 2; i < export_.Points().size(); ++i) at.push_back(export_.Points()[i]->Point.z);
    return at;
}

TEST(RoadMapExport, LongLinksAreSplitEvenly) {
    struct Case {
        float length;
        std::vector<float> inserted;
    };
    // A piece may be up to 50 long, and a link gets the fewest equal pieces that keep to it: 50
    // stays whole, 50.01 becomes 2 of 25.005, 120 becomes 3 of 40 and 151 becomes 4 of 37.75.
    const Case cases[] = {{50, {}}, {50.01f, {25.005f}}, {120, {40, 80}}, {151, {37.75f, 75.5f, 113.25f}}};
    for (const Case& c : cases) {
        const auto at = InsertedAlong(c.length);
        ASSERT_EQ(at.size(), c.inserted.size()) << c.length;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.inserted[i], 1e-3f) << c.length;
    }
}

TEST(RoadMapExport, InsertedPointsChainBothWaysWithTheMeanWidth) {
    Chain chain({{0, 0, 0}, {0, 0, 120}});
    Node& a = chain.nodes[0];
    Node& b = chain.nodes[1];
    // The directions differ, 2 and 4, so the expected 3 on each link can come from neither end
    // alone.
    a.NodeLinks[0].SpacerLineWidth = 2;
    b.NodeLinks[0].SpacerLineWidth = 4;
    a.LineCount = 2;
    a.SpeedLimit = 60;
    b.SpeedLimit = 30;
    RoadMapPreprocessor export_;
    export_.PrebuildRoadPoints(&chain.order);
    const auto& p = export_.Points();
    ASSERT_EQ(p.size(), 4u);
    // The ends keep the order of the nodes, and the inserted points follow from a towards b, at z
    // 40 and 80.
    RoadPoint *pa = p[0], *pb = p[1], *p1 = p[2], *p2 = p[3];
    // The end's old link is redirected in its slot, so a no longer names b directly.
    EXPECT_EQ(pa->RoadLinks[0].Link, p1);
    EXPECT_EQ(pb->RoadLinks[0].Link, p2);
    ASSERT_EQ(p1->RoadLinks.size(), 2u);
    // An inserted point links back towards the start first, then on towards the end.
    EXPECT_EQ(p1->RoadLinks[0].Link, pa);
    EXPECT_EQ(p1->RoadLinks[1].Link, p2);
    EXPECT_EQ(p2->RoadLinks[0].Link, p1);
    EXPECT_EQ(p2->RoadLinks[1].Link, pb);
    for (const RoadPoint* q : {pa, pb, p1, p2})
        for (const RoadLink& l : q->RoadLinks) EXPECT_FLOAT_EQ(l.SpacerLineWidth, 3);
    EXPECT_EQ(p1->LineCount, 2) << "an inserted point takes its start's lanes";
    EXPECT_EQ(p1->SpeedLimit, kNoSpeedLimit) << "and no limit, whatever the ends carry";
    EXPECT_EQ(pa->SpeedLimit, 60);
}

TEST(RoadMapExport, TheCureMakesLinksTwoWayAndDropsBrokenOnes) {
    std::vector<Node> n(3);
    // One sound link, one to the node itself and one to nothing. The last two must go, while the
    // sound ones keep their order.
    n[0].NodeLinks = {{&n[1], 1.5f}, {&n[0], 0}, {nullptr, 0}};
    n[1].NodeLinks = {};
    n[2].NodeLinks = {{&n[0], 0}};
    n[0].NodeLinks.push_back({&n[2], 0});
    std::vector<Node*> all{&n[0], &n[1], &n[2]};
    RoadMapPreprocessor::CureNodes(all);
    ASSERT_EQ(n[0].NodeLinks.size(), 2u);
    EXPECT_EQ(n[0].NodeLinks[0].Link, &n[1]);
    EXPECT_EQ(n[0].NodeLinks[1].Link, &n[2]);
    ASSERT_EQ(n[1].NodeLinks.size(), 1u) << "a one-way link gains its return";
    EXPECT_EQ(n[1].NodeLinks[0].Link, &n[0]);
    // The return link takes over the width of the link it answers.
    EXPECT_FLOAT_EQ(n[1].NodeLinks[0].SpacerLineWidth, 1.5f);
    EXPECT_EQ(n[2].NodeLinks.size(), 1u) << "a neighbour that links back gains nothing";

    // With two links to the same node the later one wins, so the width found is 2.
    std::vector<NodeLink> twice{{&n[1], 1}, {&n[1], 2}};
    ASSERT_NE(NodeHelper::FindLink(twice, &n[1]), nullptr);
    EXPECT_EQ(NodeHelper::FindLink(twice, &n[1])->SpacerLineWidth, 2);
    EXPECT_EQ(NodeHelper::FindLink(twice, &n[2]), nullptr);
}

TEST(RoadMapExport, UnlinkedNodesAndUncuredGraphs) {
    Chain chain({{0, 0, 0}, {0, 0, 10}});
    Node lonely;
    chain.order.push_back(&lonely);
    RoadMapPreprocessor export_;
    // A null list is answered with an empty text, the same sign of failure as for an uncured
    // graph.
    EXPECT_TRUE(export_.PrebuildRoadPoints(nullptr).empty());
    EXPECT_FALSE(export_.PrebuildRoadPoints(&chain.order).empty());
    EXPECT_EQ(export_.Points().size(), 2u) << "a node without links makes no point";

    // A link to a node that has no links of its own has no point to name.
    chain.nodes[1].NodeLinks.clear();
    // Node 0 still links to node 1, which makes no point now. The whole export is refused rather
    // than written with a link missing.
    EXPECT_TRUE(export_.PrebuildRoadPoints(&chain.order).empty());
}

TEST(RoadMapText, ReadsBackTheSameGraphWithSharedPointsShared) {
    // A triangle with a tail: points reached from several links must come back as one object.
    std::vector<Node> n(4);
    // Adds both directions, so this graph needs no cure before the export.
    auto link = [&](int a, int b, float w) {
        n[size_t(a)].NodeLinks.push_back({&n[size_t(b)], w});
        n[size_t(b)].NodeLinks.push_back({&n[size_t(a)], w});
    };
    n[0].Position = {0, 1, 0};
    n[1].Position = {30, 1, 0};
    n[2].Position = {0, 1, 30};
    // Fractions in the position show whether floats survive the way through text. The links are
    // all shorter than 50, so no points are inserted and four nodes give four points.
    n[3].Position = {-20, 1.5f, 0.25f};
    n[1].SpeedLimit = 60;
    n[0].LineCount = 2;
    link(0, 1, 1);
    link(1, 2, 0);
    link(2, 0, 0);
    link(0, 3, 0.5f);
    std::vector<Node*> order{&n[0], &n[1], &n[2], &n[3]};
    RoadMapPreprocessor export_;
    const std::string text = export_.PrebuildRoadPoints(&order);
    ASSERT_EQ(text.rfind("{\"$content\":[{\"Point\":{\"x\":0,\"y\":1,\"z\":0},\"RoadLinks\":[", 0), 0u) << text;
    // The largest float stands for no limit and is written out as a number like any other.
    EXPECT_NE(text.find("\"SpeedLimit\":3.4028235e+38"), std::string::npos) << text;
    EXPECT_NE(text.find("\"$type\":\"Game.Traffic.RoadPoint[]\"}"), std::string::npos);

    auto read = RoadMapText::Read(text);
    ASSERT_TRUE(read);
    const auto& made = export_.Points();
    ASSERT_EQ(read->Size(), made.size());
    // The two graphs live at different addresses, so link targets are compared by their place in
    // the list.
    auto indexOf = [&](const RoadPoint* p) { return int(std::find(made.begin(), made.end(), p) - made.begin()); };
    for (size_t i = 0; i < made.size(); ++i) {
        const RoadPoint& a = *made[i];
        const RoadPoint& b = (*read)[i];
        // Compared exactly, not with a tolerance: the text must carry enough digits to give back
        // the same float.
        EXPECT_EQ(a.Point, b.Point);
        EXPECT_EQ(a.LineCount, b.LineCount);
        EXPECT_EQ(a.SpeedLimit, b.SpeedLimit);
        ASSERT_EQ(a.RoadLinks.size(), b.RoadLinks.size());
        for (size_t k = 0; k < a.RoadLinks.size(); ++k) {
            EXPECT_EQ(read->IndexOf(b.RoadLinks[k].Link), indexOf(a.RoadLinks[k].Link)) << i << " link " << k;
            EXPECT_EQ(a.RoadLinks[k].SpacerLineWidth, b.RoadLinks[k].SpacerLineWidth);
        }
    }
}

// A point is written inside the link that first reaches it, so a chain nests one level deeper with
// each point. At 20000 levels, code that calls itself once per level could run out of stack.
TEST(RoadMapText, TakesAChainThousandsOfPointsDeep) {
    constexpr int kPoints = 20000;
    std::vector<Vec3> at;
    // Steps of 10 stay below the split length, so the count of points read back must match
    // exactly.
    for (int i = 0; i < kPoints; ++i) at.push_back({0, 0, float(i) * 10});
    Chain chain(at);
    RoadMapPreprocessor export_;
    const std::string text = export_.PrebuildRoadPoints(&chain.order);
    auto read = RoadMapText::Read(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Size(), size_t(kPoints));
    const RoadPoint& last = (*read)[kPoints - 1];
    ASSERT_EQ(last.RoadLinks.size(), 1u);
    // The last point names its predecessor while that one's object is still open, and an id stands
    // at the end of its object. Such references have to be kept and resolved later.
    EXPECT_EQ(last.RoadLinks[0].Link, &(*read)[kPoints - 2]) << "a reference before its id resolves";
}

TEST(RoadMapText, DamagedTextsAreRefused) {
    // Point 2 is nested in a link of point 1 and refers back to it before id 1 has been read. The
    // second list entry is just a reference to 2, so the result has two points, not three. Extra
    // is a member the reader does not know.
    const std::string good =
        R"({"$content":[{"Point":{"x":1,"y":2,"z":3},"RoadLinks":[{"Link":{"Point":{"x":4,"y":5,"z":6},)"
        R"("RoadLinks":[{"Link":{"$ref":"1"},"SpacerLineWidth":0}],"LineCount":1,"SpeedLimit":3.4028235e38,)"
        R"("$id":"2"},"SpacerLineWidth":0}],"LineCount":1,"SpeedLimit":50,"Extra":[1,{"a":2}],"$id":"1"},)"
        R"({"$ref":"2"}],"$type":"Game.Traffic.RoadPoint[]"})";
    auto read = RoadMapText::Read(good);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Size(), 2u);
    EXPECT_EQ((*read)[1].RoadLinks[0].Link, &(*read)[0]);
    EXPECT_EQ((*read)[0].SpeedLimit, 50) << "unknown members are skipped";

    // In turn: no text, an unclosed object, a text cut off in the list, a reference to an unknown
    // id, another type name, a string in place of a number, and text after the end.
    const char* damaged[] = {
        "",
        "{",
        R"({"$content":[{"Point":{"x":1}},)",
        R"({"$content":[{"$ref":"9"}]})",
        R"({"$content":[],"$type":"Game.Other[]"})",
        R"({"$content":[{"Point":{"x":"a"}}]})",
        R"({"$content":[]} trailing)",
    };
    for (const char* text : damaged) EXPECT_FALSE(RoadMapText::Read(text)) << text;
    // The result tells failure and emptiness apart: a damaged text gives no list, this one a list
    // with no points.
    auto empty = RoadMapText::Read(R"({"$type":"Game.Traffic.RoadPoint[]"})");
    ASSERT_TRUE(empty) << "a text without points is no error";
    EXPECT_TRUE(empty->Empty());
}

}  // namespace
