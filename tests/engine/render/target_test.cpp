// Cameras that draw into textures on demand, read back, full-screen passes, and the mode that draws nothing.
#include <gtest/gtest.h>

#include "engine/render/full_screen_pass.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "scene_kit.h"

using namespace engine;
using test_render::World;

namespace {

Vec3 At(const std::vector<uint8_t>& rgba, Vec2i size, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * size.x + x) * 4;
    return Vec3{rgba[i], rgba[i + 1], rgba[i + 2]} / 255.0f;
}

TEST(Targets, AnOnDemandCameraKeepsItsPictureUntilAskedAgain) {
    World world;
    auto& mapObject = world.Engine().CreateObject("Map camera", {0, 0, -5});
    auto& map = mapObject.Add<Camera>();
    map.SetEnabled(false);
    map.TargetTexture = RenderTexture::Create("map", 64, 64);
    map.Clear = CameraClear::Color;
    map.BackgroundColor = {0, 0, 1, 1};
    auto& box = world.AddMesh("Box", test_render::BoxData(Vec3{2}),
                              Material::Create("red", ShadingModel::Unlit, Vec4{1, 0, 0, 1}), {0, 0, 0});

    ASSERT_TRUE(map.Render());
    Vec2i size;
    auto picture = map.ReadPixels(size);
    ASSERT_EQ(size, (Vec2i{64, 64}));
    EXPECT_GT(At(picture, size, 32, 32).x, 0.9f) << "the box in the middle";
    EXPECT_GT(At(picture, size, 1, 1).z, 0.9f) << "the background round it";

    box.Owner().SetActive(false);
    world.Frame();
    world.Frame();
    picture = map.ReadPixels(size);
    EXPECT_GT(At(picture, size, 32, 32).x, 0.9f) << "a disabled camera does not redraw by itself";
    map.Render();
    picture = map.ReadPixels(size);
    EXPECT_GT(At(picture, size, 32, 32).z, 0.9f);
}

/// A camera looking straight down from 50 m into a 128 x 128 target, 40 m across, cleared to blue and without
/// shadows, as the map's is.
Camera& TopDownMapCamera(World& world) {
    auto& top = world.Engine().CreateObject("Map camera", {0, 50, 0});
    top.SetEulerAngles({90, 0, 0});
    auto& map = top.Add<Camera>();
    map.TargetTexture = RenderTexture::Create("map", 128, 128);
    map.Orthographic = true;
    map.OrthographicSize = 20;
    map.Clear = CameraClear::Color;
    map.BackgroundColor = {0, 0, 1, 1};
    map.DrawShadows = false;
    return map;
}

/// A white disc on clear ground, or a ring: the disc with its middle left out.
std::shared_ptr<Texture> Disc(bool ring) {
    constexpr int kSide = 64;
    std::vector<uint8_t> px(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            px[(y * kSide + x) * 4 + 3] = d < 28 && (!ring || d > 14) ? 255 : 0;
        }
    return Texture::FromPixels(ring ? "Ring" : "Disc", kSide, kSide, px);
}

TEST(Targets, MapSpritesShowTheirOwnPicturesFromTheFrameTheyAreGivenThem) {
    World world;
    Camera& map = TopDownMapCamera(world);
    std::vector<SpriteRenderer*> marks;
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        auto& o = world.Engine().CreateObject("Mark", {x, 1, 0});
        o.SetEulerAngles({90, 0, 0});
        o.SetLocalScale(Vec3{6});
        marks.push_back(&o.Add<SpriteRenderer>(Sprite{Disc(false)}));
        marks.back()->Color = {1, 0, 0, 1};
    }
    Vec2i size;
    auto redAt = [&](const Vec3& world, const Vec3& offset) {
        const Vec3 v = map.WorldToViewportPoint(world + offset);
        const auto picture = map.ReadPixels(size);
        return At(picture, size, int(v.x * size.x), size.y - 1 - int(v.y * size.y)).x > 0.5f;
    };
    world.Frame();
    for (auto* mark : marks) {
        EXPECT_TRUE(redAt(mark->Owner().Position(), Vec3{0})) << "the disc's middle";
        EXPECT_FALSE(redAt(mark->Owner().Position(), Vec3{2.6f, 0, 2.6f})) << "the corner outside it: no square";
    }
    marks[1]->Picture = Sprite{Disc(true)};
    world.Frame();
    EXPECT_FALSE(redAt(marks[1]->Owner().Position(), Vec3{0})) << "the ring's hole on the frame it came";
}

/// Red rows above green ones.
std::vector<uint8_t> RedOverGreen() {
    constexpr int kSide = 8;
    std::vector<uint8_t> px(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &px[(y * kSide + x) * 4];
            p[0] = y < kSide / 2 ? 255 : 0;
            p[1] = y < kSide / 2 ? 0 : 255;
            p[2] = 0;
        }
    return px;
}

// A painted picture turns its rows over where they lie before the upload, and lets them go after it: it shows as
// the same picture given as pixels does, and keeps no buffer.
TEST(Targets, APaintedPictureShowsAsItsPixelsWouldAndKeepsNoCopy) {
    World world;
    Camera& map = TopDownMapCamera(world);
    auto painted = Texture::FromPainter("Painted", 8, 8, 1, RedOverGreen);
    const std::shared_ptr<Texture> pictures[] = {Texture::FromPixels("Given", 8, 8, RedOverGreen()), painted};
    std::vector<Vec3> centres;
    for (int i = 0; i < 2; ++i) {
        auto& o = world.Engine().CreateObject("Mark", {i == 0 ? -6.0f : 6.0f, 1, 0});
        o.SetEulerAngles({90, 0, 0});
        o.SetLocalScale(Vec3{8});
        o.Add<SpriteRenderer>(Sprite{pictures[i]});
        centres.push_back(o.Position());
    }
    world.Frame();
    Vec2i size;
    const auto picture = map.ReadPixels(size);
    auto colourAt = [&](const Vec3& at) {
        const Vec3 v = map.WorldToViewportPoint(at);
        return At(picture, size, int(v.x * size.x), size.y - 1 - int(v.y * size.y));
    };
    for (float side : {2.0f, -2.0f}) {
        const Vec3 given = colourAt(centres[0] + Vec3{0, 0, side}), shown = colourAt(centres[1] + Vec3{0, 0, side});
        EXPECT_GT(std::max(given.x, given.y), 0.9f) << side << ": the picture itself, not the ground";
        EXPECT_LT(glm::length(given - shown), 0.05f) << side;
    }
    EXPECT_EQ(painted->Pixels().capacity(), 0u) << "its pixels went after the upload";
}

struct Invert : FullScreenPass {
    void BeforePass(Vec2i size) override {
        PassMaterial->SetVector("_ScreenResolution", Vec4{float(size.x), float(size.y), 0, 0});
    }
};

TEST(Targets, AFullScreenPassRunsThePictureThroughItsShaderOrCopiesIt) {
    World world;
    Camera& camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = {0.2f, 0.2f, 0.2f, 1};
    auto& pass = camera.Owner().Add<Invert>();
    pass.PassMaterial = Material::Create("invert", ShadingModel::Custom);
    world.Frame();
    EXPECT_NEAR(world.Pixel(5, 5).x, 0.2f, 0.02f) << "without a shader the picture is copied";

    pass.PassMaterial->CustomShader = Shader::Register("Test/Invert", R"(
uniform vec4 _ScreenResolution;
void main() { o_color = vec4(vec3(1.0) - texture(_MainTex, v_uv).rgb, 1.0) * step(1.0, _ScreenResolution.x); })");
    world.Frame();
    EXPECT_NEAR(world.Pixel(5, 5).x, 0.8f, 0.02f);
    EXPECT_EQ(Shader::Find("Test/Invert"), pass.PassMaterial->CustomShader);
    EXPECT_EQ(Shader::Find("PostEffect/Missing"), nullptr);
}

TEST(Targets, WithoutDrawingCamerasRenderNothingAndTheGameRuns) {
    World world(DrawMode::None);
    Camera& camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
    world.AddMesh("Box", test_render::BoxData(Vec3{1}), Material::Create("box"), {0, 0, 0});
    for (int i = 0; i < 3; ++i) world.Engine().Frame(1.0 / 30);
    EXPECT_FALSE(camera.Render());
    EXPECT_EQ(camera.LastStats().renderers, 0);
    EXPECT_EQ(camera.WorldToViewportPoint({0, 0, 0}), (Vec3{0.5f, 0.5f, 5.0f})) << "the geometry still answers";
}

}  // namespace
