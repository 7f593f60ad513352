// What a camera draws, judged by outcome: what it counted and what reached the pixels.
#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "scene_kit.h"

using namespace engine;
using test_render::World;

namespace {

TEST(Culling, OnlyBoxesInViewOnSeenLayersAndInsideTheFogAreDrawn) {
    World world;
    Camera& camera = world.AddCamera({0, 0, 0}, {0, 0, 10});
    RenderSettings::Fog() = {true, Vec3{0.8f}, 10.0f, 50.0f};
    camera.CullingMask = ~LayerMask::Of(7);
    auto material = Material::Create("box", ShadingModel::Unlit);
    struct Case {
        const char* name;
        Vec3 at;
        int layer;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, true},
        {"behind", {0, 0, -10}, 0, false},
        {"far left", {-40, 0, 10}, 0, false},
        {"beyond the fog", {0, 0, 70}, 0, false},
        {"inside the fog", {0, 0, 45}, 0, true},
        {"hidden layer", {2, 0, 10}, 7, false},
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
        const bool wasDrawn = boxes[i]->LastDrawnFrame() >= 0;
        EXPECT_EQ(wasDrawn, cases[i].drawn) << cases[i].name;
        drawn += cases[i].drawn;
    }
    EXPECT_EQ(camera.LastStats().renderers, drawn);
}

TEST(Culling, ALayerMaskKeepsAnObjectOutOfThePicture) {
    World world;
    Camera& camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = {0, 0, 0, 1};
    auto& box = world.AddMesh("Box", test_render::BoxData(Vec3{2}), Material::Create("white", ShadingModel::Unlit), {0, 0, 0});
    const Vec2i centre = world.PixelOf(camera, {0, 0, -1});
    world.Frame();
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
    front.Clear = CameraClear::Depth;
    front.Depth = 1;
    front.CullingMask = LayerMask::Of(4);
    back.CullingMask = LayerMask::Of(0);
    auto& box = world.AddMesh("Box", test_render::BoxData(Vec3{1}), Material::Create("red", ShadingModel::Unlit, Vec4{1, 0, 0, 1}), {0, 0, 0});
    box.Owner().SetLayer(4);
    world.Frame();
    const Vec2i centre = world.PixelOf(front, {0, 0, -0.5f});
    EXPECT_GT(world.Pixel(centre.x, centre.y).x, 0.9f) << "the overlay camera's box";
    EXPECT_GT(world.Pixel(2, 2).z, 0.9f) << "the first camera's background stays";
}

}  // namespace
