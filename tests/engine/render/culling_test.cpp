// What a camera draws, judged by outcome: what it counted and what reached the pixels.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "engine/render/static_batching.h"
#include "scene_kit.h"

using namespace engine;
using test_render::World;

namespace {

TEST(Culling, OnlyBoxesInViewOnSeenLayersAndInsideTheFogAreDrawn) {
    World world;
    Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 10});
    // Fog() hands out the shared settings by reference. Past the end distance of 50 the fog covers
    // things fully, so the box at 70 may be skipped while the one at 45 must still be drawn.
    RenderSettings::Fog() = {true, Vec3{0.8f}, 10.0f, 50.0f};
    camera.CullingMask = ~LayerMask::Of(7);
    auto material = Material::Create("box", ShadingModel::Unlit);
    struct Case {
        const char* name;
        Vec3 at;
        int layer;
        bool drawn;
    };
    // Each hidden box is placed to be dropped for its own reason: behind the camera, outside the
    // side of the view, past the fog, or on the masked layer while standing right beside a visible
    // box.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, true},          {"behind", {0, 0, -10}, 0, false},
        {"far left", {-40, 0, 10}, 0, false},    {"beyond the fog", {0, 0, 70}, 0, false},
        {"inside the fog", {0, 0, 45}, 0, true}, {"hidden layer", {2, 0, 10}, 7, false},
    };
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases) {
        auto& r = world.AddMesh(c.name, test_render::BoxData(Vec3{1}), material, c.at);
        r.Owner().SetLayer(c.layer);
        boxes.push_back(&r);
    }
    world.Frame();
    int drawn = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A renderer that has not been drawn yet reports a negative frame.
        const bool wasDrawn = boxes[i]->LastDrawnFrame() >= 0;
        EXPECT_EQ(wasDrawn, cases[i].drawn) << cases[i].name;
        drawn += cases[i].drawn;
    }
    // The camera's own count must agree with the table, which expects two boxes here. This catches
    // a box that is skipped but still counted.
    EXPECT_EQ(camera.LastStats().renderers, drawn);
}

TEST(Culling, AnOrthographicViewDrawsFarAsideWhatLiesWithinItsDepth) {
    World world;
    Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 10});
    camera.Orthographic = true;
    camera.OrthographicSize = 300;
    // Depth is measured along the view, not as distance from the camera. The first box is about
    // 250 away but only 10 deep, so it must pass a far clip of 20; the second is straight ahead at
    // 40 and must not.
    camera.FarClip = 20;
    auto material = Material::Create("box", ShadingModel::Unlit);
    auto& aside = world.AddMesh("aside", test_render::BoxData(Vec3{1}), material, {250, 0, 10});
    auto& deep = world.AddMesh("too deep", test_render::BoxData(Vec3{1}), material, {0, 0, 40});
    world.Frame();
    EXPECT_GE(aside.LastDrawnFrame(), 0) << "a map icon far from the map camera's centre";
    EXPECT_LT(deep.LastDrawnFrame(), 0);
}

TEST(Culling, ALayerMaskKeepsAnObjectOutOfThePicture) {
    World world;
    Camera& camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = {0, 0, 0, 1};
    auto& box =
        world.AddMesh("Box", test_render::BoxData(Vec3{2}), Material::Create("white", ShadingModel::Unlit), {0, 0, 0});
    // The point lies on the face turned to the camera, so the pixel belongs to the box and not to
    // its edge.
    const Vec2i centre = world.PixelOf(camera, {0, 0, -1});
    world.Frame();
    // This first picture proves that the box covers the pixel; without it, the dark pixel after
    // the mask change would prove nothing.
    EXPECT_GT(world.Pixel(centre.x, centre.y).x, 0.9f);
    box.Owner().SetLayer(3);
    camera.CullingMask = LayerMask::Of(0);
    world.Frame();
    EXPECT_LT(world.Pixel(centre.x, centre.y).x, 0.1f);
}

TEST(Culling, CamerasDrawInDepthOrderAndAnOverlayKeepsThePictureBelow) {
    World world;
    Camera& back = world.AddCamera({0, 0, -5}, {0, 0, 0});
    back.Clear = CameraClear::Color;
    back.BackgroundColor = {0, 0, 1, 1};
    back.Depth = 0;
    Camera& front = world.AddCamera({0, 0, -5}, {0, 0, 0});
    // Clearing depth alone lets this camera draw over the earlier picture while the colours
    // already there remain. A colour clear would wipe the blue that is checked at the corner.
    front.Clear = CameraClear::Depth;
    front.Depth = 1;
    front.CullingMask = LayerMask::Of(4);
    // The first camera cannot see layer 4, so a red pixel can come from the overlay camera alone.
    back.CullingMask = LayerMask::Of(0);
    auto& box = world.AddMesh("Box", test_render::BoxData(Vec3{1}),
                              Material::Create("red", ShadingModel::Unlit, Vec4{1, 0, 0, 1}), {0, 0, 0});
    box.Owner().SetLayer(4);
    world.Frame();
    const Vec2i centre = world.PixelOf(front, {0, 0, -0.5f});
    EXPECT_GT(world.Pixel(centre.x, centre.y).x, 0.9f) << "the overlay camera's box";
    // A pixel near the corner, well away from the box, shows what the overlay left untouched.
    EXPECT_GT(world.Pixel(2, 2).z, 0.9f) << "the first camera's background stays";
}

}  // namespace

namespace {

TEST(Batching, StillBoxesMergePerSectorAndLookTheSame) {
    World world;
    Camera& camera = world.AddCamera({0, 12, -14}, {0, 0, 4});
    world.AddSun({50, 30, 0});
    auto& city = world.Engine().CreateObject("City");
    auto paint = Material::Create("stucco", ShadingModel::Lit, Vec4{0.9f, 0.6f, 0.3f, 1});
    auto box = Mesh::Create(test_render::BoxData(Vec3{2}));
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) {
            // Blocks stand at x = -8, -3, 2, 7 and z = 0, 5, 10, 15. Sectors of 10 split them at x
            // = 0 and z = 10, which gives four groups of four.
            auto& block = city.AddChild("Block", {x * 5.0f - 8.0f, 1, z * 5.0f});
            block.Add<MeshRenderer>(box, paint).IsStatic = true;
        }
    world.Frame();
    // Copied by value, because the next frame brings new statistics.
    const auto before = camera.LastStats();
    std::vector<Vec3> pixels;
    for (int y = 10; y < 180; y += 20)
        for (int x = 10; x < 320; x += 20) pixels.push_back(world.Pixel(x, y));

    // No detail levels are asked for, so the merged meshes must keep the full triangle count and
    // the comparison below is exact.
    const auto batches = CombineStaticMeshes(city, {.sectorSize = 10.0f, .detailLevels = {}});
    EXPECT_EQ(batches.size(), 4u) << "two sectors across, two deep";
    world.Frame();
    // The blocks share one material, so each batch takes a single draw call.
    EXPECT_EQ(camera.LastStats().drawCalls, 4);
    EXPECT_EQ(camera.LastStats().triangles, before.triangles);
    size_t i = 0;
    // The loops must visit the pixels in the same order as the sampling above, since i simply
    // counts through the stored list.
    for (int y = 10; y < 180; y += 20)
        for (int x = 10; x < 320; x += 20)
            EXPECT_LT(glm::length(world.Pixel(x, y) - pixels[i++]), 0.05f) << x << "," << y;
}

// A far stand-in starts where the full piece's empty far level begins: exactly one of the pair is drawn at each
// distance, and the one left out is neither counted nor marked.
TEST(Culling, AFarStandInAndTheNearPieceItReplacesAreDrawnEachOnItsSideOfTheReach) {
    World world;
    RenderSettings::SetQualityLevel(8);  // distances as given
    Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 1});
    auto material = Material::Create("piece", ShadingModel::Unlit);
    auto nearMesh = Mesh::Create(test_render::BoxData(Vec3{1}));
    // An empty level from 30 on means that the near piece draws nothing beyond that distance.
    nearMesh->AddAuthoredLevel(30.0f, {});
    auto farMesh = Mesh::Create(test_render::BoxData(Vec3{1}));
    farMesh->SetDrawnFrom(30.0f);
    auto& nearPiece = world.AddMesh("Near", test_render::BoxData(Vec3{1}), material, {0, 0, 20});
    // AddMesh makes a mesh of its own from the data, so the one carrying the reach has to be put
    // in its place.
    nearPiece.SetMesh(nearMesh);
    auto& farPiece = world.AddMesh("Far", test_render::BoxData(Vec3{1}), material, {0, 0, 20});
    farPiece.SetMesh(farMesh);
    struct Case {
        float distance;
        bool nearDrawn;
    };
    // The distances cross 30 outward and back again, so a choice that sticks after the first
    // switch would fail at 25.
    for (const Case c : {Case{20, true}, Case{45, false}, Case{25, true}}) {
        nearPiece.Owner().SetPosition({0, 0, c.distance});
        farPiece.Owner().SetPosition({0, 0, c.distance});
        world.Frame();
        // Both pieces get drawn at some point in the loop, so a test for having ever been drawn is
        // not enough; the mark must carry the current frame.
        const int64_t frame = Time::FrameCount();
        EXPECT_EQ(nearPiece.LastDrawnFrame() == frame, c.nearDrawn) << c.distance;
        EXPECT_EQ(farPiece.LastDrawnFrame() == frame, !c.nearDrawn) << c.distance;
        EXPECT_EQ(camera.LastStats().renderers, 1) << c.distance;
        EXPECT_EQ(camera.LastStats().triangles, int64_t(nearMesh->TriangleCount())) << c.distance;
    }
}

// A mesh kept on the GPU only lets its copy go once drawn, and a later context, after the first has ended, draws
// it as the first did: its colours, its far level and its triangles came back.
TEST(Culling, AMeshKeptOnTheGpuOnlyDrawsTheSameInALaterContext) {
    // Created outside draw, the mesh outlives the World that each call builds and tears down, and
    // so it meets several contexts.
    auto mesh = Mesh::Create(test_render::BoxData(Vec3{4}, Vec4{0.8f, 0.3f, 0.1f, 1}));
    mesh->AddAuthoredLevel(60.0f, {});
    mesh->KeepOnGpuOnly();
    // Taken before the first draw, while the mesh data is still in memory. The last check wants
    // the same number after the copy has gone.
    const size_t triangles = mesh->TriangleCount();
    auto draw = [&](float distance) {
        World world;
        RenderSettings::SetQualityLevel(8);
        Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 1});
        camera.Clear = CameraClear::Color;
        camera.BackgroundColor = Vec4{0, 0, 1, 1};
        auto& box = world.AddMesh("Box", test_render::BoxData(Vec3{1}), Material::Create("box", ShadingModel::Unlit),
                                  {0, 0, distance});
        box.SetMesh(mesh);
        world.Frame();
        // At distance 80 the empty far level is chosen and nothing is drawn, so the released copy
        // is not checked in that call.
        if (camera.LastStats().triangles > 0) {
            // Capacity, not size, shows that the memory was given back: a vector that was merely
            // cleared keeps its storage.
            EXPECT_EQ(mesh->Data().positions.capacity(), 0u) << "uploaded, its copy went";
            EXPECT_EQ(mesh->Data().indices.capacity(), 0u) << "and its triangles";
        }
        return std::pair{world.Pixel(160, 90), camera.LastStats().triangles};
    };
    const auto [first, drawn] = draw(10);
    EXPECT_EQ(drawn, int64_t(triangles));
    // The background has no red, so this shows that the sampled pixel lies on the box.
    EXPECT_GT(first.x, 0.5f);
    // Two further contexts, because the data has to come back more than once and not just after
    // the first loss.
    for (int context = 0; context < 2; ++context) {
        const auto [again, drawnAgain] = draw(10);
        EXPECT_LT(glm::length(again - first), 0.02f) << context;
        EXPECT_EQ(drawnAgain, int64_t(triangles)) << context;
    }
    EXPECT_EQ(draw(80).second, 0) << "its far level came back with it";
    EXPECT_EQ(mesh->TriangleCount(), triangles);
}

TEST(Batching, FarDetailLevelsDrawFewerTrianglesAndQualityMovesThem) {
    World world;
    Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 1});
    MeshData grid;
    // Thirty cells a side make 31 by 31 vertices and 1800 triangles.
    constexpr int kCells = 30;
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x) {
            grid.positions.push_back({x / float(kCells) - 0.5f, y / float(kCells) - 0.5f, 0});
            grid.normals.push_back({0, 0, -1});
        }
    for (uint32_t y = 0; y < kCells; ++y)
        for (uint32_t x = 0; x < kCells; ++x) {
            // a is a cell's first corner and b the vertex one row on, 31 later. The first cell
            // gives the triangles 0, 31, 32 and 0, 32, 1.
            const uint32_t a = y * (kCells + 1) + x, b = a + kCells + 1;
            grid.indices.insert(grid.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    auto mesh = Mesh::Create(grid);
    mesh->BuildDetailLevels({{40.0f, 0.1f}});
    auto& wall = world.AddMesh("Wall", grid, Material::Create("wall"), {0, 0, 20});
    wall.SetMesh(mesh);
    world.Frame();
    EXPECT_EQ(camera.LastStats().triangles, int64_t(kCells * kCells * 2));
    wall.Owner().SetPosition({0, 0, 50});
    world.Frame();
    // At 50 the wall is past the level's distance of 40, and the count has to fall below 450.
    EXPECT_LT(camera.LastStats().triangles, int64_t(kCells * kCells * 2) / 4);
    RenderSettings::SetQualityLevel(9);  // detail reaches farther on the highest preset
    // The wall has not moved: the raised quality level alone brings back all 1800 triangles at 50.
    world.Frame();
    EXPECT_EQ(camera.LastStats().triangles, int64_t(kCells * kCells * 2));
}

}  // namespace

namespace {

// The quality presets, judged in the picture: the lowest throws no shadow 200 m ahead and leaves its edges
// stepped, the highest throws it and smooths them.
TEST(Quality, AHigherPresetThrowsShadowsFartherAndSmoothsEdges) {
    World world(DrawMode::Offscreen, {640, 360});
    Camera& camera = world.AddCamera({0, 30, -10}, {0, 0, 190});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = Vec4{0, 0, 1, 1};
    world.AddSun({40, -60, 0});
    world
        .AddMesh("Ground", test_render::PlaneData(1200),
                 Material::Create("ground", ShadingModel::Lit, Vec4{0.5f, 0.5f, 0.5f, 1}), {0, 0, 0})
        .IsStatic = true;
    world
        .AddMesh("Tower", test_render::BoxData({6, 40, 6}),
                 Material::Create("tower", ShadingModel::Lit, Vec4{0.6f, 0.6f, 0.6f, 1}), {0, 20, 200})
        .IsStatic = true;
    // A tilted red card against the blue sky, close up: its edges cross the pixel grid on a slant.
    auto& card = world.AddMesh("Card", test_render::BoxData({3, 3, 0.1f}),
                               Material::Create("card", ShadingModel::Unlit, Vec4{1, 0, 0, 1}), {0, 33, -2});
    card.Owner().SetEulerAngles({0, 0, 20});

    // Along the sun's way from the tower's foot (the light travels toward -x and +z) and the other side of it.
    const Vec3 along{-0.87f, 0, 0.5f};
    // Twelve units from the tower's foot, at about (-10, 0, 206) and (10, 0, 194). The tower
    // reaches 3 to each side, so both points are open ground, and its 40 of height under a 40
    // degree sun throw a shadow far longer than 12.
    const Vec3 shaded = Vec3{0, 0, 200} + along * 12.0f, lit = Vec3{0, 0, 200} - along * 12.0f;
    struct Looks {
        float shade;
        int mixed;
    };
    auto look = [&](int level) {
        RenderSettings::SetQualityLevel(level);
        for (int i = 0; i < 3; ++i) world.Frame();
        world.Keep("quality_" + std::to_string(level));
        const Vec2i s = world.PixelOf(camera, shaded), l = world.PixelOf(camera, lit);
        int mixed = 0;  // pixels part card, part sky
        for (int y = 60; y < 300; ++y)
            for (int x = 160; x < 480; ++x) {
                const Vec3 p = world.Pixel(x, y);
                // Pure card has no blue and pure sky no red, so a pixel with both is a blended
                // edge. The limit on green keeps out the grey ground and tower.
                mixed += p.x > 0.2f && p.z > 0.2f && p.y < 0.1f;
            }
        // The shade is a ratio of two pixels of the same picture, so presets of different overall
        // brightness still compare. A value near 1 means no shadow.
        return Looks{test_render::Luma(world.Pixel(s.x, s.y)) / test_render::Luma(world.Pixel(l.x, l.y)), mixed};
    };
    const Looks low = look(6), high = look(9);
    EXPECT_GT(low.shade, 0.9f) << "out of the lowest preset's shadow reach";
    EXPECT_LT(high.shade, 0.8f) << "inside the highest's";
    // The fixed 20 keeps the check meaningful when the low preset has no mixed pixels at all: 0
    // asks for more than 20, 10 for more than 40.
    EXPECT_GT(high.mixed, low.mixed * 2 + 20) << "low " << low.mixed << ", high " << high.mixed;
    // The level is shared state that outlasts this World, so it is set back to 6 for whatever runs
    // next.
    RenderSettings::SetQualityLevel(6);
}

}  // namespace
