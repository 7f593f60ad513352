// The picture as a player sees it: shadows, fog and text land where the world puts them.
#include <gtest/gtest.h>

#include "engine/render/debug_lines.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "scene_kit.h"

using namespace engine;
using test_render::Luma;
using test_render::World;

namespace {

// Sun from the right and behind the camera: the box's shadow falls to its left, toward the camera's view.
constexpr Vec3 kSunAngles{40, -60, 0};

// A lit street scene shared by several tests. The world owns the camera, sun and box; the pointers
// are just handles for moving them and last as long as the struct.
struct StreetCorner {
    World world;
    Camera* camera;
    Light* sun;
    MeshRenderer* box;
    StreetCorner() {
        camera = &world.AddCamera({0, 4, -10}, {0, 0, 2});
        sun = &world.AddSun(kSunAngles);
        world.AddMesh("Ground", test_render::PlaneData(400),
                      Material::Create("ground", ShadingModel::Lit, Vec4{0.3f, 0.3f, 0.3f, 1}), {0, 0, 0});
        box = &world.AddMesh("Box", test_render::BoxData({2, 2, 2}),
                             Material::Create("box", ShadingModel::Lit, Vec4{0.7f, 0.1f, 0.05f, 1}), {0, 1, 0});
        box->IsStatic = true;  // its shadow comes from the cached map of the still world
    }
};

TEST(Picture, TheBoxThrowsItsShadowAwayFromTheSun) {
    StreetCorner s;
    s.world.Frame();
    s.world.Keep("shadow");
    // The light travels toward -x and +z, so this point just past the box's left side is shaded,
    // while the other lies on the sun's side. Both are ground of one material, so the light alone
    // makes them differ.
    const Vec2i shadedAt = s.world.PixelOf(*s.camera, {-1.5f, 0, 0.8f});
    const Vec2i litAt = s.world.PixelOf(*s.camera, {2.5f, 0, -0.5f});
    EXPECT_LT(Luma(s.world.Pixel(shadedAt.x, shadedAt.y)), Luma(s.world.Pixel(litAt.x, litAt.y)) * 0.8f)
        << "the ground beside the box, away from the sun, lies in its shadow";

    // The sun turned to the other side moves the shadow off that spot and onto the other.
    s.sun->Owner().SetEulerAngles({40, 60, 0});
    s.world.Frame();
    // The mirror image of the first shaded point now takes the shadow. The factor 1.25 is the
    // inverse of 0.8, so the same contrast is asked for the other way round.
    const Vec2i mirrored = s.world.PixelOf(*s.camera, {1.5f, 0, 0.8f});
    EXPECT_GT(Luma(s.world.Pixel(shadedAt.x, shadedAt.y)), Luma(s.world.Pixel(mirrored.x, mirrored.y)) * 1.25f);

    // Far from where the still shadows were drawn, they are drawn again around the new view.
    const Vec3 away{120, 0, 0};
    s.sun->Owner().SetEulerAngles(kSunAngles);
    // Box and camera move by the same offset, so the view of the box stays alike and the checked
    // points simply shift along. The ground is large enough to lie under both places.
    s.box->Owner().SetPosition(s.box->Owner().Position() + away);
    s.camera->Owner().SetPosition(s.camera->Owner().Position() + away);
    for (int i = 0; i < 3; ++i) s.world.Frame();
    s.world.Keep("shadow_moved");
    const Vec2i movedShade = s.world.PixelOf(*s.camera, Vec3{-1.5f, 0, 0.8f} + away);
    const Vec2i movedLit = s.world.PixelOf(*s.camera, Vec3{2.5f, 0, -0.5f} + away);
    EXPECT_LT(Luma(s.world.Pixel(movedShade.x, movedShade.y)), Luma(s.world.Pixel(movedLit.x, movedLit.y)) * 0.8f);
}

// A moving caster's shadow comes from the small map drawn every frame: it leaves with the caster and comes back
// with it, while the still world's cached map keeps the still box's shadow.
TEST(Picture, AMovingBoxsShadowGoesWhereItGoes) {
    StreetCorner s;
    auto& mover = s.world.AddMesh("Crate", test_render::BoxData({2, 2, 2}),
                                  Material::Create("crate", ShadingModel::Lit, Vec4{0.1f, 0.3f, 0.7f, 1}), {4, 1, 2});
    s.world.Frame();
    // The same offset from the crate as the shaded point has from the still box, so the same sun
    // must darken it.
    const Vec2i beside = s.world.PixelOf(*s.camera, {2.5f, 0, 2.8f});
    const Vec2i stillShade = s.world.PixelOf(*s.camera, {-1.5f, 0, 0.8f});
    const Vec2i lit = s.world.PixelOf(*s.camera, {2.5f, 0, -0.5f});
    // Reads the latest picture on each call. The pixel positions can be reused between frames
    // because the camera does not move in this test.
    auto luma = [&](Vec2i at) { return Luma(s.world.Pixel(at.x, at.y)); };
    EXPECT_LT(luma(beside), luma(lit) * 0.8f) << "the crate shades the ground beside it";

    mover.Owner().SetPosition({40, 1, 2});
    s.world.Frame();
    EXPECT_GT(luma(beside), luma(lit) * 0.9f) << "moved away, its shadow went with it";
    EXPECT_LT(luma(stillShade), luma(lit) * 0.8f) << "the still box's shadow stays";

    mover.Owner().SetPosition({4, 1, 2});
    s.world.Frame();
    s.world.Keep("shadow_mover");
    EXPECT_LT(luma(beside), luma(lit) * 0.8f);
}

TEST(Picture, FogHidesTheFarGroundInItsColour) {
    StreetCorner s;
    // A reference to the shared settings, so the edits below take effect in the next frame.
    FogSettings& fog = RenderSettings::Fog();
    fog.enabled = true;
    fog.color = {0.9f, 0.5f, 0.7f};  // a colour nothing else in the scene has
    fog.start = 15;
    fog.end = 40;
    s.world.Frame();
    s.world.Keep("fog");
    // This point is about 70 from the camera, past the fog's end at 40, so it must show the pure
    // fog colour. The near one is about 8 away, before the start at 15.
    const Vec2i far = s.world.PixelOf(*s.camera, {0, 0, 60});
    const Vec2i near = s.world.PixelOf(*s.camera, {2.5f, 0, -3});
    EXPECT_NEAR(s.world.Pixel(far.x, far.y).x, 0.9f, 0.03f);
    EXPECT_NEAR(s.world.Pixel(far.x, far.y).y, 0.5f, 0.03f);
    EXPECT_GT(glm::length(s.world.Pixel(near.x, near.y) - fog.color), 0.2f) << "near ground is not fogged";

    fog.enabled = false;
    s.world.Frame();
    EXPECT_GT(glm::length(s.world.Pixel(far.x, far.y) - fog.color), 0.2f) << "the switch turns fog off";

    // A map camera looks straight down from far above: its picture is never fogged.
    fog.enabled = true;
    s.camera->Orthographic = true;
    s.camera->OrthographicSize = 30;
    // At a height of 200 the whole ground lies past the fog's end, so the picture would be plain
    // fog colour if fog applied here.
    s.camera->Owner().SetPosition({0, 200, 0});
    s.camera->Owner().SetEulerAngles({90, 0, 0});
    s.world.Frame();
    const Vec2i below = s.world.PixelOf(*s.camera, {20, 0, 20});
    EXPECT_GT(glm::length(s.world.Pixel(below.x, below.y) - fog.color), 0.2f) << "the map's ground is not fogged";
    // Switched off again, as the settings are not part of this test's World.
    fog.enabled = false;
}

}  // namespace

namespace {

// A stand-in layout: every text is one solid em square, so its place on screen is easy to find.
TextLayout SolidSquare(std::string_view) {
    TextLayout layout;
    // With a plain white atlas, the colour on screen comes from the text's own colour.
    layout.atlas = Texture::White();
    layout.glyphs = {{{0, 0}, {1, 1}, {0, 0, 1, 1}}};
    layout.min = {0, 0};
    layout.max = {1, 1};
    return layout;
}

TEST(Picture, TextStandsWhereItsObjectIs) {
    StreetCorner s;
    // Installed before the first frame, so the sign is laid out as the solid square.
    SetTextLayout(SolidSquare);
    auto& sign = s.world.Engine().CreateObject("Sign", {-3, 2, 0});
    auto& text = sign.Add<TextRenderer>();
    text.Text = "EXIT";
    text.Size = 1.0f;
    text.Color = {0, 1, 0, 1};
    s.world.Frame();
    s.world.Keep("text");
    const Vec2i at = s.world.PixelOf(*s.camera, sign.Position());
    const Vec3 c = s.world.Pixel(at.x, at.y);
    EXPECT_GT(c.y, 0.9f);
    EXPECT_LT(c.x, 0.1f);
    const Vec2i beside = s.world.PixelOf(*s.camera, {-3, 3.5f, 0});
    // Green is compared with red because a pale background may have plenty of both; only the
    // text's colour shows a large gap.
    EXPECT_LT(s.world.Pixel(beside.x, beside.y).y - s.world.Pixel(beside.x, beside.y).x, 0.5f)
        << "nothing green above it";
}

}  // namespace

namespace {

TEST(Picture, ADebugLineShowsForItsTimeOnly) {
    World world;
    Camera& camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = {0, 0, 0, 1};
    DebugLines::Line({-5, 0, 0}, {5, 0, 0}, {1, 0, 0, 1});
    DebugLines::Line({0, -5, 0}, {0, 5, 0}, {0, 1, 0, 1}, 0.1f);
    // Both points lie one unit from the crossing, so each is covered by its own line and not by
    // the other.
    const Vec2i right = world.PixelOf(camera, {1, 0, 0}), up = world.PixelOf(camera, {0, 1, 0});
    auto redAt = [&](Vec2i p) {
        // A thin line may land one pixel off the computed spot, so the neighbours across it count
        // too: above and below for the flat line, left and right for the upright one.
        return std::max({world.Pixel(p.x, p.y).x, world.Pixel(p.x, p.y + 1).x, world.Pixel(p.x, p.y - 1).x});
    };
    auto greenAt = [&](Vec2i p) {
        return std::max({world.Pixel(p.x, p.y).y, world.Pixel(p.x + 1, p.y).y, world.Pixel(p.x - 1, p.y).y});
    };
    world.Frame();
    EXPECT_GT(redAt(right), 0.9f);
    EXPECT_GT(greenAt(up), 0.9f);
    world.Frame();
    EXPECT_LT(redAt(right), 0.1f) << "a line without a time lasts one picture";
    EXPECT_GT(greenAt(up), 0.9f);
    // Together with the two frames before, these four outlast the 0.1 seconds.
    for (int i = 0; i < 4; ++i) world.Frame();
    EXPECT_LT(greenAt(up), 0.1f);
}

}  // namespace

namespace {

TEST(Picture, LoweringAlphaBlendsWithWhatIsBehind) {
    World world;
    Camera& camera = world.AddCamera({0, 0, -6}, {0, 0, 0});
    camera.Clear = CameraClear::Color;
    camera.BackgroundColor = {0, 0, 0, 1};
    world.AddMesh("Back", test_render::BoxData(Vec3{3}), Material::Create("red", ShadingModel::Unlit, Vec4{1, 0, 0, 1}),
                  {0, 0, 3});
    auto glass = Material::Create("glass", ShadingModel::Unlit, Vec4{0, 0, 1, 1});
    world.AddMesh("Front", test_render::BoxData({2, 2, 0.1f}), glass, {0, 0, 0});
    const Vec2i centre = world.PixelOf(camera, {0, 0, 0});
    world.Frame();
    EXPECT_LT(world.Pixel(centre.x, centre.y).x, 0.05f) << "opaque, it hides the box behind";
    // The material is changed in place after it was drawn opaque, so the same box has to start
    // blending without being set up again.
    glass->SetAlpha(0.5f);
    world.Frame();
    const Vec3 mixed = world.Pixel(centre.x, centre.y);
    // Red from behind and blue from the glass must both show. The low bounds leave room for how
    // the two halves are mixed.
    EXPECT_GT(mixed.x, 0.3f);
    EXPECT_GT(mixed.z, 0.3f);
}

TEST(Picture, APointLightBrightensOnlyWhatIsNearIt) {
    World world;
    Camera& camera = world.AddCamera({0, 6, -6}, {0, 0, 0});
    // With the sky and bounce light black and no sun added, the lamp is the one light on the
    // ground.
    RenderSettings::SkyColor() = Vec3{0};
    RenderSettings::BounceColor() = Vec3{0};
    world.AddMesh("Ground", test_render::PlaneData(40),
                  Material::Create("ground", ShadingModel::Lit, Vec4{0.8f, 0.8f, 0.8f, 1}), {0, 0, 0});
    auto& lamp = world.Engine().CreateObject("Lamp", {-3, 1, 0}).Add<Light>(LightType::Point);
    lamp.Color = {1.0f, 0.6f, 0.2f};
    // The first point is 1 from the lamp; the second is about 7 away, well past the range of 4,
    // and must stay nearly black.
    lamp.Range = 4;
    world.Frame();
    const Vec2i under = world.PixelOf(camera, {-3, 0, 0}), away = world.PixelOf(camera, {4, 0, 0});
    EXPECT_GT(Luma(world.Pixel(under.x, under.y)), 0.3f);
    EXPECT_LT(Luma(world.Pixel(away.x, away.y)), 0.02f);
}

TEST(Picture, AProjectorPaintsItsPictureWhereItPoints) {
    StreetCorner s;
    auto& beam = s.world.Engine().CreateObject("Ring", {4, 6, 0});
    beam.LookAt({4, 0, 0});
    auto& projector = beam.Add<Projector>();
    projector.Picture = Texture::FromPixels("red", 1, 1, {255, 0, 0, 255});
    // From a height of 6, a 20 degree cone covers roughly 1 to each side on the ground, so the
    // point 4 away stays outside it.
    projector.FieldOfView = 20;
    s.world.Frame();
    s.world.Keep("projector");
    const Vec2i inside = s.world.PixelOf(*s.camera, {4, 0, 0}), outside = s.world.PixelOf(*s.camera, {4, 0, -4});
    const Vec3 lit = s.world.Pixel(inside.x, inside.y), plain = s.world.Pixel(outside.x, outside.y);
    // Red minus blue is close to zero on the grey ground however bright it is, so the gap measures
    // the projected red and not a difference in light.
    EXPECT_GT((lit.x - lit.z) - (plain.x - plain.z), 0.2f) << "red where it points, the ground's own colour beside";
}

}  // namespace
