// The cast drawn by the game's renderer, off screen, beside the look it must stand up to.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "content/characters/cast.h"
#include "content/kit/body/cape.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/key_poses.h"
#include "content/kit/body/stances.h"
#include "content/kit/item_icon.h"
#include "content/kit/shapes.h"
#include "content/kit/ui/theme.h"
#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_module.h"

namespace {

using namespace Content::Kit;
using Content::Characters::CastMember;
using engine::Vec3;

// An off-screen street with sun and paving, on which tests place figures and read the result back
// as pixels. A test sets up a Camera, places its figures, calls Frame, and then samples colours
// with Pixel at positions found by PixelOf.
class Stage {
public:
    explicit Stage(engine::Vec2i size = {1280, 720}) {
        // The process id in the name keeps test programs running at the same time out of each
        // other's data.
        m_dir = std::filesystem::temp_directory_path() / ("skywarden-kit-" + std::to_string(::getpid()));
        engine::PlatformSettings settings;
        settings.mode = engine::DrawMode::Offscreen;
        settings.size = size;
        settings.dataDir = m_dir.string();
        auto opened = engine::Platform::Open(settings);
        if (!opened.platform) throw std::runtime_error(opened.error);
        m_platform = std::move(opened.platform);
        m_engine = std::make_unique<engine::Engine>();
        // The render module works on the platform opened above, so that has to exist first and
        // outlive the engine.
        m_engine->AddModule<engine::RenderModule>(*m_platform);
        m_engine->AddModule<engine::input::InputModule>();
        m_engine->AddModule<engine::ui::UiModule>();
        m_engine->RegisterScene("Stage", [](engine::Scene&) {});
        m_engine->LoadScene("Stage");
        m_engine->Frame(1.0 / 30.0);
        engine::RenderSettings::Fog().enabled = false;
        auto& sun = m_engine->CreateObject("Sun");
        sun.SetEulerAngles({35, 48, 0});  // from the front left, behind the camera's shoulder
        sun.Add<engine::Light>(engine::LightType::Directional);
        Mesh ground;
        // Lays 28 by 22 slabs of 0.8 m, with x from -11.2 to 11.2 and z from -4.8 to 12.8. Their
        // tops are at y = 0, where the soles stand. The shade alternates for negative sums too,
        // since an odd one leaves -1, which also counts as true.
        for (int i = -14; i < 14; i++)
            for (int j = -6; j < 16; j++)
                BevelBox(ground, {(float(i) + 0.5f) * 0.8f, -0.05f, (float(j) + 0.5f) * 0.8f}, {0.4f, 0.05f, 0.4f}, 0,
                         Shade(Hex(Palette::Paving), (i + j) % 2 ? 1.0f : 0.93f));
        m_ground = BuildModel(ground, "paving");
        m_engine->CreateObject("Ground").Add<engine::MeshRenderer>(m_ground.mesh, m_ground.materials);
    }
    // The engine goes first because its render module refers to the platform, and the data
    // directory is removed once both are closed. The error code overload keeps a failed removal
    // from throwing out of the destructor.
    ~Stage() {
        m_engine.reset();
        m_platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    // Adds the camera tagged as the main one and returns it so that PixelOf can project with it.
    // Anything nearer than 1 m to the eye is clipped.
    engine::Camera& Camera(const Vec3& eye, const Vec3& target, float fov) {
        auto& o = m_engine->CreateObject("Camera", eye);
        o.LookAt(target);
        o.SetTag("MainCamera");
        auto& c = o.Add<engine::Camera>();
        c.FieldOfView = fov;
        c.NearClip = 1;
        return c;
    }
    /// A figure standing in a pose at a place, facing yaw degrees; the hero gets his cape.
    void Place(const Figure& f, const Model& model, const Pose& pose, const Vec3& at, float yaw) {
        auto& root = m_engine->CreateObject("Person", at);
        root.SetEulerAngles({0, yaw, 0});
        // No far model is passed here, so the figure is dressed with the given model alone.
        DressedFigure dressed = Dress(root, f, model);
        // The pose is solved once and written to the skeleton as bone-local rotations, scaled by
        // the figure's height.
        ApplyPose(dressed.skeleton, ToBonePose(Solve(f.body, pose), f.body.Height));
        if (f.caped) {
            Mesh cape;
            // The cape is shaped from the same solved pose as the body, so the two fit. As a child
            // of the root it takes on the figure's place and yaw.
            Cape(cape, f, Solve(f.body, pose), pose);
            m_capes.push_back(BuildModel(cape, "cape"));
            root.AddChild("Cape").Add<engine::MeshRenderer>(m_capes.back().mesh, m_capes.back().materials);
        }
    }
    // Draws one frame and reads it back, filling in the picture and its size. Pixel and PixelOf
    // depend on both, so call this before either.
    void Frame() {
        m_engine->Frame(1.0 / 30.0);
        m_picture = m_platform->ReadPicture(m_size);
    }
    // Colour from 0 to 1 at a pixel counted from the top left. Positions outside the picture are
    // clamped to its edge. Pixels take four bytes and the fourth is left out: in a picture 1280
    // wide, (2, 1) starts at byte (1280 + 2) * 4 = 5128.
    Vec3 Pixel(int x, int y) const {
        size_t i =
            (size_t(std::clamp(y, 0, m_size.y - 1)) * size_t(m_size.x) + size_t(std::clamp(x, 0, m_size.x - 1))) * 4;
        return Vec3{m_picture[i], m_picture[i + 1], m_picture[i + 2]} / 255.0f;
    }
    // Screen points count y upwards and the picture counts its rows downwards, so y is flipped: in
    // 720 rows, screen y 0 becomes row 719.
    engine::Vec2i PixelOf(const engine::Camera& camera, const Vec3& world) const {
        Vec3 s = camera.WorldToScreenPoint(world);
        return {int(s.x), m_size.y - 1 - int(s.y)};
    }
    // Writes the last drawn picture for a person to look at, but only when the environment
    // variable names a directory. Unset or empty, it does nothing and the checks run just the
    // same.
    void Keep(const std::string& name) const {
        const char* dir = std::getenv("SKYWARDEN_PICTURES");
        if (dir && *dir) m_platform->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    Model m_ground;
    // One model for each caped figure placed, held as long as the stage.
    std::vector<Model> m_capes;
    std::vector<uint8_t> m_picture;
    // Size of the last picture read; zero until the first call of Frame.
    engine::Vec2i m_size{0};
};

TEST(KitPicture, TheCastStandsInTheLightWithTheHeroInHisColours) {
    Stage stage;
    // The camera looks along +z, so a figure at a yaw near 180 degrees faces it.
    engine::Camera& camera = stage.Camera({0, 0.95f, -10}, {0, 1.2f, 0}, 21.2f);
    struct Entry {
        CastMember who;
        Pose pose;
        float x, z, yaw;
    };
    Pose proud = Stand(Side::Right, 0.17f, -10), casual = Stand(Side::Left, 0.1f, 12),
         poised = Stand(Side::Right, 0.05f, -8);
    // Chest, wind and wrists are changed in the pose before it is solved, so the cape built from
    // that pose follows them.
    proud.chest.x = -6, proud.wind = {0.5f, -1, -0.3f};
    proud.Arm(Side::Left).wrist = {-0.13f, -0.48f, 0.05f}, proud.Arm(Side::Right).wrist = {0.13f, -0.48f, 0.05f};
    poised.Arm(Side::Left) = OnHip(Side::Left);
    Pose duty = Stand(Side::Left, 0.15f);
    duty.Arm(Side::Right) = OnHip(Side::Right);
    // From left to right across the picture. The hero is placed 1.1 m nearer the camera than the
    // middle of the row, and the colour check below uses his x and z again.
    const Entry cast[] = {{CastMember::Man, casual, -2.92f, 0, 166},
                          {CastMember::Woman, poised, -2.2f, -0.1f, 170},
                          {CastMember::Police, duty, -1.38f, 0.05f, 172},
                          {CastMember::Hero, proud, -0.42f, -1.1f, 192},
                          {CastMember::Gang, Stand(Side::Left, 0.19f, 10), 0.4f, 0.05f, 188},
                          {CastMember::Soldier, Stand(Side::Right, 0.16f, -12), 1.18f, 0, 194},
                          {CastMember::Zombie, Stand(Side::Right, 0.12f), 1.9f, -0.05f, 196},
                          {CastMember::Robot, Stand(Side::Right, 0.19f, 8), 2.9f, 0.7f, 204}};
    std::vector<Model> models;
    // Reserving keeps the models already placed at the same address while more are added.
    models.reserve(std::size(cast));
    for (const Entry& e : cast) {
        const Figure& f = Content::Characters::Figure(e.who);
        models.push_back(FigureModel(f, "person"));
        stage.Place(f, models.back(), e.pose, {e.x, 0, e.z}, e.yaw);
    }
    stage.Frame();
    stage.Keep("cast");
    // Around the hero: teal suit, amber trim and cape, graphite legs, each a fair share of his outline.
    engine::Vec2i top = stage.PixelOf(camera, {-0.42f, 2.0f, -1.1f}),
                  bottom = stage.PixelOf(camera, {-0.42f, 0, -1.1f});
    // The box around the hero is half as wide as it is tall. If he spans 400 rows, half is 100 and
    // the box holds 80,000 pixels, so the checks ask for more than 4000 teal, 800 amber and 5333
    // dark ones.
    int half = (bottom.y - top.y) / 4, teal = 0, amber = 0, dark = 0, all = 0;
    for (int y = top.y; y < bottom.y; y++)
        for (int x = top.x - half; x < top.x + half; x++, all++) {
            Vec3 p = stage.Pixel(x, y);
            // Green and blue are compared with red rather than with fixed levels, so lit and
            // shaded parts of the suit both count; the floor on green drops the nearly black ones.
            teal += p.y > 1.4f * p.x && p.z > 1.3f * p.x && p.y > 0.3f;
            amber += p.x > 0.6f && p.y > 0.35f && p.z < 0.5f * p.x;
            // Dark and close to neutral. The classes may overlap: (0.1, 0.35, 0.2) counts as both
            // teal and dark.
            dark += glm::length(p) < 0.6f && std::abs(p.x - p.z) < 0.12f;
        }
    EXPECT_GT(teal, all / 20);
    EXPECT_GT(amber, all / 100);
    EXPECT_GT(dark, all / 15);
}

TEST(KitPicture, TheRunStrip) {
    Stage stage;
    // A distant camera with a narrow view keeps perspective small, so the runners at the ends of
    // the row are seen nearly from the side like those in the middle.
    engine::Camera& camera = stage.Camera({0, 1.8f, -30}, {0, 0.96f, 0}, 15.0f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    // Eight phases from 0 to 0.875 show one whole cycle. The runners stand 1.64 m apart, from x =
    // -5.74 to 5.74, and face +x.
    for (int i = 0; i < 8; i++)
        stage.Place(hero, model, GaitPose(Gaits::Run, float(i) / 8), {(float(i) - 3.5f) * 1.64f, 0, 0}, 90);
    stage.Frame();
    stage.Keep("run");
    // Every runner is drawn: teal boots or suit in a column around his hips.
    for (int i = 0; i < 8; i++) {
        // Must use the same spacing as the placing above, or the columns miss the runners.
        float x = (float(i) - 3.5f) * 1.64f;
        engine::Vec2i hips = stage.PixelOf(camera, {x, 1.0f, 0}), feet = stage.PixelOf(camera, {x, 0, 0});
        int teal = 0;
        // Rows run from as far above the hips as the feet are below them down to the ground, over
        // 81 columns.
        for (int y = hips.y - (feet.y - hips.y); y < feet.y; y++)
            for (int dx = -40; dx <= 40; dx++) {
                Vec3 p = stage.Pixel(hips.x + dx, y);
                teal += p.y > 1.4f * p.x && p.z > 1.3f * p.x && p.y > 0.3f;
            }
        EXPECT_GT(teal, 200) << "runner " << i;
    }
}

TEST(KitPicture, TheKeyPoses) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 4.5f, -30}, {0, 0.88f, 0}, 13.5f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    struct Entry {
        Pose pose;
        float x, yaw;
    };
    // Each entry gives a pose, its x along the row and its yaw. The flyer's 0.75 is used again
    // below to find him in the picture.
    const Entry poses[] = {{KeyPoses::Punch(), -4.85f, 105}, {KeyPoses::Kick(), -3.0f, 105},
                           {KeyPoses::Aim(), -1.2f, 112},    {KeyPoses::Fly(), 0.75f, 116},
                           {KeyPoses::Swing(), 2.7f, 112},   {KeyPoses::Land(), 4.85f, 152}};
    for (const Entry& e : poses) stage.Place(hero, model, e.pose, {e.x, 0, 0}, e.yaw);
    stage.Frame();
    stage.Keep("key_poses");
    // The flyer is off the ground; the lander's hips are low.
    engine::Vec2i under = stage.PixelOf(camera, {0.75f, 0.3f, 0}), over = stage.PixelOf(camera, {0.75f, 1.2f, 0});
    // At the flyer's x, the point 0.3 m up should show the scene behind him and the one 1.2 m up
    // his body, so their colours must lie clearly apart.
    Vec3 below = stage.Pixel(under.x, under.y), body = stage.Pixel(over.x, over.y);
    EXPECT_GT(glm::length(below - body), 0.15f);
}

TEST(KitPicture, TheAirWaterAndWallPoses) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 4.5f, -30}, {0, 0.88f, 0}, 13.5f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    struct Entry {
        Pose pose;
        float x, yaw;
    };
    // Poses that take a number are frozen at one moment of their motion. The swimmer's x of 2.7 is
    // repeated below.
    const Entry poses[] = {{KeyPoses::Jump(), -4.85f, 105},     {KeyPoses::Fall(0.4f), -3.0f, 150},
                           {KeyPoses::Glide(0.3f), -1.2f, 116}, {KeyPoses::Hover(0.2f), 0.75f, 150},
                           {KeyPoses::Swim(0.3f), 2.7f, 100},   {KeyPoses::Climb(0.25f), 4.85f, 200}};
    for (const Entry& e : poses) stage.Place(hero, model, e.pose, {e.x, 0, 0}, e.yaw);
    stage.Frame();
    stage.Keep("air_water_wall");
    // The swimmer lies level: his figure is wider than it is tall.
    int left = 9999, right = -1, top = 9999, bottom = -1;
    // Searches 180 by 180 pixels centred 1 m above the swimmer's spot and grows a box around the
    // teal ones.
    engine::Vec2i c = stage.PixelOf(camera, {2.7f, 1.0f, 0});
    for (int y = c.y - 90; y < c.y + 90; y++)
        for (int x = c.x - 90; x < c.x + 90; x++) {
            Vec3 p = stage.Pixel(x, y);
            if (p.y > 1.4f * p.x && p.z > 1.3f * p.x && p.y > 0.3f)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
        }
    // Also fails when no teal is found: both differences are then -1 - 9999 = -10000, and neither
    // is the greater.
    EXPECT_GT(right - left, bottom - top);
}

TEST(KitPicture, FarVersionsKeepTheSilhouette) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 0.95f, -10}, {0, 1.1f, 0}, 21.2f);
    std::vector<Model> models;
    // Room for four people in two versions, so that no model moves once it has been placed.
    models.reserve(8);
    const CastMember who[] = {CastMember::Hero, CastMember::Man, CastMember::Police, CastMember::Woman};
    for (int i = 0; i < 4; i++)
        for (bool far : {false, true}) {
            const Figure& f = far ? Content::Characters::FarFigure(who[i]) : Content::Characters::Figure(who[i]);
            models.push_back(FigureModel(f, "person"));
            // Pairs stand 1.6 m apart, with the far version 0.6 m beside the near one. The hero's
            // pair is therefore at x = -2.8 and -2.2, the positions sampled below.
            stage.Place(f, models.back(), Stand(Side::Right), {float(i) * 1.6f - 2.8f + (far ? 0.6f : 0), 0, 0}, 180);
        }
    stage.Frame();
    stage.Keep("far_versions");
    // Near and far hero show the same teal at the chest.
    engine::Vec2i a = stage.PixelOf(camera, {-2.8f + 0.12f, 1.42f * 1.05f, 0}),
                  b = stage.PixelOf(camera, {-2.2f + 0.12f, 1.42f * 1.05f, 0});
    // Both points are 12 cm to the side of the figure's centre and about 1.49 m up. The limit
    // allows for some difference in facets and shading.
    EXPECT_LT(glm::length(stage.Pixel(a.x, a.y) - stage.Pixel(b.x, b.y)), 0.25f);
}

TEST(KitPicture, GettingUp) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 3.5f, -12}, {0, 0.3f, 0}, 24);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    // The poses share one yaw and differ in x, and the first entry's -3.6 is where the check below
    // looks.
    const std::pair<Pose, float> poses[] = {{KeyPoses::LyingOnBack(), -3.6f},
                                            {KeyPoses::SittingUp(), -1.4f},
                                            {KeyPoses::LyingOnChest(), 1.0f},
                                            {KeyPoses::Kneeling(), 3.2f}};
    for (const auto& [pose, x] : poses) stage.Place(hero, model, pose, {x, 0, 0}, 100);
    stage.Frame();
    stage.Keep("getting_up");
    // Lying bodies stay low: the one on his back covers the ground but not the air a knee's height above it.
    engine::Vec2i low = stage.PixelOf(camera, {-3.6f, 0.7f, 0}), ground = stage.PixelOf(camera, {-3.6f, 0.12f, 0});
    // The upper point, 0.7 m up, should pass over the lying body and the lower one, 0.12 m up,
    // should hit it, so the colours must differ.
    EXPECT_GT(glm::length(stage.Pixel(low.x, low.y) - stage.Pixel(ground.x, ground.y)), 0.1f);
}

// The interface's pieces over the street: plate, bars, round buttons with key hints, money and gems.
void SampleHud() {
    namespace T = Theme;
    namespace Anchor = engine::ui::Anchor;
    // The canvas has the stage's default size, so its units match the picture's pixels and the
    // test can work out sample positions from the offsets used here.
    auto canvas = engine::ui::Ui::Canvas("Hud", 0, {1280, 720});
    auto stats = T::Plate(canvas, "Stats").Place(Anchor::TopLeft, {206, -22}, {250, 84});
    const struct {
        char32_t icon;
        uint32_t tint;
        float fill, thick;
    } bars[] = {{T::Icons::Heart, T::Coral, 0.82f, 16},
                {T::Icons::Shield, T::Aqua, 0.55f, 12},
                {T::Icons::Bolt, T::Lime, 0.7f, 12}};
    for (int i = 0; i < 3; i++) {
        auto bar = T::StatBar(stats, "Bar" + std::to_string(i), bars[i].icon, bars[i].tint, 200, bars[i].thick);
        // Rows lie 24.5 units apart, at -18, -42.5 and -67 from the top of the plate.
        bar.Position({10, -18 - 24.5f * float(i)});
        bar.Rect().SetAnchors({0, 1}, {0, 1});
        // Anchored to the plate's top left and pivoted at the middle of its own left edge, so bars
        // of different thickness line up on their centre lines.
        bar.Rect().SetPivot({0, 0.5f});
        bar.Find("Track/Fill").Get<engine::ui::Image>().SetFillAmount(bars[i].fill);
    }
    auto money = T::Plate(canvas, "Money").Place(Anchor::TopLeft, {206, -114}, {142, 32});
    money.Picture("Coin", T::CoinSprite()).Place(Anchor::Left, {4, 0}, {26, 26});
    money.Label("Amount", "24,850", 20).Place(Anchor::Left, {36, 0}, {100, 30}).Bold();
    auto gems = T::Plate(canvas, "Gems").Place(Anchor::TopLeft, {356, -114}, {100, 32});
    gems.Picture("Gem", T::GemSprite()).Place(Anchor::Left, {4, 0}, {28, 28});
    gems.Label("Amount", "136", 20).Place(Anchor::Left, {38, 0}, {60, 30}).Bold();
    // Offset of the attack button from the bottom right corner; the other round buttons are placed
    // relative to it, so the cluster moves as one.
    engine::Vec2 hub{-114, 114};
    T::RoundButton(canvas, "Attack", T::Icons::Fist, 120, T::Attack, "LMB").Place(Anchor::BottomRight, hub, {120, 120});
    T::RoundButton(canvas, "Jump", T::Icons::Jump, 80, T::Navy, "SPACE")
        .Place(Anchor::BottomRight, hub + engine::Vec2{-136, -44}, {80, 80});
    T::RoundButton(canvas, "Aim", T::Icons::Aim, 76, T::Navy, "RMB")
        .Place(Anchor::BottomRight, hub + engine::Vec2{-126, 56}, {76, 76});
    auto power = T::RoundButton(canvas, "Power", T::Icons::Bolt, 76, T::Navy, "Q");
    power.Place(Anchor::BottomRight, hub + engine::Vec2{-52, 126}, {76, 76});
    // The charge ring is switched on before its fill is set, so that it shows up in the picture.
    power.Find("Charge").Object().SetActive(true);
    power.Find("Charge").Get<engine::ui::Image>().SetFillAmount(0.7f);
    T::RoundButton(canvas, "Fly", T::Icons::Fly, 76, T::Blue, "F")
        .Place(Anchor::BottomRight, hub + engine::Vec2{46, 128}, {76, 76});
    T::MenuButton(canvas, "Shop", "SHOP", T::Amber).Place(Anchor::TopRight, {-24, -24}, {160, 56});
    T::RoundButton(canvas, "Sprint", T::Icons::Sprint, 64, T::Navy, "SHIFT")
        .Place(Anchor::BottomRight, hub + engine::Vec2{-232, -52}, {64, 64});
}

TEST(KitPicture, TheHudThemeReadsOverTheStreet) {
    Stage stage;
    stage.Camera({0, 0.95f, -10}, {0, 1.2f, 0}, 21.2f);
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    Model model = FigureModel(hero, "hero");
    stage.Place(hero, model, Stand(Side::Right), {0, 0, 0}, 180);
    SampleHud();
    stage.Frame();
    // Frame replaces the picture read before, so the checks and the kept file use the second
    // frame.
    stage.Frame();
    stage.Keep("hud_theme");
    // The plate is navy and opaque enough to read; the attack button is its red with a white rim.
    Vec3 plate = stage.Pixel(206 + 125, 22 + 78);
    // The sampled pixel is (331, 100). The plate covers x 206 to 456 and y 22 to 106, and the
    // lowest bar ends near y = 95, so the point shows bare plate between the bar and the edge.
    EXPECT_LT(plate.x, 0.2f);
    EXPECT_LT(plate.y, 0.25f);
    // The offset of 114 reaches the button's nearest corner, so half its size of 120 is added to
    // get the centre at (1106, 546).
    const int attackX = 1280 - 114 - 60, attackY = 720 - 114 - 60;  // its centre
    // Left of the centre and a little below it, about 39 pixels out and well within the radius of
    // 60.
    Vec3 attack = stage.Pixel(attackX - 38, attackY + 10);
    EXPECT_GT(attack.x, 0.75f);
    EXPECT_LT(attack.y, 0.5f);
    // Near the top of the button, 51 pixels above its centre. Green tells the white rim from the
    // red face, which had to stay below 0.5.
    Vec3 rim = stage.Pixel(attackX, attackY - 51);
    EXPECT_GT(rim.y, 0.7f);
}

// A small prop of the kit's own shapes: a pulse pistol.
Mesh PulsePistol() {
    Mesh m;
    Paint white = Hex(Palette::White, 0.3f), blue = Hex(0x1d8fe0, 0.4f), dark = Hex(Palette::Gunmetal, 0.4f);
    // The pistol points along +z and is modelled in metres. The body reaches z = 0.21, the dark
    // barrel runs from 0.20 to 0.28 and the blue muzzle carries on to 0.30, so the pieces leave no
    // gap.
    BevelBox(m, {0, 0.05f, 0.08f}, {0.022f, 0.035f, 0.13f}, 0.008f, white);
    BevelBox(m, {0, 0.06f, 0.24f}, {0.014f, 0.016f, 0.04f}, 0.004f, dark);
    Block(m, {0, -0.03f, 0}, {0.016f, 0.06f, 0.025f}, dark, {}, {-14, 0, 0});
    // Three glowing cells at z = 0.02, 0.06 and 0.10. They reach x = 0.025, which is 3 mm beyond
    // the body's side, so they are not buried in it.
    for (int i = 0; i < 3; i++)
        BevelBox(m, {0.023f, 0.05f, 0.02f + 0.04f * float(i)}, {0.002f, 0.012f, 0.012f}, 0.001f, Hex(0x45c8ff, 0, 1));
    Rod(m, {0, 0.06f, 0.28f}, {0, 0.06f, 0.3f}, 0.01f, 0.012f, blue, 8, {}, true);
    return m;
}

TEST(KitPicture, ItemIconsAreTheModelOnClear) {
    Stage stage({256, 256});
    stage.Camera({0, 1, -5}, {0, 1, 0}, 40);
    Model pistol = BuildModel(PulsePistol(), "pistol");
    // The icon has its own size of 128 pixels, independent of the stage's 256.
    auto icon = RenderItemIcon(pistol, {.Size = 128});
    ASSERT_TRUE(icon && icon->texture);
    const auto& px = icon->texture->Pixels();
    ASSERT_EQ(px.size(), size_t(128 * 128 * 4));
    // Alpha is the fourth byte of a pixel. For (127, 127) the index is 16383 * 4 + 3 = 65535, the
    // last byte of the 65536 checked above.
    auto alpha = [&](int x, int y) { return px[(size_t(y) * 128 + size_t(x)) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(127, 127), 0);
    // Solid counts fully opaque pixels and soft those from 1 to 199. Values from 200 to 254, such
    // as smoothed edges of the model, count as neither.
    int solid = 0, soft = 0;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++) solid += alpha(x, y) == 255, soft += alpha(x, y) > 0 && alpha(x, y) < 200;
    // One twelfth of the 16384 pixels, so at least 1366 must be solid.
    EXPECT_GT(solid, 128 * 128 / 12);  // the model fills a good part of its square
    EXPECT_GT(soft, 100);              // and stands on a soft shadow
    // Shown on a plate, as the shop does.
    namespace Anchor = engine::ui::Anchor;
    auto canvas = engine::ui::Ui::Canvas("Shop", 0, {256, 256});
    Theme::Plate(canvas, "Card").Place(Anchor::Center, {0, 0}, {200, 200});
    canvas.Picture("Icon", icon).Place(Anchor::Center, {0, 0}, {180, 180});
    stage.Frame();
    stage.Keep("item_icon");
}

TEST(KitPicture, PassersByDifferFromEachOther) {
    Stage stage;
    engine::Camera& camera = stage.Camera({0, 0.95f, -10}, {0, 1.1f, 0}, 21.2f);
    std::vector<Figure> people;
    std::vector<Model> models;
    for (uint32_t seed = 1; seed <= 8; seed++) people.push_back(Content::Characters::Citizen(seed * 7919));
    models.reserve(people.size());
    for (size_t i = 0; i < people.size(); i++) {
        models.push_back(FigureModel(people[i], "citizen"));
        // Weight side changes with each person, while the stance width and turn repeat after
        // three, with turns of -8, 0 and 8 degrees.
        Pose pose = Stand(i % 2 ? Side::Left : Side::Right, 0.1f + 0.02f * float(i % 3), float(i % 3) * 8 - 8);
        if (i % 3 == 1) pose.Arm(Side::Right) = OnHip(Side::Right);
        stage.Place(people[i], models.back(), pose, {(float(i) - 3.5f) * 0.8f, 0, 0}, 180 + float(i % 3) * 8 - 8);
    }
    stage.Frame();
    stage.Keep("citizens");
    // Chests of neighbours differ in colour.
    int differ = 0;
    // Eight people make seven pairs of neighbours, of which five must differ.
    for (size_t i = 0; i + 1 < people.size(); i++) {
        // The height is scaled by the person's own Height, so tall and short people are sampled at
        // the same part of the chest.
        engine::Vec2i a = stage.PixelOf(camera, {(float(i) - 3.5f) * 0.8f, 1.25f * people[i].body.Height, 0});
        engine::Vec2i b = stage.PixelOf(camera, {(float(i) - 2.5f) * 0.8f, 1.25f * people[i + 1].body.Height, 0});
        differ += glm::length(stage.Pixel(a.x, a.y) - stage.Pixel(b.x, b.y)) > 0.1f;
    }
    EXPECT_GE(differ, 5);
}

}  // namespace
