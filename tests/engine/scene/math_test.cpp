// The numeric rules of the world's space.
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

using namespace engine;

// Angles are in degrees, and a positive pitch turns the view down, not up.
TEST(Math, YawTurnsForwardToRightAndPitchLooksDown) {
    Vec3 f = Euler(0, 90, 0) * Axis::Forward;
    EXPECT_NEAR(f.x, 1, 1e-6);
    Vec3 d = Euler(30, 0, 0) * Axis::Forward;
    EXPECT_LT(d.y, 0);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    // The cases cover a negative angle, one beyond a full turn (450 reads back as 90) and one
    // already in range.
    for (const Case& c : {Case{{-10, 0, 0}, {350, 0, 0}}, Case{{10, -90, 5}, {10, 270, 5}},
                          Case{{0, 450, 0}, {0, 90, 0}}, Case{{45, 30, 60}, {45, 30, 60}}}) {
        Vec3 e = EulerAngles(Euler(c.in));
        // Folds the difference into -180 to 180, so 359.9999 against 0 counts as -0.0001 and not
        // as a whole turn.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fmod(e[i] - c.out[i] + 540.0f, 360.0f) - 180.0f, 0, 1e-3) << i;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(e[i] >= 0 && e[i] < 360);
    }
}

// Looking straight up leaves the up direction no say in the roll, so the result is checked for
// being finite before it is used.
TEST(Math, LookRotationSurvivesZeroAndParallelDirectionsAndHasNoRoll) {
    EXPECT_EQ(LookRotation(Vec3{0}), kIdentity);
    Quat up = LookRotation(Axis::Up);
    EXPECT_TRUE(IsFinite(up));
    EXPECT_NEAR(glm::distance(up * Axis::Forward, Axis::Up), 0, 1e-5);
    Quat q = LookRotation({1, 0.5f, 1});
    EXPECT_NEAR((q * Axis::Right).y, 0, 1e-5);
}

TEST(Math, ClampTestsTheLowerBoundFirstAndRoundingIsHalfToEven) {
    // With crossed bounds the upper one has the last word: 5 is raised to 10, then cut to 0.
    EXPECT_EQ(Clamp(5.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Clamp(-5.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Round(2.5f), 2.0f);
    EXPECT_EQ(Round(3.5f), 4.0f);
    EXPECT_EQ(RoundToInt(-0.5f), 0);
    EXPECT_EQ(Normalized(Vec3{1e-6f, 0, 0}), Vec3{0});
    // The factor is clamped to 1, so Lerp does not overshoot.
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Math, FloatsPrintInShortestForm) {
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    // The fewest digits that read back as the same float.
    EXPECT_EQ(FormatFloat(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(FormatFloat(100.0f), "100");
    EXPECT_EQ(FormatDouble(0.1), "0.1");
}

TEST(Math, RandomFloatsIncludeBothEndsAndIntegersExcludeTheTop) {
    Random r(7);
    int top = 0;
    for (int i = 0; i < 100000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_TRUE(v >= 0 && v < 3);
        top += v == 2;
        float f = r.Range(1.0f, 2.0f);
        ASSERT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    // A third of 100000 draws is about 33333, so 30000 leaves room for chance.
    EXPECT_GT(top, 30000);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
}

TEST(Math, CurvesExposeTheirKeysAndClampOutside) {
    Curve c = Curve::Linear(0, 0, 2, 10);
    EXPECT_EQ(c.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
    // Outside its keys the curve holds the end values instead of going on along the slope.
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(5), 10);
}
