// The line a race or tour car drives round its waypoints: slow in the corners, braking in time, and a place on it
// that only moves on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/traffic/driving_line.h"

namespace {

using engine::Vec3;
using Game::Traffic::DrivingLine;

constexpr float kTop = 40;  ///< m/s, more than any stretch of the square allows

/// A square block 80 m a side, driven anticlockwise from its south-west corner.
DrivingLine Square() {
    DrivingLine line;
    line.Build({{0, 0, 0}, {80, 0, 0}, {80, 0, 80}, {0, 0, 80}}, kTop);
    return line;
}

/// Puts the car's place at the sample nearest `at`, walking there along the line so the search follows it.
void DriveTo(DrivingLine& line, const Vec3& from, const Vec3& at) {
    for (float t = 0; t <= 1.0f; t += 0.05f) line.Track(from + (at - from) * t);
}

TEST(DrivingLine, CornersAreSlowAndTheCarBrakesForThemInTime) {
    DrivingLine line = Square();
    ASSERT_FALSE(line.Empty());
    DriveTo(line, {0, 0, 0}, {40, 0, 0});
    const float straight = line.SpeedAhead(0);
    DriveTo(line, {40, 0, 0}, {79, 0, 1});
    const float corner = line.SpeedAhead(0);
    EXPECT_LT(corner, 12.0f) << "a right angle is taken slowly";
    EXPECT_GT(corner, 3.0f) << "but not at a crawl";
    EXPECT_GT(straight, corner * 1.5f);
    EXPECT_LT(straight, kTop);

    // From mid-straight on, the speed allowed only falls towards the corner, never by more than braking allows.
    DriveTo(line, {79, 0, 1}, {80, 0, 40});
    float previous = line.SpeedAhead(0);
    for (float d = DrivingLine::Spacing; d < 38; d += DrivingLine::Spacing) {
        const float v = line.SpeedAhead(d);
        EXPECT_LE(v, previous + 1e-3f) << d << " m on";
        const float braking = (previous * previous - v * v) / (2 * DrivingLine::Spacing);
        EXPECT_LE(braking, DrivingLine::Braking * 1.3f) << d << " m on";
        previous = v;
    }
}

TEST(DrivingLine, TheLineRoundsTheCornersInsideAndLeadsOnAroundTheLoop) {
    DrivingLine line = Square();
    float closest = 1e9f;
    for (const Vec3& s : line.Samples()) closest = std::min(closest, glm::length(engine::Flat(s - Vec3{80, 0, 0})));
    EXPECT_GT(closest, 0.5f) << "the corner point itself is cut";
    EXPECT_LT(closest, 6.0f) << "but the line stays on the street";

    // Steering for the line just before the corner aims round it, up the next side.
    DriveTo(line, {0, 0, 0}, {76, 0, 0});
    EXPECT_GT(line.PointAhead(10).z, 1.0f);
    // Past the finish the place goes on into the next lap.
    DriveTo(line, {76, 0, 0}, {80, 0, 78});
    DriveTo(line, {80, 0, 78}, {2, 0, 80});
    DriveTo(line, {2, 0, 80}, {0, 0, 4});
    DriveTo(line, {0, 0, 4}, {20, 0, 0});
    EXPECT_NEAR(line.Samples()[line.Place()].x, 20, DrivingLine::Spacing);
}

TEST(DrivingLine, AThingThatBumpsTheCarBackDoesNotSendItOnToTheOtherSide) {
    // Down one street and back up the next, 10 m apart: the far leg is near, but far along the line.
    DrivingLine line;
    line.Build({{0, 0, 0}, {100, 0, 0}, {100, 0, 10}, {0, 0, 10}}, kTop);
    DriveTo(line, {0, 0, 0}, {50, 0, 0});
    line.Track({50, 0, 6});  // shoved sideways, nearer the other leg
    EXPECT_LT(line.Samples()[line.Place()].z, 5.0f);
    EXPECT_GT(line.Track({300, 0, 300}), DrivingLine::LostDistance) << "far off, it says so";
}

TEST(DrivingLine, TooFewCornersMakeNoLine) {
    DrivingLine line;
    line.Build({{5, 0, 5}}, kTop);
    EXPECT_TRUE(line.Empty());
    line.Build({{5, 0, 5}, {5, 0, 5}}, kTop);
    EXPECT_TRUE(line.Empty());
}

}  // namespace
