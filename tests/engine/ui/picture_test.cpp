// A screen written with the builder, drawn off screen: panels, text and controls land where their layout says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_module.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_query.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// An off-screen 1280x720 platform with a data folder of its own, both gone when the test ends.
struct OffscreenScreen {
    // The process id in the folder name keeps test runs at the same time apart. A failure to open
    // is not reported here: opened keeps the error, and a test must check opened.platform before
    // using it.
    explicit OffscreenScreen(const std::string& tag)
        : dataDir(std::filesystem::temp_directory_path() / ("skywarden-" + tag + "-" + std::to_string(::getpid()))) {
        PlatformSettings settings;
        settings.mode = DrawMode::Offscreen;
        settings.size = {1280, 720};
        settings.dataDir = dataDir.string();
        opened = Platform::Open(settings);
    }
    ~OffscreenScreen() {
        // The platform goes first, while its data folder still exists; remove_all takes an error
        // code because a destructor must not throw.
        opened.platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    std::filesystem::path dataDir;
    Platform::OpenResult opened;
};
// Runs as a scene's build function. The Ui handles are locals, but the objects they made stay in
// the scene, where the test finds them by name. Place takes offsets in canvas units from the named
// anchor, so negative ones lead inwards from the right and the top.
void SampleScreen() {
    auto menu = Ui::Canvas("Menu");
    auto panel = menu.Panel("Main", Rgb(0x101820, 0.85f)).Place(Anchor::Center, {0, 0}, {1100, 800});
    panel.Label("Title", "SKYWARDEN", 110)
        .Place(Anchor::Top, {0, -50}, {1000, 140})
        .Align(TextAnchor::MiddleCenter)
        .Bold();
    panel.Label("Note", "Привет! <color=#FFB829>Gold</color> text wraps inside its box when it runs long.", 40)
        .Place(Anchor::Top, {0, -210}, {900, 120})
        .Align(TextAnchor::UpperCenter);
    auto buttons = panel.Column("Buttons", 24).Place(Anchor::Center, {0, -140}, {480, 400});
    buttons.Button("Play", "Play").Cell({480, 110}).Key(Key::Return);
    buttons.Button("Shop", "Shop").Cell({480, 110});
    buttons.Slider("Volume", 0, 1, 0.6f).Cell({480, 40});
    panel.Icon("Settings", U'\uE8B8', 90).Place(Anchor::TopRight, {-30, -30}, {110, 110});
    menu.RoundButton("Fire", U'\uE3E7')
        .Place(Anchor::BottomRight, {-60, 60}, {200, 200})
        .Key(ui::MouseKey::Left)
        .Color(Rgb(0xE8503A));
    menu.RoundButton("Jump", U'\uE5D8')
        .Place(Anchor::BottomRight, {-300, 60}, {130, 130})
        .Key(Key::Space)
        .Color(Rgb(0x0F1B30, 0.85f));
}
}  // namespace

TEST(UiPicture, ABuiltScreenDrawsWhereItsLayoutSays) {
    OffscreenScreen screen("ui");
    auto& opened = screen.opened;
    ASSERT_TRUE(opened.platform) << opened.error;
    {
        // Declared after the screen, the engine is destroyed before the platform that its render
        // module was given.
        Engine engine;
        engine.AddModule<RenderModule>(*opened.platform);
        engine.AddModule<input::InputModule>();
        engine.AddModule<UiModule>();
        engine.RegisterScene("Menu", [](Scene&) { SampleScreen(); });
        engine.LoadScene("Menu");
        engine.Frame(1.0 / 30);
        auto& cam = engine.CreateObject("Camera").Add<Camera>();
        cam.Clear = CameraClear::Color;
        cam.BackgroundColor = Vec4{0.4f, 0.6f, 0.9f, 1};
        // A second camera's picture in a round frame, as the map shows.
        auto& mapCamera = engine.CreateObject("Map camera").Add<Camera>();
        mapCamera.Clear = CameraClear::Color;
        mapCamera.BackgroundColor = Vec4{0.1f, 0.8f, 0.2f, 1};
        mapCamera.TargetTexture = RenderTexture::Create("Map", 128, 128);
        // Kept out of the ordinary frames and rendered once by hand: its target then holds plain
        // green, ready for the round image.
        mapCamera.SetEnabled(false);
        mapCamera.Render();
        // The scene built the menu canvas before the cameras were created, so it is the first
        // root.
        auto map = Ui(*engine.ActiveScene().Roots().front()).Child("Map");
        map.Place(Anchor::BottomLeft, {40, 40}, {240, 240});
        auto& mapImage = map.Object().Add<RawImage>();
        mapImage.Texture = mapCamera.TargetTexture;
        mapImage.Round = true;
        engine.Frame(1.0 / 30);
        engine.Frame(1.0 / 30);

        Vec2i size;
        auto pixels = opened.platform->ReadPicture(size);
        ASSERT_EQ(size, Vec2i(1280, 720));
        // The picture's rows run from the top down with four bytes a pixel, so y is flipped:
        // window y 106 is row 720 - 1 - 106 = 613.
        auto pixel = [&](Vec2 windowPoint) {  // bottom-left origin
            int x = int(windowPoint.x), y = size.y - 1 - int(windowPoint.y);
            const uint8_t* p = &pixels[(size_t(y) * size.x + x) * 4];
            return Vec3{p[0], p[1], p[2]} / 255.0f;
        };
        // The map's picture, round: green at its centre, the sky in its corner.
        Vec3 mapCentre = pixel({(40 + 120) / 1.5f, (40 + 120) / 1.5f});
        EXPECT_GT(mapCentre.y, 0.7f);
        // Three pixels in from the corner of the map's rectangle, about 109 from its centre and so
        // outside the circle's radius of 80.
        EXPECT_NEAR(pixel({40 / 1.5f + 3, 40 / 1.5f + 3}).z, 0.9f, 0.03f);
        // Outside the panel: the sky colour; on the panel: dark; the Play button: its blue.
        EXPECT_NEAR(pixel({40, 40}).z, 0.9f, 0.03f);
        // The panel covers x 273 to 1007 and y 93 to 627. Its red of 16 / 255 at 0.85 over the
        // sky's 0.4 gives about 0.11.
        EXPECT_LT(pixel({300, 150}).x, 0.15f);
        TapTarget play = LocateControl("Play");
        ASSERT_TRUE(play.visible);
        // The button is 480 units or 320 pixels wide, so 150 to the right of its middle is still
        // 10 inside its edge.
        Vec3 button = pixel(play.point + Vec2{150, 0});
        EXPECT_GT(button.z, button.x);
        // The title's letters are light on the dark panel somewhere along its middle line.
        TapTarget title = LocateControl("Title");
        int bright = 0;
        // The comparison binds tighter than +=, so each pixel adds 0 or 1. The title's box is 667
        // pixels wide, and the scan of 600 stays within it.
        for (int x = -300; x < 300; ++x) bright += pixel(title.point + Vec2{float(x), 0}).x > 0.8f;
        EXPECT_GT(bright, 20);

        // Batched: graphics that do not cover each other share draws (one per kind here, and the pills).
        const UiDrawList& list = engine.GetModule<UiModule>()->DrawList();
        EXPECT_LE(list.batches.size(), 8u) << list.batches.size();

        if (const char* dir = std::getenv("SKYWARDEN_PICTURES"); dir && *dir)
            opened.platform->WritePng((std::filesystem::path(dir) / "ui_menu.png").string());
        engine.Shutdown();
    }
}

// A graphic whose material has a program of its own draws through it: a band that a named float places, added
// over the default look; a program the device cannot build leaves the default look.
TEST(UiPicture, AGraphicsOwnProgramDrawsItWithItsMaterialsNamedFloats) {
    OffscreenScreen screen("ui-band");
    auto& opened = screen.opened;
    ASSERT_TRUE(opened.platform) << opened.error;
    {
        Engine engine;
        engine.AddModule<RenderModule>(*opened.platform);
        engine.AddModule<UiModule>();
        engine.RegisterScene("Band", [](Scene&) {
            auto canvas = Ui::Canvas("Canvas");
            canvas.Panel("Plate", Rgb(0x808080)).Place(Anchor::Center, {0, 0}, {1200, 300});
        });
        engine.LoadScene("Band");
        auto& cam = engine.CreateObject("Camera").Add<Camera>();
        cam.Clear = CameraClear::Color;
        cam.BackgroundColor = Vec4{0, 0, 0, 1};

        // step gives 0 closer than 0.1 to _Band and 1 beyond, so lit is 1 in a stripe 0.2 wide: at
        // _Band 0.25 it runs from 0.15 to 0.35 across the plate. There 0.4 is added to the plate's
        // 0.5, making 0.9.
        auto band = Shader::Register("Test/Band", R"(
uniform float _Band;
void main() {
    vec4 c = UiBase();
    float lit = 1.0 - step(0.1, abs(v_rect.x - _Band));
    o_color = vec4(c.rgb + lit * 0.4, c.a);
})");
        auto material = Material::Create("Band", ShadingModel::Custom);
        material->CustomShader = band;
        // The same name gives the same id again and the id leads back to the name, so code can
        // look it up once and keep it.
        const int bandId = Shader::PropertyToID("_Band");
        EXPECT_EQ(bandId, Shader::PropertyToID("_Band"));
        EXPECT_EQ(Shader::PropertyName(bandId), "_Band");
        material->SetFloat(bandId, 0.25f);
        auto& plate = Ui(*engine.ActiveScene().Roots().front()).Find("Plate").Get<Image>();
        plate.Material = material;

        // Each call renders a new frame first, so a change made to the material just before shows
        // in the reading. The red byte alone is enough, as plate, band and background are all
        // grey. The plate spans x 240 to 1040, so 0.25 across reads x 440.
        auto brightness = [&](float across) {
            engine.Frame(1.0 / 30);
            Vec2i size;
            auto pixels = opened.platform->ReadPicture(size);
            const Rect r = plate.Rect().ScreenRect();
            const int x = int(r.min.x + r.size.x * across), y = size.y - 1 - int(r.min.y + r.size.y * 0.5f);
            return pixels[(size_t(y) * size.x + x) * 4] / 255.0f;
        };
        EXPECT_NEAR(brightness(0.25f), 0.9f, 0.03f) << "the band is lit";
        EXPECT_NEAR(brightness(0.75f), 0.5f, 0.03f) << "the rest is the plate's own grey";
        if (const char* dir = std::getenv("SKYWARDEN_PICTURES"); dir && *dir)
            opened.platform->WritePng((std::filesystem::path(dir) / "ui_band.png").string());
        material->SetFloat(bandId, 0.75f);
        EXPECT_NEAR(brightness(0.25f), 0.5f, 0.03f) << "the float moves the band";
        EXPECT_NEAR(brightness(0.75f), 0.9f, 0.03f);

        // The name nothing is not declared, so the program fails to compile. The reading at 0.75
        // was 0.9 a moment ago and the background is black: 0.5 shows that the band is gone and
        // the plate is still drawn.
        material->CustomShader = Shader::Register("Test/Broken", "void main() { o_color = nothing; }");
        EXPECT_NEAR(brightness(0.75f), 0.5f, 0.03f) << "a program that does not build draws the default look";
        EXPECT_FALSE(material->CustomShader->IsSupported());
        engine.Shutdown();
    }
}
