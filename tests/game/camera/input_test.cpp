// The moving-average filters behind the move and camera inputs.
#include <gtest/gtest.h>

#include "game/input/input_filter.h"

using namespace Game::Character::Input;

// Feeds known samples to the filters and compares the result with averages worked out by hand; a
// filter of length ten averages its nine newest samples.
TEST(InputFilter, NineEqualSamplesGiveExactlyThatAndTheOldestNeverCounts) {
    InputFilter f(10, 1.0f);
    f.AddSample({5, 5});
    for (int i = 0; i < 9; ++i) f.AddSample({1, -1});
    EXPECT_EQ(f.GetValue(), engine::Vec2(1, -1));
}

TEST(InputFilter, AReleasedStickDecaysWithWeightsOfSixTenths) {
    InputFilter f(10, 0.6f);
    for (int i = 0; i < 10; ++i) f.AddSample({0, 1});
    f.AddSample({0, 0});
    float w = 0, sum = 0, k = 1;
    for (int i = 0; i < 9; ++i, k *= 0.6f) {
        w += k;
        // The newest sample is the zero with weight 1, the eight before it weigh 0.6, 0.36 and so
        // on: about 1.475 / 2.475 = 0.596.
        sum += i == 0 ? 0 : k;
    }
    EXPECT_NEAR(f.GetValue().y, sum / w, 1e-6);
    for (int i = 0; i < 9; ++i) f.AddSample({0, 0});
    EXPECT_EQ(f.GetValue().y, 0);
}

TEST(PositionFilter, ResetSetsTheSamplesButNotTheValue) {
    PositionFilter f(10, 1.0f);
    f.AddSample({1, 2, 3});
    engine::Vec3 before = f.GetValue();
    f.Reset({9, 9, 9});
    // The value is refreshed by AddSample, not by Reset.
    EXPECT_EQ(f.GetValue(), before);
    f.AddSample({9, 9, 9});
    EXPECT_EQ(f.GetValue(), engine::Vec3(9, 9, 9));
}
