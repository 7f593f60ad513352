/*
 * Paints images in memory and checks their pixels: shapes by the area they cover, an atlas by
 * where it places its images and what it writes around them, and facade layers by the share of
 * each material weight. The atlas test fills one small atlas until it refuses, then inspects the
 * regions that were placed. The facade test paints a layer for each style plus the shop fronts and
 * compares their averages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/kit/atlas.h"
#include "content/kit/facade.h"

namespace {

using namespace Content::Kit;
using engine::Vec4;

TEST(KitImage, ShapesCoverTheirAreaWithSoftEdges) {
    Image img(64, 64, Vec4{0});
    img.FillRoundRect(8, 8, 40, 24, 4, Vec4{1});
    img.FillEllipse(48, 48, 10, 6, Vec4{1});
    float covered = 0;
    bool soft = false;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float v = img.At(x, y).x;
            covered += v;
            soft |= v > 0.1f && v < 0.9f;
        }
    // The rectangle runs from corner (8, 8) to (40, 24), so 32 * 16 = 512. Rounding by radius 4
    // removes (4 - pi) * 16, about 13.7, and the ellipse adds pi * 10 * 6, about 188.5: some 687
    // in all.
    float expected = 32 * 16 - (4 - engine::kPi) * 16 + engine::kPi * 60;
    EXPECT_NEAR(covered, expected, expected * 0.02f);
    EXPECT_TRUE(soft);
    EXPECT_EQ(img.At(-1, 3), Vec4{0});  // outside reads as nothing
}

TEST(KitAtlas, PacksWithoutOverlapBleedsBordersAndRefusesWhenFull) {
    Atlas atlas(128, 2);
    std::vector<AtlasRegion> placed;
    for (int i = 0; i < 40; i++) {
        // Widths cycle through 20, 25 and 30 pixels, so the packer has to cope with uneven rows.
        Image img(20 + i % 3 * 5, 18, Vec4{float(i % 5) / 4, 1, 0, 1});
        auto r = atlas.Place(img);
        if (!r) break;
        placed.push_back(*r);
    }
    ASSERT_GT(placed.size(), 10u);
    EXPECT_LT(placed.size(), 40u);  // it fills up
    for (size_t i = 0; i < placed.size(); i++)
        for (size_t j = i + 1; j < placed.size(); j++) {
            const auto &a = placed[i], &b = placed[j];
            // Two borders of 2 pixels lie between neighbours, hence a gap of 4 on at least one
            // axis.
            bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                         b.y + b.height + 4 <= a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    const AtlasRegion& first = placed[0];
    // The border repeats the edge pixels, even diagonally at the corner.
    EXPECT_EQ(atlas.Texture().At(first.x - 1, first.y - 1), atlas.Texture().At(first.x, first.y));
    EXPECT_FLOAT_EQ(first.Map({1, 1}).x, float(first.x + first.width) / 128);
    EXPECT_FLOAT_EQ(first.Map({0, 1}).y, 1 - float(first.y) / 128);  // v runs up from the bottom row
    EXPECT_FALSE(atlas.Place(Image(200, 10)).has_value());
}

// Share of each weight over a layer: (wall, trim, glass, accent).
Vec4 Shares(const Image& img) {
    Vec4 sum{0};
    for (int y = 0; y < img.Height(); y++)
        for (int x = 0; x < img.Width(); x++) sum += img.At(x, y);
    return sum / float(img.Width() * img.Height());
}

TEST(KitFacade, LayersAreWeightsWithTheirStylesGlazing) {
    float towerGlass = 0, warehouseGlass = 0;
    std::vector<Image> layers;
    // The layer's index is its FacadeKind. The shop fronts come after the last one, at index
    // Count, so they match neither kind compared below.
    for (int k = 0; k < int(FacadeKind::Count); k++) layers.push_back(PaintStoreyBay(StyleOf(FacadeKind(k))));
    layers.push_back(PaintShopFronts());
    for (size_t k = 0; k < layers.size(); k++) {
        SCOPED_TRACE(k);
        const Image& img = layers[k];
        ASSERT_EQ(img.Width(), kFacadeSize);
        for (int y = 0; y < img.Height(); y += 7)
            for (int x = 0; x < img.Width(); x += 7) {
                Vec4 w = img.At(x, y);
                // The weights share one whole; the slack allows for rounding in steps of 1/255.
                EXPECT_LE(w.x + w.y + w.z + w.w, 1.0f + 3.0f / 255) << x << "," << y;
            }
        Vec4 s = Shares(img);
        EXPECT_GT(s.z, 0.05f);  // every bay has glass
        EXPECT_GT(s.x, 0.05f);  // and wall
        if (FacadeKind(k) == FacadeKind::Tower) towerGlass = s.z;
        if (FacadeKind(k) == FacadeKind::Warehouse) warehouseGlass = s.z;
    }
    EXPECT_GT(towerGlass, 2 * warehouseGlass);
    const Vec4 shops = Shares(layers.back()), storey = Shares(layers[size_t(FacadeKind::Stucco)]);
    EXPECT_GT(shops.z + shops.w, 2 * storey.z);  // shop windows, glass and the light behind it, are wide
    EXPECT_GT(shops.w, 0.1f);                    // and lit
}

}  // namespace
