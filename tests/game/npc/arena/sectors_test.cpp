// Obstacle sectors in the ground plane: what a box blocks, unions, the free sectors between them and the open
// sides.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/npc/arena/collider_utility.h"

using Brekko::AI::ColliderUtility;
using Sector = ColliderUtility::Border;

namespace {

Sector Make(float left, float right) {
    auto side = [](float a) {
        return std::make_shared<ColliderUtility::SideInfo>(ColliderUtility::SideInfo{{}, {}, a});
    };
    return std::make_shared<ColliderUtility::BorderInfo>(side(left), side(right));
}

void ExpectSectors(const ColliderUtility::Borders& got, std::vector<std::pair<float, float>> want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i]->Left->AngleNorm, want[i].first, 1e-3f) << "sector " << i;
        EXPECT_NEAR(got[i]->Right->AngleNorm, want[i].second, 1e-3f) << "sector " << i;
    }
}

}  // namespace

TEST(ObstacleSectors, OneSectorLeavesTheRestFreeThroughTheBack) {
    const ColliderUtility::Borders blocked{Make(-30, 30)};
    const auto free = ColliderUtility::Inverse(blocked);
    ExpectSectors(free, {{30, -30}});
    struct Row {
        float angle;
        bool free;
    };
    // Sides are open, and 180 (like -180) tests as 0.
    for (const Row& row : {Row{90, true}, Row{-90, true}, Row{0, false}, Row{180, false}, Row{-180, false},
                           Row{30, false}, Row{-30, false}, Row{31, true}})
        EXPECT_EQ(ColliderUtility::Contains(free, row.angle), row.free) << row.angle;
    EXPECT_FALSE(ColliderUtility::Contains({}, 10));
}

TEST(ObstacleSectors, TwoApartLeaveTwoGapsAndOverlappingOnesMerge) {
    ExpectSectors(ColliderUtility::Inverse({Make(-30, 30), Make(60, 120)}), {{30, 60}, {120, -30}});

    ColliderUtility::Borders list{Make(-30, 30), Make(20, 60), Make(150, -160)};
    ColliderUtility::BorderInfoMeneger::Instance().SortBorderInfos(list);
    ExpectSectors(list, {{-30, 60}, {150, -160}});
    ExpectSectors(ColliderUtility::Inverse(list), {{60, 150}, {-160, -30}});
}

TEST(ObstacleSectors, ABoxAheadBlocksTheAnglesOfItsCorners) {
    // A 2 m cube 5 m along +x, seen from the origin: its near corners bound it at atan(1 / 4).
    const auto sector = ColliderUtility::SectorOfBox({5, 0, 0}, engine::kIdentity, {5, 0, 0}, {1, 1, 1}, {0, 0, 0});
    const float edge = glm::degrees(std::atan2(1.0f, 4.0f));
    EXPECT_NEAR(sector->Left->AngleNorm, -edge, 1e-3f);
    EXPECT_NEAR(sector->Right->AngleNorm, edge, 1e-3f);
    EXPECT_FLOAT_EQ(sector->Left->Vertex.y, 0);
    // Seen from behind, the sector wraps through 180.
    const auto behind = ColliderUtility::SectorOfBox({-5, 0, 0}, engine::kIdentity, {-5, 0, 0}, {1, 1, 1}, {0, 0, 0});
    EXPECT_TRUE(behind->SectorContains(179));
    EXPECT_FALSE(behind->SectorContains(0));
}
