#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "content/city/city_layout.h"

namespace Content::City {
namespace {

/// A way something wide must pass: points on the ground, joined by straight runs.
struct Way {
    const char* name;
    std::vector<Vec2> points;
    float halfWidth;  ///< m each side of the line
};

/// The first point within the way's width where a solid stands between knee and roof height, if any.
std::optional<Vec2> FirstBlock(const Layout& city, const Way& way) {
    constexpr float probe = 1.0f;  // m: metre-wide bodies side by side across the way
    for (size_t n = 0; n + 1 < way.points.size(); n++) {
        const Vec2 a = way.points[n], b = way.points[n + 1], across = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
        const int steps = int(std::ceil(glm::length(b - a)));
        for (int i = 0; i <= steps; i++)
            for (float o = -way.halfWidth + probe; o <= way.halfWidth - probe + 1e-3f; o += probe) {
                const Vec2 p = glm::mix(a, b, float(i) / float(steps)) + across * o;
                if (city.Obstructed({p.x, city.TerrainAt(p) + 0.3f, p.y}, probe, 2.5f)) return p;
            }
    }
    return std::nullopt;
}

TEST(CityYards, TheTanksWayOutOfTheBaseAndTheJumpsLandingsStayClear) {
    const Layout& city = CityLayout();
    const Vec3 tanks = Place("TankPark").Point;
    const Vec2 gate{369.5f, -18};  // the gap in the base's north wall, on its lane
    std::vector<Way> ways = {
        {"the tank from its park out of the gate",
         {{tanks.x, tanks.z}, {gate.x, gate.y - 20}, gate + Vec2(0, 3)},
         2.5f},
    };
    // Each channel jump's car comes down on the docks and runs out onto its pier.
    for (const Springboard& s : CityPlan().Springboards)
        if (s.Direction.y < 0)
            ways.push_back(
                {"a jump's landing", {{s.Lip.x, CityPlan().DockStrip.Max.y}, {s.Lip.x, IslandMinZ - 40}}, 8});
    for (const Way& way : ways) {
        const auto block = FirstBlock(city, way);
        EXPECT_FALSE(block) << way.name << " is blocked at " << block->x << ", " << block->y;
    }
}

TEST(CityYards, TheBasesVehiclesFlagPolesAndThePiersYachtsStandInTheWay) {
    const Layout& city = CityLayout();
    int found[4] = {};
    const PropKind kinds[] = {PropKind::ArmyTruck, PropKind::Jeep, PropKind::FlagPole, PropKind::Sailboat};
    for (const Prop& p : city.Props)
        for (int k = 0; k < 4; k++) {
            if (p.Kind != kinds[k]) continue;
            found[k]++;
            // A figure walking or swimming into the body's middle meets it.
            EXPECT_TRUE(city.Obstructed(p.At + Vec3(0, 0.3f, 0), 0.3f, 1.6f))
                << "nothing solid at prop kind " << k << " at " << p.At.x << ", " << p.At.z;
        }
    for (int k = 0; k < 4; k++) EXPECT_GT(found[k], 0) << "no prop of kind " << k;
}

}  // namespace
}  // namespace Content::City
