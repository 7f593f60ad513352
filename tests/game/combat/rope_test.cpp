// The rope line: its spiral, the fixed shot's minimum, the attached line that follows, and the fades.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/rope.h"

using namespace Game::RopeNamespace;
using engine::Vec3;

// Checks the rope in two layers: the curve maker alone, then the Rope component that plays a shot
// through its states on a line renderer. For the curve, the spiral covers the first 20 m at most,
// so 5 m give 50 points plus start and end, while 20 and 35 m both give 202. In the component
// tests a shot grows, straightens and then either holds or fades, and frames are counted against
// the durations passed in.
TEST(RopeSpiral, ASpiralRunsTwentyMetresOfPointsThenStraightToItsEnd) {
    struct Row {
        float distance;
        size_t points;  ///< a point each 0.1 m of spiral, the start and the end
    };
    for (const Row& r : {Row{35, 202}, Row{20, 202}, Row{5, 52}}) {
        RopePointsMaker maker(Rope::kPhiSpeed, Rope::kMaxR, Rope::kMaxL, Rope::kDz);
        const auto points = maker.CreateCurve(r.distance);
        ASSERT_EQ(points.size(), r.points) << r.distance;
        EXPECT_FLOAT_EQ(points.back().z, r.distance);
        EXPECT_NEAR(glm::length(engine::Vec2{points[points.size() - 2].x, points[points.size() - 2].y}), 0, 1e-5f)
            << "the spiral closes onto the axis";
        // Ten points make a turn.
        EXPECT_NEAR(maker.list[10].phi, 2 * 3.14159265f, 1e-4f);
        // At 1 the curve is fully straightened, so no point may keep any sideways offset.
        for (const Vec3& p : maker.straighteningPoints(1)) EXPECT_FLOAT_EQ(p.x, 0);
    }
}

namespace {
class RopeTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto& hook = Object("Hook");
        // The line renderer is added before the rope, and a frame runs before the first shot.
        line = &hook.Add<engine::LineRenderer>();
        rope = &hook.Add<Rope>();
        Frames(1);
    }
    engine::LineRenderer* line = nullptr;
    Rope* rope = nullptr;
};
}  // namespace

TEST_F(RopeTest, AShotGrowsStraightensAndStaysOnItsTargetUntilLetGo) {
    rope->ShootTarget({0, 0, 0.9f}, 0.5f, 0.5f, false);
    EXPECT_FALSE(rope->RopeEnabled()) << "a metre or less draws nothing";
    rope->ShootTarget({0, 0, 10}, 0.5f, 0.5f, false);
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_EQ(rope->state, State::increasing);
    // Sixteen frames are about 0.53 s, just past the 0.5 s of growing; the next sixteen do the
    // same for the straightening.
    Frames(16);
    EXPECT_EQ(rope->state, State::straightening);
    Frames(16);
    // Being in this state does not yet fade the rope: the line still reaches the full 10 m until
    // Decrease is called.
    EXPECT_EQ(rope->state, State::decreasing);
    ASSERT_EQ(line->Positions.size(), 2u);
    EXPECT_NEAR(line->WorldPositions().back().z, 10, 1e-3f);
    rope->Decrease();
    Frames(4);
    EXPECT_FALSE(rope->RopeEnabled()) << "faded in a tenth of a second";
}

TEST_F(RopeTest, AMissEndsAsATwoPointLineThatFadesWithoutHolding) {
    rope->ShootFail({1, 0, 0}, 8, 0.2f, 0.2f, false);
    // The two phases take 0.4 s, about 12 frames. The limit of 20 keeps a stuck state from looping
    // for ever, and the assertion after the loop then reports it.
    for (int i = 0; i < 20 && rope->state != State::dragDecreasing; ++i) {
        EXPECT_NE(rope->state, State::decreasing) << "a miss never holds";
        Frames(1);
    }
    ASSERT_EQ(rope->state, State::dragDecreasing);
    ASSERT_EQ(line->Positions.size(), 2u);
    // Half a metre of tolerance, as the fade may already have begun in the frame that changed the
    // state.
    EXPECT_NEAR(glm::length(line->WorldPositions().back() - line->WorldPositions().front()), 8, 0.5f)
        << "it starts its fade at full length";
    Frames(4);
    EXPECT_EQ(rope->state, State::disabled);
}
