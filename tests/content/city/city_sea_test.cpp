// The sea's shore distances, baked from the layout: what colours the water by how far it lies from land.
#include <gtest/gtest.h>

#include "content/city/city_layout.h"
#include "content/city/city_sea.h"

namespace Content::City {
namespace {

TEST(CitySea, TheShoreDistanceRunsOutFromEachBeachsWaterlineAndStartsDeepAtTheWalls) {
    const std::vector<float> metres = ShoreDistances(CityLayout());
    ASSERT_EQ(metres.size(), size_t(ShoreWidth) * size_t(ShoreHeight));
    // The south beach falls from the promenade at z -403.5 and meets the sea near z -450.7.
    constexpr float Waterline = -450.7f;
    struct Point {
        const char* what;
        Vec2 at;
        float least, most;  // m
    };
    const Point points[] = {
        {"the south beach's waterline", {-120, Waterline - 1}, 0, 2 * ShoreTexel},
        {"20 m out from it", {-120, Waterline - 20}, 20 - ShoreTexel, 20 + ShoreTexel},
        {"past the island's end, 50 m out", {-120, Waterline - 50}, 50 - ShoreTexel, 50 + ShoreTexel},
        {"dry sand up the beach", {-120, -420}, 0, 0},
        {"just off the north quay's wall", {-480, IslandMaxZ + 4}, QuayShallows, QuayShallows + 2 * ShoreTexel},
        {"open sea to the north", {-480, 385}, ShoreReach, 1e9f},
    };
    for (const Point& p : points) {
        const float d = metres[ShoreTexelOf(p.at)];
        EXPECT_GE(d, p.least) << p.what;
        EXPECT_LE(d, p.most) << p.what;
    }
}

}  // namespace
}  // namespace Content::City
