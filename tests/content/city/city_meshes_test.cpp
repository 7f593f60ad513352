// The city's drawn detail, cut for the camera: near cells, and far forms whose distant level lets the lane marks go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/city/city_layout.h"
#include "content/city/city_meshes.h"
#include "content/city/city_plan.h"

namespace Content::City {
namespace {

/// Triangles of `indices` lying flat on the street's paint, and those standing (not flat) wholly 3 m up.
struct Heights {
    size_t paint = 0, raised = 0;
};

Heights Count(const engine::MeshData& mesh, const std::vector<uint32_t>& indices) {
    Heights out;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const float y0 = mesh.positions[indices[t]].y, y1 = mesh.positions[indices[t + 1]].y,
                    y2 = mesh.positions[indices[t + 2]].y;
        const bool flat = std::abs(y0 - y1) < 1e-3f && std::abs(y0 - y2) < 1e-3f;
        out.paint += flat && std::abs(y0 - (StreetY + 0.02f)) < 0.005f;
        out.raised += !flat && std::min({y0, y1, y2}) > StreetY + 3;
    }
    return out;
}

TEST(CityMeshes, DetailIsCutIntoCellsAndTheDistanceDropsTheLaneMarksButNoTree) {
    const std::vector<SectorMeshes> sectors = BuildCityMeshes(CityLayout());
    Heights far, distant;
    size_t cells = 0;
    for (const SectorMeshes& s : sectors) {
        ASSERT_LE(s.NearDetail.size(), size_t(DetailCellsPerSide * DetailCellsPerSide));
        for (const engine::MeshData& near : s.NearDetail) EXPECT_FALSE(near.Empty()) << near.name;
        cells += s.NearDetail.size();
        const Heights f = Count(s.FarDetail, s.FarDetail.indices), d = Count(s.FarDetail, s.DistantDetail);
        far.paint += f.paint;
        far.raised += f.raised;
        distant.paint += d.paint;
        distant.raised += d.raised;
    }
    EXPECT_GT(cells, sectors.size() * 2) << "the detail is cut into cells";
    EXPECT_GT(far.paint, 1000u) << "the far level keeps the lane marks";
    EXPECT_LT(distant.paint * 4, far.paint) << "the distant level drops them, keeping the yards' markings";
    EXPECT_GT(far.raised, 1000u) << "trees keep a lump far off";
    EXPECT_EQ(distant.raised, far.raised) << "and in the distance";
}

}  // namespace
}  // namespace Content::City
